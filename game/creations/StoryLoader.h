#pragma once

#include <string>
#include <vector>

#include "engine/core/object/Behaviour.h"
#include "engine/core/object/Ref.h"

namespace velbrook::hoistling {

class StoryReader;

// Builds the story from the saved story file, or, without one, from the first four story items
// collected in episode 3.
class StoryLoader : public engine::Behaviour {
 public:
  engine::Ref<StoryReader> storyReader;
  std::vector<std::string> attachedObjects;
  bool fileReadyToLoad = false;

  void OnStart() override;
  void LoadAttachments();
  // The first four collected story items; none, with an error, when fewer were collected.
  std::vector<std::string> loadAttachmentsFromTemplate();
  void GetListOfSounds();

  static void Describe(engine::TypeDescriber<StoryLoader>& d);
};

}  // namespace velbrook::hoistling
