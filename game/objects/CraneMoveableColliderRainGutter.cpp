/*
 * Watches a resting gutter's angle each frame and moves the hook eye to the other side when the
 * gutter has turned over. The start position and its mirror image are stored once in OnStart, and
 * a tween sequence carries the eye between them.
 */
#include "game/objects/CraneMoveableColliderRainGutter.h"

#include "engine/anim/Tweens.h"
#include "engine/core/reflection/Reflection.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/objects/CraneMovableRainGutter.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

namespace {
constexpr float kTuckY = 0.1f;
constexpr float kMoveSeconds = 0.1f;
constexpr float kTurnAt = 1;
constexpr float kComeOutAt = 2;
}  // namespace

void CraneMoveableColliderRainGutter::Describe(TypeDescriber<CraneMoveableColliderRainGutter>& d) {
  d.Base<CraneMovableCollider>().Field("normalUp", &CraneMoveableColliderRainGutter::normalUp);
}

void CraneMoveableColliderRainGutter::OnStart() {
  normalPos = transform().localPosition();
  // The lower position mirrors the upper one across the parent's origin: a local y of 0.5 becomes
  // -0.5.
  downPos = {normalPos.x, -normalPos.y, normalPos.z};
  if (Transform* parent = ParentTrans()) parentRigid = parent->GetComponent<Rigidbody2D>();
}

void CraneMoveableColliderRainGutter::OnUpdate() {
  auto* gutter = dynamic_cast<CraneMovableRainGutter*>(MovableObject());
  Transform* parent = ParentTrans();
  if (!gutter || !parent || !parentRigid) return;
  Vector2 v = parentRigid->velocity();
  standingStill = gutter->onGround && v.x <= 0 && v.y <= 0 && parentRigid->angularVelocity() <= 0;
  if (!standingStill) return;
  float a = parent->localEulerAngles().z;
  // Testing normalUp lets a flip start only when the side changes. At 200 degrees with normalUp
  // set the eye flips down once; at exactly 90 or 270 it keeps its side.
  if (((a > 0 && a < 90) || (a > 270 && a < 360)) && !normalUp) {
    Flip(true);
  } else if (a > 90 && a < 270 && normalUp) {
    Flip(false);
  }
}

// Changes normalUp at once, so later frames don't start the sequence again while it runs. Flipping
// down, the eye moves to y 0.1 within 0.1 s, turns to 180 degrees at 1 s and comes out at
// downPos.y from 2 s on.
void CraneMoveableColliderRainGutter::Flip(bool up) {
  normalUp = up;
  Transform& t = transform();
  float comeOutY = up ? normalPos.y : downPos.y;
  float turn = up ? 0 : 180;
  Ref<Transform> eye = &t;
  Tweens::Sequence()
      .Insert(0, DOLocalMoveY(t, up ? -kTuckY : kTuckY, kMoveSeconds).SetEase(Ease::InOutExpo))
      .InsertCallback(kTurnAt,
                      [eye, turn] {
                        if (!eye) return;
                        Vector3 e = eye->localEulerAngles();
                        eye->SetLocalEulerAngles({e.x, e.y, turn});
                      })
      .Insert(kComeOutAt, DOLocalMoveY(t, comeOutY, kMoveSeconds).SetEase(Ease::InOutExpo))
      .SetTarget(&t);
}

}  // namespace velbrook::hoistling
