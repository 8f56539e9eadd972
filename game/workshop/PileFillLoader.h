#pragma once

#include <string>
#include <vector>

#include "engine/core/object/Behaviour.h"
#include "engine/core/object/Ref.h"

namespace velbrook::hoistling {

class PileManager;

// Offers in the piles the parts the player collected in the episode, or all of them when
// nothing was found collected.
class PileFillLoader : public engine::Behaviour {
 public:
  int episodeNumber = 2;
  engine::Ref<PileManager> pileManager;
  std::vector<std::string> collectedItems;
  bool contentLoaded = false;

  void OnStart() override;
  std::vector<std::string> LoadFromSaveFile(int episode);
  void ActivatePileContent(const std::vector<std::string>& collected);

  static void Describe(engine::TypeDescriber<PileFillLoader>& d);
};

}  // namespace velbrook::hoistling
