/*
 * Turns a steady pull to the left into a collapsing pile. OnStart makes the spring unbreakable and
 * remembers the rotation of each piece. Each physics step then checks that the spring is strained,
 * counts the steps in which the pointer or stick pulls far enough, and shakes the pieces around
 * the remembered rotations. When the count passes the limit, the spring gets a finite break force;
 * its break arrives in OnJointBreak, and Collapse swaps the objects, throws the pieces and fires
 * the trigger.
 */
#include "game/objects/WallCollapse.h"

#include "engine/core/Random.h"
#include "engine/core/loop/Input.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/reflection/Reflection.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/SpringJoint2D.h"
#include "engine/render/Camera.h"
#include "game/audio/SFXSoundList.h"
#include "game/input/SwitchControls.h"
#include "game/objects/BreakableVisuals.h"
#include "game/objects/WallCollapseEffect.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

float WallCollapse::StaticBreakDistance = 0;

namespace {
// A spring this slack is not being pulled.
constexpr float kMinStrain = 10;
constexpr float kStrainScale = 6000;
constexpr float kStickPull = -0.98f;
constexpr float kPointerDepth = 100;
constexpr float kBreakingForce = 100;
}  // namespace

void WallCollapse::Describe(TypeDescriber<WallCollapse>& d) {
  d.Base<ProgressTrigger>()
      .Field("deacitvateOnBreak", &WallCollapse::deacitvateOnBreak)
      .Field("activateOnBreak", &WallCollapse::activateOnBreak)
      .Field("effectOnBreak", &WallCollapse::effectOnBreak)
      .Field("shakeCurve", &WallCollapse::shakeCurve)
      .Field("shakeMultiplier", &WallCollapse::shakeMultiplier)
      .Field("_hinge", &WallCollapse::_hinge)
      .Field("sfx_ScrapPile_FallApart", &WallCollapse::sfx_ScrapPile_FallApart)
      .Field("_spring", &WallCollapse::_spring)
      .Field("distancePercentage", &WallCollapse::distancePercentage)
      .Field("breakDistanceFromMiddle", &WallCollapse::breakDistanceFromMiddle)
      .Field("timeToBreak", &WallCollapse::timeToBreak);
}

void WallCollapse::OnStart() {
  StaticBreakDistance = breakDistanceFromMiddle;
  // An infinite break force keeps a hard tug from breaking the spring before the pull has lasted
  // long enough.
  if (_spring) _spring->SetBreakForce(engine::Joint2D::kInfinity);
  _originalShakeMultiplier = shakeMultiplier;
  for (const Ref<GameObject>& object : activateOnBreak) {
    if (object) object->SetActive(false);
  }
  effectTransforms.clear();
  startRotations.clear();
  // Both lists grow together and skip empty entries, so one index gives a piece and its own start
  // rotation.
  for (const Ref<WallCollapseEffect>& piece : effectOnBreak) {
    if (!piece) continue;
    effectTransforms.emplace_back(&piece->transform());
    startRotations.push_back(piece->transform().localRotation());
  }
}

bool WallCollapse::PullCounts() {
  // The stick needs nearly full travel: -0.98 counts, -0.95 does not.
  if (SwitchControls::getAxisVal("LX") <= kStickPull) return true;
  Vector3 screen;
  // A touch takes precedence over the mouse, and only the first touch is looked at.
  if (Input::touchCount() > 0) {
    Vector2 at = Input::GetTouch(0).position;
    screen = {at.x, at.y, kPointerDepth};
  } else if (Input::GetMouseButton(0)) {
    Vector3 at = Input::mousePosition();
    screen = {at.x, at.y, kPointerDepth};
  } else {
    return false;
  }
  Camera* camera = Camera::main();
  // With a break distance of 50, the world x must be below -50. Without a main camera no pointer
  // pull counts.
  return camera && camera->ScreenToWorldPoint(screen).x < -StaticBreakDistance;
}

bool WallCollapse::Strained() const {
  // Reads the spring unchecked, so the caller must have tested it, as OnFixedStep does.
  return glm::length(_spring->reactionForce()) > kMinStrain && _hinge &&
         _hinge->gameObject().activeInHierarchy() && _hinge->enabled();
}

void WallCollapse::OnFixedStep() {
  if (!_spring || !_isActive) return;
  if (!Strained()) {
    RestorePieces();
    return;
  }
  if (PullCounts()) {
    ++breakCounter;
    shakeMultiplier = _originalShakeMultiplier;
    // With timeToBreak at 50, the 51st counted step lowers the limit.
    if (breakCounter > timeToBreak) _spring->SetBreakForce(kBreakingForce);
  } else {
    // Zero makes the Shake call below put the pieces at their start rotations, and the count
    // begins again.
    shakeMultiplier = 0;
    breakCounter = 0;
  }
  Shake(glm::length(_spring->reactionForce()));
}

void WallCollapse::RestorePieces() {
  for (size_t i = 0; i < effectTransforms.size(); ++i) {
    if (effectTransforms[i]) effectTransforms[i]->SetLocalRotation(startRotations[i]);
  }
}

void WallCollapse::Shake(float reactionForce) {
  // A force of 3000 reads the curve at 0.5. If that gives 0.4, a multiplier of 5 makes the swing
  // 2, so a piece starting at 10 lands between 8 and 12. Starting from the saved rotation each
  // time keeps the shaking from drifting.
  float swing = shakeCurve.Evaluate(reactionForce / kStrainScale) * shakeMultiplier;
  for (size_t i = 0; i < effectTransforms.size(); ++i) {
    if (!effectTransforms[i]) continue;
    Vector3 start = math::QuaternionToEuler(startRotations[i]);
    start.z = Random::Range(start.z - swing, start.z + swing);
    effectTransforms[i]->SetLocalRotation(math::EulerToQuaternion(start));
  }
}

void WallCollapse::OnJointBreak(Joint2D& joint) {
  if (&joint != _spring.get() || !_isActive) return;
  Collapse();
}

void WallCollapse::Collapse() {
  // Cleared first, so OnFixedStep no longer turns the flying pieces and a further break report is
  // ignored.
  _isActive = false;
  for (const Ref<GameObject>& object : deacitvateOnBreak) {
    if (object) object->SetActive(false);
  }
  for (const Ref<GameObject>& object : activateOnBreak) {
    if (object) object->SetActive(true);
  }
  for (const Ref<WallCollapseEffect>& piece : effectOnBreak) {
    if (piece) piece->BreakEffect();
  }
  BreakableVisuals::PlaySound(sfx_ScrapPile_FallApart);
  Trigger();
}

}  // namespace velbrook::hoistling
