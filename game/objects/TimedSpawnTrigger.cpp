/*
 * Spawns templates from one list in order, at most one for each time a tagged collider enters.
 * Entering notes the time and sets `canSpawn`; the stay callback spawns once the wait is over and
 * clears the flag. `count` is the position in the list, and when it reaches the end nothing more
 * comes.
 */
#include "game/objects/TimedSpawnTrigger.h"

#include "engine/core/Random.h"
#include "engine/core/loop/Clock.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/reflection/Reflection.h"
#include "engine/physics/Collider2D.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

void SpawnList::Describe(TypeDescriber<SpawnList>& d) {
  d.Field("spawnObjects", &SpawnList::spawnObjects);
}

void TimedSpawnTrigger::Describe(TypeDescriber<TimedSpawnTrigger>& d) {
  d.Base<Behaviour>()
      .Field("triggerTag", &TimedSpawnTrigger::triggerTag)
      .Field("timeUntilTrigger", &TimedSpawnTrigger::timeUntilTrigger)
      .Field("spawnLists", &TimedSpawnTrigger::spawnLists)
      .Field("spawnPoint", &TimedSpawnTrigger::spawnPoint);
}

void TimedSpawnTrigger::OnStart() {
  if (!spawnLists.empty()) choosenSpawnList = Random::Range(0, static_cast<int>(spawnLists.size()));
}

void TimedSpawnTrigger::OnTriggerEnter(Collider2D& other) {
  if (!other.gameObject().CompareTag(triggerTag)) return;
  // A further tagged collider entering during the wait starts the time over.
  canSpawn = true;
  triggerTime = Time::time();
}

void TimedSpawnTrigger::OnTriggerStay(Collider2D& other) {
  if (!canSpawn || !other.gameObject().CompareTag(triggerTag)) return;
  if (Time::time() - triggerTime < timeUntilTrigger || spawnLists.empty() || !spawnPoint) return;
  const SpawnList& list = spawnLists[static_cast<size_t>(choosenSpawnList)];
  if (count >= static_cast<int>(list.spawnObjects.size())) return;
  canSpawn = false;
  const Ref<GameObject>& original = list.spawnObjects[static_cast<size_t>(count)];
  // Moves on before the null check, so an empty slot uses up its turn and does not hold up the
  // list: with a gap in second place, the second visit spawns nothing and the third gets the third
  // template.
  ++count;
  if (!original) return;
  GameObject& copy =
      Instantiate(*original, spawnPoint->position(), original->transform().rotation());
  copy.SetActive(true);
}

}  // namespace velbrook::hoistling
