#include "game/presentation/forceDeactivate.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

void forceDeactivate::Describe(TypeDescriber<forceDeactivate>& d) {
  d.Base<Behaviour>();
}

void forceDeactivate::OnStart() {
  gameObject().SetActive(false);
}

}  // namespace velbrook::hoistling
