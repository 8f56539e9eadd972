#pragma once

#include "engine/core/object/Behaviour.h"
#include "engine/core/object/Ref.h"

namespace velbrook::engine {
class GameObject;
class Transform;
}  // namespace velbrook::engine

namespace velbrook::hoistling {

// Puts the stones ("Movable_Stones") back at `respawnPoint` when they fall into it; the point
// is scene data, so the trigger works wherever its level lies.
class WeightBoxRespawn : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> box;
  engine::Ref<engine::Transform> respawnPoint;

  void OnTriggerEnter(engine::Collider2D& other) override;

  static void Describe(engine::TypeDescriber<WeightBoxRespawn>& d);
};

}  // namespace velbrook::hoistling
