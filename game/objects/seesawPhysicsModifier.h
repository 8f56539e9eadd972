#pragma once

#include "engine/core/object/Behaviour.h"
#include "engine/core/object/Ref.h"
#include "engine/physics/Rigidbody2D.h"

namespace velbrook::hoistling {

class CraneMovableCrate;

// Makes a seesaw heavy (hard to tip) while its crate hangs on the hook, and light again once
// the crate is let go, so the dropped crate tips it.
class seesawPhysicsModifier : public engine::Behaviour {
 public:
  float lockedMass = 40;
  float unlockedMass = 1;
  bool locked = true;
  bool onHook = false;
  engine::Ref<CraneMovableCrate> crate;

  void OnStart() override;
  void OnUpdate() override;
  void LockPhysics();
  void UnlockPhysics();
  static void Describe(engine::TypeDescriber<seesawPhysicsModifier>& d);

 private:
  engine::Ref<engine::Rigidbody2D> body_;
};

}  // namespace velbrook::hoistling
