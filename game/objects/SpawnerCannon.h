#pragma once

#include <memory>
#include <vector>

#include "engine/core/object/Behaviour.h"
#include "engine/core/object/Event.h"
#include "engine/core/object/Ref.h"

namespace velbrook::engine {
class GameObject;
}

namespace velbrook::hoistling {

class SFXSoundList;
class SimpleAnimation;

// A cannon that shoots copies of `spawnPrefab` up along its barrel, `spawnAmount` of them at
// random intervals, once a scene event starts it.
class SpawnerCannon : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> spawnPrefab;
  std::vector<engine::Ref<SimpleAnimation>> simpleAnimations;
  engine::Ref<engine::GameObject> spawnParent;
  float minSpawnInterval = 1;
  float maxSpawnInterval = 1.5f;
  int spawnAmount = 10;
  float minShootingForce = 5;
  float maxShootingForce = 6;
  float spreadAngle = 5;
  bool autoStart = true;
  std::shared_ptr<SFXSoundList> shoot_SFX;
  engine::Event<> OnFinishedSpawning;
  int spawned = 0;
  bool active = false;
  float nextSpawnTime = 0;

  void OnUpdate() override;
  void Initialize() {}
  void StartSpawning();
  void StopSpawning();
  void Spawn();

  static void Describe(engine::TypeDescriber<SpawnerCannon>& d);

 private:
  float NextTime() const;
};

}  // namespace velbrook::hoistling
