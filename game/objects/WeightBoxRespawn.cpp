/*
 * Moves an object with one particular name to the respawn point when it enters the trigger, and
 * logs the name of whatever enters.
 */
#include "game/objects/WeightBoxRespawn.h"

#include "engine/core/files/Log.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/reflection/Reflection.h"
#include "engine/physics/Collider2D.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

void WeightBoxRespawn::Describe(TypeDescriber<WeightBoxRespawn>& d) {
  d.Base<Behaviour>()
      .Field("box", &WeightBoxRespawn::box)
      .Field("respawnPoint", &WeightBoxRespawn::respawnPoint);
}

void WeightBoxRespawn::OnTriggerEnter(Collider2D& other) {
  const std::string& name = other.gameObject().name();
  Log::Info(name);
  // The name must match exactly, so a copy with a suffix is ignored.
  if (name != "Movable_Stones" || !respawnPoint) return;
  // Sets only the position; velocity is not touched here.
  other.transform().SetPosition(respawnPoint->position());
}

}  // namespace velbrook::hoistling
