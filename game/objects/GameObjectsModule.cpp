/*
 * Hands the component types of the level objects to the engine's registrar, one call for each
 * type, in a single function that keeps no state and takes no decisions. Components such as
 * FollowPoints, KillTrigger and Magnet describe their own base, fields and methods in a static
 * Describe, so none of that is repeated here. A type has to be declared before it can be named in
 * the list, so a new kind needs its header among the includes as well as its own line below.
 */
#include "game/objects/GameObjectsModule.h"

#include "engine/anim/StateMachineBehaviour.h"
#include "engine/core/reflection/Registrar.h"
#include "game/objects/BoatMover.h"
#include "game/objects/BoatStopper.h"
#include "game/objects/BoatTrigger.h"
#include "game/objects/Breakable.h"
#include "game/objects/BreakableEffect.h"
#include "game/objects/BreakableHealth.h"
#include "game/objects/BreakableParts.h"
#include "game/objects/CharacterInfo.h"
#include "game/objects/CharacterStandTrigger.h"
#include "game/objects/Collectible.h"
#include "game/objects/CollectibleToggle.h"
#include "game/objects/ContactController.h"
#include "game/objects/ContactVisualizer.h"
#include "game/objects/CraneMovableCollider.h"
#include "game/objects/CraneMovableColliderFloating.h"
#include "game/objects/CraneMovableCrate.h"
#include "game/objects/CraneMovableMagnetic.h"
#include "game/objects/CraneMovableMouse.h"
#include "game/objects/CraneMovableRainGutter.h"
#include "game/objects/CraneMovableThing.h"
#include "game/objects/CraneMoveableColliderRainGutter.h"
#include "game/objects/CrateArea.h"
#include "game/objects/CrateContact.h"
#include "game/objects/CrateContactPrecise.h"
#include "game/objects/CrateRemove.h"
#include "game/objects/CustomPathFollow.h"
#include "game/objects/ElasticPull.h"
#include "game/objects/ElasticResetTrigger.h"
#include "game/objects/ExtendableArm.h"
#include "game/objects/FollowPath.h"
#include "game/objects/FollowPoint.h"
#include "game/objects/FollowPoints.h"
#include "game/objects/IdleAnimationController.h"
#include "game/objects/KillTrigger.h"
#include "game/objects/LiftGate_Gate.h"
#include "game/objects/Magnet.h"
#include "game/objects/MagnetJointController.h"
#include "game/objects/MagnetRigidBodyController.h"
#include "game/objects/MagneticTrigger.h"
#include "game/objects/MarshmallowPickup.h"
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
#include "game/objects/SpawnerCannon.h"
#include "game/objects/SpawnerRefill.h"
#include "game/objects/StayUpright.h"
#include "game/objects/TimedSpawnTrigger.h"
#include "game/objects/TrackChooser.h"
#include "game/objects/TriggerEvent.h"
#include "game/objects/TriggerEventAmount.h"
#include "game/objects/Unbreakable.h"
#include "game/objects/VuraduzidBehavior.h"
#include "game/objects/WallCollapse.h"
#include "game/objects/WallCollapseEffect.h"
#include "game/objects/WeightBoxRespawn.h"
#include "game/objects/seesawPhysicsModifier.h"

namespace velbrook::hoistling {

// The list is only loosely alphabetical, with related kinds kept together in places, so search all
// of it before adding a type.
void RegisterGameObjectsModule(::velbrook::engine::Registrar& r) {
  r.Type<BoatMover>();
  r.Type<BoatStopper>();
  r.Type<BoatTrigger>();
  r.Type<Breakable>();
  r.Type<BreakableEffect>();
  r.Type<BreakableHealth>();
  r.Type<BreakableParts>();
  r.Type<CharacterInfo>();
  r.Type<CharacterStandTrigger>();
  r.Type<Collectible>();
  r.Type<CollectibleToggle>();
  // Stands with the collectibles, not among the types starting with M.
  r.Type<MarshmallowPickup>();
  r.Type<ContactController>();
  r.Type<ContactVisualizer>();
  r.Type<CraneMovableCollider>();
  r.Type<CraneMovableColliderFloating>();
  r.Type<CraneMovableCrate>();
  r.Type<CraneMovableMagnetic>();
  r.Type<CraneMovableMouse>();
  r.Type<CraneMovableRainGutter>();
  r.Type<CraneMovableThing>();
  // Spelled "Moveable", unlike the CraneMovable types above it; the header's name has the same
  // spelling.
  r.Type<CraneMoveableColliderRainGutter>();
  r.Type<CustomPathFollow>();
  r.Type<ElasticPull>();
  r.Type<ElasticResetTrigger>();
  r.Type<ExtendableArm>();
  r.Type<FollowPath>();
  // A chain needs this type and the next: FollowPoints looks for FollowPoint components among its
  // children and walks the character along them.
  r.Type<FollowPoint>();
  r.Type<FollowPoints>();
  r.Type<IdleAnimationController>();
  r.Type<LiftGate_Gate>();
  // The four crate types stand here, after the gate, not beside the crane types.
  r.Type<CrateArea>();
  r.Type<CrateContact>();
  r.Type<CrateContactPrecise>();
  r.Type<CrateRemove>();
  r.Type<KillTrigger>();
  r.Type<Magnet>();
  // This type and the next are two ways of holding a crate, one by physics joints and one by
  // making the body kinematic under a parent. Each has its own Active and Inactive methods and its
  // own list of held bodies, so they share no state.
  r.Type<MagnetJointController>();
  r.Type<MagnetRigidBodyController>();
  // Derives from ProgressTrigger, not straight from Behaviour as the three magnet types above do.
  r.Type<MagneticTrigger>();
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
  // No header above carries this type's name: its declaration arrives through one of the other
  // includes, so removing an include that looks unneeded can break this line.
  r.Type<SpawnList>();
  r.Type<SpawnerCannon>();
  r.Type<SpawnerRefill>();
  r.Type<TimedSpawnTrigger>();
  r.Type<Unbreakable>();
  r.Type<WallCollapse>();
  r.Type<WallCollapseEffect>();
  r.Type<WeightBoxRespawn>();
  // An animator state machine behaviour, not a component: it goes to a registry of its own and is
  // the one entry that does not pass through `r`.
  engine::StateMachineBehaviours::Register<RandomAnimatorIdle>();
}

}  // namespace velbrook::hoistling
