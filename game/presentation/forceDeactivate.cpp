#include "game/presentation/forceDeactivate.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"

namespace velbrook::hoistling {

VELBROOK_REGISTER(forceDeactivate)

void forceDeactivate::Describe(TypeDescriber<forceDeactivate>& d) {
  d.Base<Behaviour>();
}

void forceDeactivate::OnStart() {
  gameObject().SetActive(false);
}

}  // namespace velbrook::hoistling
