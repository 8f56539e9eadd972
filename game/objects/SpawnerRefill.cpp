/*
 * Replaces a tagged object that leaves the trigger by copying a prefab to the spawn point after a
 * delay. The exit callback starts the Refill() routine and the enter callback stops it, both
 * through `timer_`, so at most one refill is pending. After the delay the routine may go on
 * waiting until the place is clear, and an entry cancels it during that time too.
 */
#include "game/objects/SpawnerRefill.h"

#include "engine/core/loop/Wait.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/reflection/Reflection.h"
#include "engine/physics/Collider2D.h"
#include "game/levels/flippable/FlippableLevelObject.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

void SpawnerRefill::Describe(TypeDescriber<SpawnerRefill>& d) {
  d.Base<Behaviour>()
      .Field("spawnPrefab", &SpawnerRefill::spawnPrefab)
      .Field("spawnPoint", &SpawnerRefill::spawnPoint)
      .Field("spawnTime", &SpawnerRefill::spawnTime)
      .Field("triggerTag", &SpawnerRefill::triggerTag)
      .Field("checkTrigger", &SpawnerRefill::checkTrigger)
      .Field("checkColliders", &SpawnerRefill::checkColliders);
}

void SpawnerRefill::OnTriggerEnter(Collider2D& other) {
  if (other.gameObject().CompareTag(triggerTag)) StopRoutine(timer_);
}

void SpawnerRefill::OnTriggerExit(Collider2D& other) {
  // A shelf folded away with its level hears its crate leave; nothing is refilled then.
  if (!gameObject().activeInHierarchy() || !other.gameObject().CompareTag(triggerTag)) return;
  // Each exit starts the wait over: with spawnTime 2, exits at 0 s and 1 s give one copy at 3 s,
  // not two.
  StopRoutine(timer_);
  timer_ = StartRoutine(Refill());
}

bool SpawnerRefill::Blocked() const {
  for (const Ref<Collider2D>& collider : checkColliders) {
    if (collider && collider->IsTouching(*checkTrigger)) return true;
  }
  return false;
}

Routine SpawnerRefill::Refill() {
  co_await wait::Seconds(spawnTime);
  // Blocked() dereferences `checkTrigger`, so it may be called only when one is set.
  if (checkTrigger) {
    while (Blocked()) co_await wait::FixedStep();
  }
  SpawnCopy();
}

void SpawnerRefill::SpawnCopy() {
  if (!spawnPrefab || !spawnPoint) return;
  GameObject& copy = Instantiate(*spawnPrefab, spawnPoint->position(), Quaternion(1, 0, 0, 0));
  // Templates wait switched off in the scene.
  copy.SetActive(true);
  auto* flippable = copy.GetComponent<FlippableLevelObject>();
  if (!flippable) return;
  flippable->RunInitialization();
  flippable->FlipUp();
}

}  // namespace velbrook::hoistling
