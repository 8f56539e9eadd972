#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/loop/Routine.h"
#include "engine/core/object/Behaviour.h"
#include "engine/core/object/Ref.h"

namespace velbrook::engine {
class PlayableDirector;
}

namespace velbrook::hoistling {

class LocalizedSoundBase;

// A line of the story, followed by the line of the chosen item at `collectableIndex` (none when
// negative).
struct StoryPiece {
  std::shared_ptr<LocalizedSoundBase> speak;
  int collectableIndex = -1;

  static void Describe(engine::TypeDescriber<StoryPiece>& d);
};

// Tells the story of the items the child chose: the pieces' fixed lines with the items' own
// lines woven in, one after the other, then the closing cutscene.
class StoryReader : public engine::Behaviour {
 public:
  std::vector<engine::Ref<engine::PlayableDirector>> storyTimelines;
  engine::Ref<engine::PlayableDirector> cutsceneTimeline;
  float startDelay = 0;
  std::vector<std::shared_ptr<LocalizedSoundBase>> collectableSpeaks;
  std::vector<StoryPiece> storyPieces;
  std::vector<std::shared_ptr<LocalizedSoundBase>> completeStoryList;

  void BuildStory(const std::vector<std::string>& attachedSounds);
  // Starts telling from the beginning; a telling already under way stops first.
  void ReadStory();

  static void Describe(engine::TypeDescriber<StoryReader>& d);

 private:
  engine::Routine Read();

  engine::RoutineHandle reading_;
};

}  // namespace velbrook::hoistling
