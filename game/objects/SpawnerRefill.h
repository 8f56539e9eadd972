#pragma once

#include <string>
#include <vector>

#include "engine/core/loop/Routine.h"
#include "engine/core/object/Behaviour.h"
#include "engine/core/object/Ref.h"

namespace velbrook::engine {
class GameObject;
class Transform;
}  // namespace velbrook::engine

namespace velbrook::hoistling {

// Puts a fresh crate at `spawnPoint` `spawnTime` seconds after one left its area, unless one
// came back meanwhile; with a `checkTrigger` it waits until nothing listed lies in the way.
class SpawnerRefill : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> spawnPrefab;
  engine::Ref<engine::Transform> spawnPoint;
  float spawnTime = 2;
  std::string triggerTag = "PuzzleCrate";
  engine::Ref<engine::Collider2D> checkTrigger;
  std::vector<engine::Ref<engine::Collider2D>> checkColliders;

  void OnTriggerEnter(engine::Collider2D& other) override;
  void OnTriggerExit(engine::Collider2D& other) override;

  static void Describe(engine::TypeDescriber<SpawnerRefill>& d);

 private:
  engine::Routine Refill();
  bool Blocked() const;
  void SpawnCopy();

  engine::RoutineHandle timer_;
};

}  // namespace velbrook::hoistling
