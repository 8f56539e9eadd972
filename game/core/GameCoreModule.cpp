/*
 * Hands the reflected types of the core folder to the registrar in one call.
 */
#include "game/core/GameCoreModule.h"

#include "engine/core/reflection/Registrar.h"
#include "game/core/AppConfig.h"
#include "game/core/CrossSceneObjectManager.h"
#include "game/core/LoadingScreenProgress.h"
#include "game/core/LogConsole.h"
#include "game/core/QLogItem.h"
#include "game/core/QuickLog.h"
#include "game/core/StaticLoader.h"
#include "game/core/TransitionController.h"
#include "game/core/VersionNumber.h"
#include "game/core/WeightedRandomItems.h"

namespace velbrook::hoistling {

void RegisterGameCoreModule(::velbrook::engine::Registrar& r) {
  r.Type<AppConfig>();
  // This type and the next two are declared in AppConfig.h, so they have no include of their own.
  r.Type<ScreenStayAwake>();
  r.Type<CameraSingleton>();
  r.Type<AnalyticsManager>();
  r.Type<LoadingScreenProgress>();
  r.Type<StaticLoader>();
  r.Type<LoadFromStart>();
  r.Type<TransitionController>();
  // The three entry types here likewise come from headers named after another type, so removing an
  // include can affect more than its namesake.
  r.Type<SpriteEntry>();
  r.Type<SceneObjectEntry>();
  r.Type<MeshFilterEntry>();
  r.Type<CrossSceneObjectManager>();
  r.Type<LogConsole>();
  r.Type<VersionNumber>();
  r.Type<QLogItem>();
  r.Type<QuickLog>();
}

}  // namespace velbrook::hoistling
