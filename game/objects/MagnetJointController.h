#pragma once

#include <string>
#include <vector>

#include "engine/core/object/Behaviour.h"
#include "engine/core/object/Ref.h"

namespace velbrook::engine {
class Joint2D;
class Rigidbody2D;
}  // namespace velbrook::engine

namespace velbrook::hoistling {

// Makes crates stick to the magnet by its joints, one crate a joint, while the magnet is on.
// A joint without a crate is switched off, as it would otherwise pin the magnet to the world.
class MagnetJointController : public engine::Behaviour {
 public:
  std::string triggerTag = "PuzzleCrate";
  std::vector<engine::Ref<engine::Joint2D>> joints;
  bool magnetOn = false;
  std::vector<engine::Ref<engine::Rigidbody2D>> connectedBodies;

  void OnStart() override;
  void OnTriggerEnter(engine::Collider2D& other) override;
  void OnTriggerExit(engine::Collider2D& other) override;
  void Active() { magnetOn = true; }
  void Inactive();

  static void Describe(engine::TypeDescriber<MagnetJointController>& d);

 private:
  bool Holds(const engine::Rigidbody2D& body) const;
  engine::Joint2D* FreeJoint() const;
};

}  // namespace velbrook::hoistling
