#pragma once

#include "engine/core/object/Behaviour.h"
#include "game/objects/MouseState.h"

namespace velbrook::hoistling {

// Puts a mouse that enters the area into `mouseState`.
class MouseStateTrigger : public engine::Behaviour {
 public:
  MouseState mouseState = MouseState::Standing;

  void OnTriggerEnter(engine::Collider2D& other) override;
  static void Describe(engine::TypeDescriber<MouseStateTrigger>& d);
};

}  // namespace velbrook::hoistling
