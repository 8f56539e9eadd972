/*
 * Lists the presentation types with the engine's registrar, one call for each. Most are behaviours
 * placed on objects, while some, such as EyesLookAtSettings, are plain data held inside a
 * behaviour. Each type brings its own field and method names through its Describe.
 */
#include "game/presentation/GamePresentationModule.h"

#include "engine/core/reflection/Registrar.h"
#include "game/presentation/AnimatableSortingGroup.h"
#include "game/presentation/AnimatedTextureOffset.h"
#include "game/presentation/Billboard.h"
#include "game/presentation/BounceOnEnable.h"
#include "game/presentation/CameraCullingHandler.h"
#include "game/presentation/ChangeIdle.h"
#include "game/presentation/ControlAnimatorFromStart.h"
#include "game/presentation/EyesBlink.h"
#include "game/presentation/EyesBlinkVisibility.h"
#include "game/presentation/EyesLookAt.h"
#include "game/presentation/EyesLookAtMaster.h"
#include "game/presentation/LockCamY.h"
#include "game/presentation/PointIK.h"
#include "game/presentation/RandomColor.h"
#include "game/presentation/RandomSprite.h"
#include "game/presentation/SimpleAnimation.h"
#include "game/presentation/SimpleMover.h"
#include "game/presentation/SkyboxFader.h"
#include "game/presentation/SplashEffect.h"
#include "game/presentation/TwoBoneIK.h"
#include "game/presentation/forceDeactivate.h"

namespace velbrook::hoistling {

// Type takes the class as a template argument, so a new entry needs the include that declares it
// as well as its line here.
void RegisterGamePresentationModule(::velbrook::engine::Registrar& r) {
  r.Type<EyesLookAt>();
  r.Type<AnimatableSortingGroup>();
  r.Type<OffsetGroup>();
  r.Type<AnimatedTextureOffset>();
  r.Type<Billboard>();
  r.Type<BounceOnEnable>();
  r.Type<CameraCullingHandler>();
  r.Type<ChangeIdle>();
  r.Type<ControlAnimatorFromStart>();
  r.Type<EyesBlink>();
  r.Type<EyesBlinkVisibility>();
  // The element type of EyesLookAtMaster's eye list, with its own Describe, so it gets an entry
  // beside the behaviour that holds it.
  r.Type<EyesLookAtSettings>();
  r.Type<EyesLookAtMaster>();
  r.Type<LockCamY>();
  r.Type<PointIK>();
  r.Type<RandomColor>();
  r.Type<RandomSprite>();
  r.Type<SimpleAnimation>();
  r.Type<SimpleMover>();
  r.Type<SkyboxFader>();
  r.Type<SplashEffect>();
  r.Type<TwoBoneIK>();
  r.Type<forceDeactivate>();
}

}  // namespace velbrook::hoistling
