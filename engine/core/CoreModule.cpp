/*
 * Hands GameObject and Transform to the given registrar, then runs the loading registrations of
 * Assets and SceneLoader, which take no registrar.
 */
#include "engine/core/CoreModule.h"

#include "engine/core/files/Assets.h"
#include "engine/core/loop/SceneLoader.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/reflection/Registrar.h"

namespace velbrook::engine {

void RegisterCoreModule(Registrar& r) {
  r.Type<GameObject>();
  r.Type<Transform>();
  Assets::RegisterLoading();
  SceneLoader::RegisterLoading();
}

}  // namespace velbrook::engine
