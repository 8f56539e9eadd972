#include "game/presentation/GamePresentationModule.h"

#include "engine/core/Registrar.h"
#include "game/presentation/EyesLookAt.h"

namespace velbrook::hoistling {

void RegisterGamePresentationModule(::velbrook::engine::Registrar& r) {
  r.Type<EyesLookAt>();
}

}  // namespace velbrook::hoistling
