#pragma once

#include <string>
#include <vector>

#include "engine/core/object/Behaviour.h"
#include "engine/core/object/Ref.h"

namespace velbrook::engine {
class GameObject;
class Transform;
}  // namespace velbrook::engine

namespace velbrook::hoistling {

// One list of templates to spawn, one at a time.
struct SpawnList {
  std::vector<engine::Ref<engine::GameObject>> spawnObjects;
  static void Describe(engine::TypeDescriber<SpawnList>& d);
};

// Spawns the next template of one list, chosen at random at the start, each time a tagged
// collider has stayed `timeUntilTrigger` seconds after entering.
class TimedSpawnTrigger : public engine::Behaviour {
 public:
  std::string triggerTag;
  float timeUntilTrigger = 1;
  std::vector<SpawnList> spawnLists;
  engine::Ref<engine::Transform> spawnPoint;
  float triggerTime = 0;
  bool canSpawn = false;
  int choosenSpawnList = 0;
  int count = 0;

  void OnStart() override;
  void OnTriggerEnter(engine::Collider2D& other) override;
  void OnTriggerStay(engine::Collider2D& other) override;

  static void Describe(engine::TypeDescriber<TimedSpawnTrigger>& d);
};

}  // namespace velbrook::hoistling
