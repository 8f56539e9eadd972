#pragma once

#include "engine/core/Math.h"
#include "engine/core/object/Behaviour.h"
#include "engine/core/object/Ref.h"

namespace velbrook::engine {
class Camera;
}

namespace velbrook::hoistling {

// Turns the camera's background to the next level's sky when a cutscene asks.
class SetupNextLevelColor : public engine::Behaviour {
 public:
  // Opaque black when the next level's data is missing; then nothing changes.
  engine::Color nextLevelColor{0, 0, 0, 1};
  engine::Ref<engine::Camera> mainCam;

  void ChangeMainColor();

  void OnStart() override;
  static void Describe(engine::TypeDescriber<SetupNextLevelColor>& d);
};

}  // namespace velbrook::hoistling
