#include "engine/core/CoreModule.h"

#include "engine/core/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registrar.h"
#include "engine/core/SceneLoader.h"

namespace velbrook::engine {

void RegisterCoreModule(Registrar& r) {
  r.Type<GameObject>();
  r.Type<Transform>();
  Assets::RegisterLoading();
  SceneLoader::RegisterLoading();
}

}  // namespace velbrook::engine
