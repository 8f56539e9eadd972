/*
 * Deactivates its own object in OnStart, so the object stays active until that call; nothing here
 * reactivates it.
 */
#include "game/presentation/forceDeactivate.h"

#include "engine/core/object/GameObject.h"
#include "engine/core/reflection/Reflection.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

void forceDeactivate::Describe(TypeDescriber<forceDeactivate>& d) {
  d.Base<Behaviour>();
}

void forceDeactivate::OnStart() {
  gameObject().SetActive(false);
}

}  // namespace velbrook::hoistling
