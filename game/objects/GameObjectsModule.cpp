#include "game/objects/GameObjectsModule.h"

#include "engine/anim/StateMachineBehaviour.h"
#include "engine/core/Registrar.h"
#include "game/objects/BoatMover.h"
#include "game/objects/BoatStopper.h"
#include "game/objects/BoatTrigger.h"
#include "game/objects/CharacterInfo.h"
#include "game/objects/CharacterStandTrigger.h"
#include "game/objects/CraneMovableCollider.h"
#include "game/objects/CraneMovableColliderFloating.h"
#include "game/objects/CraneMovableCrate.h"
#include "game/objects/CraneMovableMagnetic.h"
#include "game/objects/CraneMovableMouse.h"
#include "game/objects/CraneMovableRainGutter.h"
#include "game/objects/CraneMovableThing.h"
#include "game/objects/CraneMoveableColliderRainGutter.h"
#include "game/objects/CustomPathFollow.h"
#include "game/objects/ElasticPull.h"
#include "game/objects/ElasticResetTrigger.h"
#include "game/objects/ExtendableArm.h"
#include "game/objects/FollowPath.h"
#include "game/objects/FollowPoint.h"
#include "game/objects/FollowPoints.h"
#include "game/objects/IdleAnimationController.h"
#include "game/objects/LiftGate_Gate.h"
#include "game/objects/MouseScreamer.h"
#include "game/objects/MouseStandTrigger.h"
#include "game/objects/MouseStateController.h"
#include "game/objects/MouseStateTrigger.h"
#include "game/objects/MouseWaterTrigger.h"
#include "game/objects/MovementAudio.h"
#include "game/objects/PhysicsTracker.h"
#include "game/objects/PullObject.h"
#include "game/objects/RandomAnimatorIdle.h"
#include "game/objects/ReleaseFromCaptivity.h"
#include "game/objects/RepositionTrigger.h"
#include "game/objects/ResetTrigger.h"
#include "game/objects/ScrapShakeTrigger.h"
#include "game/objects/SimplePathFollower.h"
#include "game/objects/Slingshot.h"
#include "game/objects/StayUpright.h"
#include "game/objects/TrackChooser.h"
#include "game/objects/TriggerEvent.h"
#include "game/objects/TriggerEventAmount.h"
#include "game/objects/VuraduzidBehavior.h"
#include "game/objects/seesawPhysicsModifier.h"

namespace velbrook::hoistling {

void RegisterGameObjectsModule(::velbrook::engine::Registrar& r) {
  r.Type<BoatMover>();
  r.Type<BoatStopper>();
  r.Type<BoatTrigger>();
  r.Type<CharacterInfo>();
  r.Type<CharacterStandTrigger>();
  r.Type<CraneMovableCollider>();
  r.Type<CraneMovableColliderFloating>();
  r.Type<CraneMovableCrate>();
  r.Type<CraneMovableMagnetic>();
  r.Type<CraneMovableMouse>();
  r.Type<CraneMovableRainGutter>();
  r.Type<CraneMovableThing>();
  r.Type<CraneMoveableColliderRainGutter>();
  r.Type<CustomPathFollow>();
  r.Type<ElasticPull>();
  r.Type<ElasticResetTrigger>();
  r.Type<ExtendableArm>();
  r.Type<FollowPath>();
  r.Type<FollowPoint>();
  r.Type<FollowPoints>();
  r.Type<IdleAnimationController>();
  r.Type<LiftGate_Gate>();
  r.Type<MouseScreamer>();
  r.Type<MouseStandTrigger>();
  r.Type<MouseStateController>();
  r.Type<MouseStateTrigger>();
  r.Type<MouseWaterTrigger>();
  r.Type<MovementAudio>();
  r.Type<PhysicsTracker>();
  r.Type<PullObject>();
  r.Type<ReleaseFromCaptivity>();
  r.Type<RepositionTrigger>();
  r.Type<ResetTrigger>();
  r.Type<ScrapShakeTrigger>();
  r.Type<SimplePathFollower>();
  r.Type<Slingshot>();
  r.Type<StayUpright>();
  r.Type<TrackChooser>();
  r.Type<TriggerEvent>();
  r.Type<TriggerEventAmount>();
  r.Type<VuraduzidBehavior>();
  r.Type<seesawPhysicsModifier>();
  engine::StateMachineBehaviours::Register<RandomAnimatorIdle>();
}

}  // namespace velbrook::hoistling
