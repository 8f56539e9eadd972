#include "engine/core/CoreModule.h"

#include "engine/core/GameObject.h"
#include "engine/core/Registrar.h"

namespace velbrook::engine {

void RegisterCoreModule(Registrar& r) {
  r.Type<GameObject>();
  r.Type<Transform>();
}

}  // namespace velbrook::engine
