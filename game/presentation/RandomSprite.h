#pragma once

#include <vector>

#include "engine/core/object/Behaviour.h"
#include "engine/core/object/Ref.h"
#include "game/core/WeightedRandomItems.h"

namespace velbrook::engine {
class SpriteRenderer;
}

namespace velbrook::hoistling {

// Shows one sprite drawn from a weighted list, chosen once on its first frame, so props of one
// kind differ from each other.
class RandomSprite : public engine::Behaviour {
 public:
  std::vector<SpriteEntry> sprites;
  WeightedRandomSprites weightedRandomSprites;
  engine::Ref<engine::SpriteRenderer> rend;

  void OnStart() override;
  static void Describe(engine::TypeDescriber<RandomSprite>& d);
};

}  // namespace velbrook::hoistling
