#pragma once

#include "engine/core/object/Behaviour.h"
#include "engine/core/object/Ref.h"

namespace velbrook::hoistling {

class DraggableTrigger;

// The trigger through which a tool tip fixes a joint ball.
class DraggableActivationTrigger : public engine::Behaviour {
 public:
  engine::Ref<DraggableTrigger> dT;

  void OnTriggerEnter(engine::Collider2D& other) override;
  void OnTriggerExit(engine::Collider2D& other) override;

  static void Describe(engine::TypeDescriber<DraggableActivationTrigger>& d);
};

}  // namespace velbrook::hoistling
