#pragma once

#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/object/Behaviour.h"
#include "engine/core/object/Ref.h"

namespace velbrook::engine {
class SpriteRenderer;
}

namespace velbrook::hoistling {

class LevelObjectHolder;

// Tints sprites of this level (what shows through the mousehole) with the next level's sky.
class SetupNextLevelBackground : public engine::Behaviour {
 public:
  std::vector<engine::Ref<engine::SpriteRenderer>> spriteRendere;
  std::shared_ptr<LevelObjectHolder> currentLevel;
  std::shared_ptr<LevelObjectHolder> nextLevel;
  engine::Color nextLevelBackground{0, 0, 0, 1};

  void OnStart() override;
  static void Describe(engine::TypeDescriber<SetupNextLevelBackground>& d);
};

}  // namespace velbrook::hoistling
