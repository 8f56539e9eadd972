#pragma once

#include "engine/core/object/Behaviour.h"
#include "engine/core/object/Event.h"
#include "engine/core/object/Ref.h"
#include "game/input/IControlState.h"

namespace velbrook::engine {
class Rigidbody2D;
}

namespace velbrook::hoistling {

class CraneMovableMouse;
class PhysicsTracker;

// Maps the game-wide control states onto the mouse: locked and cutscene mice stand still
// outside the physics, OnlyPhysics mice move but cannot be grabbed, Normal mice play.
class MouseStateController : public engine::Behaviour, public IControlState {
 public:
  engine::Event<> OnEnterNormalState;
  ControlState InitialState = ControlState::Normal;

  ControlState controlState() const override { return _controlState; }
  void SetControlState(ControlState state) override;

  void OnStart() override;
  static void Describe(engine::TypeDescriber<MouseStateController>& d);

 private:
  // Cutscenes may set a state before the first frame.
  void CacheParts();
  void Apply(ControlState state);
  // Empties the tracker and stops the body.
  void Halt();

  engine::Ref<engine::Rigidbody2D> rigidbody_;
  engine::Ref<CraneMovableMouse> mouse_;
  engine::Ref<PhysicsTracker> tracker_;
  ControlState _controlState = ControlState::Normal;
};

}  // namespace velbrook::hoistling
