#pragma once

#include <vector>

#include "engine/core/object/Behaviour.h"
#include "engine/core/object/Ref.h"

namespace velbrook::engine {
class Rigidbody2D;
}

namespace velbrook::hoistling {

// A line across a test level at this object's x. It logs when a watched body comes to rest
// beyond it and, when the game quits, where every watched body ended, so scripted runs can
// check how far things were thrown.
class ThrowMark : public engine::Behaviour {
 public:
  std::vector<engine::Ref<engine::Rigidbody2D>> watched;
  // Slower than this (units per second) a body is at rest.
  float restSpeed = 0.05f;

  void OnStart() override;
  void OnUpdate() override;
  void OnApplicationQuit() override;

  static void Describe(engine::TypeDescriber<ThrowMark>& d);

 private:
  std::vector<bool> reported_;
};

}  // namespace velbrook::hoistling
