#pragma once

#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/object/Behaviour.h"
#include "engine/core/object/Ref.h"

namespace velbrook::engine {
class SpriteRenderer;
}

namespace velbrook::hoistling {

class LevelObjectHolder;

// The glimpse of the next level seen through the mousehole: its sky and hole take the next
// level's sky colour.
class NextLevelGetter : public engine::Behaviour {
 public:
  std::shared_ptr<LevelObjectHolder> currentLevel;
  std::shared_ptr<LevelObjectHolder> nextLevel;
  engine::Vector3 nextCamPosition{0, 0, 0};
  std::string nextSceneName;
  engine::Ref<engine::SpriteRenderer> NextLevel_BackgroundSky;
  engine::Ref<engine::SpriteRenderer> NextLevel_MouseHole;
  engine::Vector3 pos{0, 0, 0};

  // Puts the preview back in its place (an animation event).
  void holdPosition();

  void OnStart() override;
  static void Describe(engine::TypeDescriber<NextLevelGetter>& d);
};

}  // namespace velbrook::hoistling
