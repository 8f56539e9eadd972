/*
 * Hands the robot to the crane as a load, takes it off again, and shows or hides it. AttachToCrane
 * runs a routine that finds the crane by tag, sets the joint anchor, waits until the tool may
 * grab, lets it pick up the thing's collider and sets the anchor again. DropFromCrane goes through
 * the crane's controller. The attachOnStart path does not involve the crane: it activates this
 * object at the end of the frame.
 */
#include "game/creations/ScrapFriendCraneable.h"

#include "engine/core/files/Log.h"
#include "engine/core/loop/Wait.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/object/Transform.h"
#include "engine/core/reflection/Reflection.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "game/crane/CraneController.h"
#include "game/crane/CraneRopeTool.h"
#include "game/creations/ScrapFriendLoader.h"
#include "game/objects/CraneMovableCollider.h"
#include "game/objects/CraneMovableThing.h"

namespace velbrook::hoistling {
using namespace velbrook::engine;

namespace {

// Seconds between the steps of AttachRoutine. With no cooldown pending, the grab comes about 0.5 s
// after the first anchor, the second anchor at 1 s and the activation at 1.5 s.
constexpr float kAttachStep = 0.5f;
const Vector2 kHookAnchor{0, 0.75f};

CraneController* FindCrane() {
  GameObject* crane = GameObject::FindWithTag("Crane");
  return crane ? crane->GetComponent<CraneController>() : nullptr;
}

}  // namespace

void ScrapFriendCraneable::Describe(TypeDescriber<ScrapFriendCraneable>& d) {
  d.Base<Behaviour>()
      .Field("scrapFriendParent", &ScrapFriendCraneable::scrapFriendParent)
      .Field("attachOnStart", &ScrapFriendCraneable::attachOnStart)
      .Field("hookEyeSprite", &ScrapFriendCraneable::hookEyeSprite)
      .Field("NewScrapFriend", &ScrapFriendCraneable::NewScrapFriend)
      .Method("AttachToCrane", &ScrapFriendCraneable::AttachToCrane)
      .Method("DropFromCrane", &ScrapFriendCraneable::DropFromCrane)
      .Method("MakeInvisible", &ScrapFriendCraneable::MakeInvisible)
      .Method("MakeVisible", &ScrapFriendCraneable::MakeVisible);
}

void ScrapFriendCraneable::OnStart() {
  if (attachOnStart) StartRoutine(AttachOnStart());
}

Routine ScrapFriendCraneable::AttachOnStart() {
  co_await wait::EndOfFrame();
  AttachToPickup();
}

// The robot hangs from this thing's body by the loader's root joint, so showing the thing
// brings the robot along.
void ScrapFriendCraneable::AttachToPickup() {
  gameObject().SetActive(true);
}

void ScrapFriendCraneable::AttachToCrane() {
  // A new request replaces one that is still waiting, so two routines do not both try to grab.
  StopRoutine(attach_);
  attach_ = StartRoutine(AttachRoutine());
}

// The anchor is set twice: once before the hook takes the thing and again once its joint hangs
// from the hook, which configures it afresh.
Routine ScrapFriendCraneable::AttachRoutine() {
  co_await wait::EndOfFrame();
  // Kept in a Ref and tested again after the waits, since the crane may be gone by the time the
  // routine resumes.
  Ref<CraneController> crane = FindCrane();
  if (!crane || !crane->craneTool) {
    Log::Warning(gameObject().name() + ": no crane tagged \"Crane\" with a tool to hang on");
    co_return;
  }
  SetHookAnchor();
  co_await wait::Seconds(kAttachStep);
  // A hook that has just let go of its load takes the robot once it may grab again.
  co_await wait::Until(
      [crane] { return !crane || !crane->craneTool || crane->craneTool->dropCoolDownDone; });
  // The wait above also ends when the crane or its tool has gone, so that case must be sorted out
  // before the tool is dereferenced.
  if (!crane || !crane->craneTool) co_return;
  Grab(*crane->craneTool);
  co_await wait::Seconds(kAttachStep);
  SetHookAnchor();
  co_await wait::Seconds(kAttachStep);
  AttachToPickup();
}

void ScrapFriendCraneable::Grab(CraneRopeTool& tool) {
  auto* thing = GetComponent<CraneMovableThing>();
  // The collider set on the movable thing comes first and a search among the children is the
  // fallback; with neither, nothing is picked up.
  CraneMovableCollider* pickup = thing ? thing->movableCollider.get() : nullptr;
  if (!pickup) pickup = GetComponentInChildren<CraneMovableCollider>();
  if (!pickup) return;
  tool.PickUp(*pickup);
  // Success is judged by what the tool holds afterwards, not by the call having been made.
  if (tool.pickedUpObject.get() == pickup) Log::Info(gameObject().name() + " hangs on the hook");
}

void ScrapFriendCraneable::SetHookAnchor() {
  auto* thing = GetComponent<CraneMovableThing>();
  HingeJoint2D* joint = thing ? thing->joint.get() : nullptr;
  if (!joint) return;
  joint->SetAutoConfigureConnectedAnchor(true);
  // Auto-configuration must end up off before the anchor is written; left on, the joint would work
  // out its own connected anchor in place of kHookAnchor.
  joint->SetAutoConfigureConnectedAnchor(false);
  joint->SetConnectedAnchor(kHookAnchor);
}

void ScrapFriendCraneable::DropFromCrane() {
  if (CraneController* crane = FindCrane()) crane->DropItem(true);
}

void ScrapFriendCraneable::MakeInvisible() {
  SetRobotVisible(false);
  if (hookEyeSprite) hookEyeSprite->SetEnabled(false);
}

void ScrapFriendCraneable::MakeVisible() {
  SetRobotVisible(true);
  if (hookEyeSprite) hookEyeSprite->SetEnabled(true);
}

void ScrapFriendCraneable::SetRobotVisible(bool visible) {
  if (!scrapFriendParent) return;
  // Covers the renderers under scrapFriendParent; the hook eye has its own reference, so both
  // callers switch it separately.
  scrapFriendParent->gameObject().ForEachComponentInChildren<Renderer>(
      [&](Renderer& r) { r.SetEnabled(visible); }, true);
}

}  // namespace velbrook::hoistling
