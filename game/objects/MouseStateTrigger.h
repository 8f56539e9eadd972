#pragma once

#include "engine/core/Behaviour.h"
#include "game/objects/MouseState.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

// Puts a mouse that enters the area into `mouseState`.
class MouseStateTrigger : public Behaviour {
 public:
  MouseState mouseState = MouseState::Standing;

  void OnTriggerEnter(Collider2D& other) override;
  static void Describe(TypeDescriber<MouseStateTrigger>& d);
};

}  // namespace velbrook::hoistling
