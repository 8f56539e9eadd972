/*
 * Instantiates copies of a prefab at its own position and gives each an impulse along its up axis,
 * turned by a random angle. StartSpawning() sets the first due time and `active`, and OnUpdate()
 * then calls Spawn() whenever the time has come. Spawn() does the counting itself, so a direct
 * call from the scene uses up one of the same `spawnAmount` copies. The copy that completes the
 * amount stops the cannon and raises OnFinishedSpawning.
 */
#include "game/objects/SpawnerCannon.h"

#include <cmath>

#include "engine/core/Random.h"
#include "engine/core/loop/Clock.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/reflection/Reflection.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/audio/SFXSoundList.h"
#include "game/levels/flippable/FlippableLevelObject.h"
#include "game/presentation/SimpleAnimation.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

void SpawnerCannon::Describe(TypeDescriber<SpawnerCannon>& d) {
  d.Base<Behaviour>()
      .Field("spawnPrefab", &SpawnerCannon::spawnPrefab)
      .Field("simpleAnimations", &SpawnerCannon::simpleAnimations)
      .Field("spawnParent", &SpawnerCannon::spawnParent)
      .Field("minSpawnInterval", &SpawnerCannon::minSpawnInterval)
      .Field("maxSpawnInterval", &SpawnerCannon::maxSpawnInterval)
      .Field("spawnAmount", &SpawnerCannon::spawnAmount)
      .Field("minShootingForce", &SpawnerCannon::minShootingForce)
      .Field("maxShootingForce", &SpawnerCannon::maxShootingForce)
      .Field("spreadAngle", &SpawnerCannon::spreadAngle)
      .Field("autoStart", &SpawnerCannon::autoStart)
      .Field("shoot_SFX", &SpawnerCannon::shoot_SFX)
      .Field("OnFinishedSpawning", &SpawnerCannon::OnFinishedSpawning)
      .Method("Initialize", &SpawnerCannon::Initialize)
      .Method("StartSpawning", &SpawnerCannon::StartSpawning)
      .Method("StopSpawning", &SpawnerCannon::StopSpawning)
      .Method("Spawn", &SpawnerCannon::Spawn);
}

// Counts from the present moment: at time 10 with intervals of 1 to 1.5, the next copy is due
// between 11 and 11.5.
float SpawnerCannon::NextTime() const {
  return Time::time() + Random::Range(minSpawnInterval, maxSpawnInterval);
}

void SpawnerCannon::OnUpdate() {
  // With `autoStart` off, StartSpawning() still runs the animations, but copies come only from
  // direct calls to Spawn().
  if (!active || !autoStart || Time::time() < nextSpawnTime || spawned >= spawnAmount) return;
  Spawn();
  nextSpawnTime = NextTime();
}

void SpawnerCannon::StartSpawning() {
  // The first copy waits a random interval as well, instead of leaving at once.
  nextSpawnTime = NextTime();
  active = true;
  for (const Ref<SimpleAnimation>& animation : simpleAnimations) {
    if (animation) animation->StartAnimating();
  }
}

void SpawnerCannon::StopSpawning() {
  active = false;
  for (const Ref<SimpleAnimation>& animation : simpleAnimations) {
    if (animation) animation->StopAnimating();
  }
}

void SpawnerCannon::Spawn() {
  if (!spawnPrefab) return;
  GameObject& copy = Instantiate(*spawnPrefab, transform().position(), Quaternion(1, 0, 0, 0),
                                 spawnParent ? &spawnParent->transform() : nullptr);
  // Templates wait switched off in the scene.
  copy.SetActive(true);
  if (auto* flippable = copy.GetComponent<FlippableLevelObject>()) flippable->RunInitialization();
  float turn = glm::radians(Random::Range(-spreadAngle, spreadAngle));
  Vector3 up = transform().up();
  // Rotates the up axis in the plane, counter-clockwise for a positive turn: up (0, 1) turned by 5
  // degrees becomes about (-0.09, 1.00).
  Vector2 direction{up.x * std::cos(turn) - up.y * std::sin(turn),
                    up.x * std::sin(turn) + up.y * std::cos(turn)};
  if (auto* body = copy.GetComponent<Rigidbody2D>()) {
    body->AddForce(direction * Random::Range(minShootingForce, maxShootingForce),
                   ForceMode2D::Impulse);
  }
  ++spawned;
  // Tests for equality, so the event comes with the copy that reaches the amount; a direct call
  // after that still spawns but does not raise it again.
  if (spawned != spawnAmount) return;
  StopSpawning();
  OnFinishedSpawning.Invoke();
}

}  // namespace velbrook::hoistling
