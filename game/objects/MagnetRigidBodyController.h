#pragma once

#include <string>
#include <vector>

#include "engine/core/object/Behaviour.h"
#include "engine/core/object/Ref.h"

namespace velbrook::engine {
class Rigidbody2D;
class Transform;
}  // namespace velbrook::engine

namespace velbrook::hoistling {

// Makes crates stick to the magnet by carrying them: while on, an entering crate turns
// kinematic under `parentingTrans`; switched off, every crate it carries falls free.
class MagnetRigidBodyController : public engine::Behaviour {
 public:
  std::string triggerTag = "PuzzleCrate";
  engine::Ref<engine::Transform> parentingTrans;
  bool magnetOn = false;
  std::vector<engine::Ref<engine::Rigidbody2D>> connectedBodies;

  void OnTriggerEnter(engine::Collider2D& other) override;
  void Active() { magnetOn = true; }
  void Inactive();

  static void Describe(engine::TypeDescriber<MagnetRigidBodyController>& d);

 private:
  bool Holds(const engine::Rigidbody2D& body) const;
};

}  // namespace velbrook::hoistling
