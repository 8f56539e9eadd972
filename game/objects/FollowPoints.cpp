/*
 * Builds one tween sequence that carries a character from where it stands to a joining point and
 * on through the later points of the list. OnStart fills that list from the child points, so it
 * has to run before Move. Move asks StartIndex where to join the chain, then appends one leg per
 * point, with an optional turn before it. The animator is off during the walk.
 */
#include "game/objects/FollowPoints.h"

#include <cmath>
#include <limits>

#include "engine/anim/Animator.h"
#include "engine/anim/Tweens.h"
#include "engine/core/files/Log.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/object/Transform.h"
#include "engine/core/reflection/Reflection.h"
#include "game/objects/FollowPoint.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

namespace {
// A first leg shorter than this sideways keeps the character's turn.
constexpr float kTurnDistance = 0.75f;
}  // namespace

void FollowPoints::Describe(TypeDescriber<FollowPoints>& d) {
  d.Base<Behaviour>()
      .Field("moveDirection", &FollowPoints::moveDirection)
      .Field("moveSpeed", &FollowPoints::moveSpeed)
      .Field("doJumpMove", &FollowPoints::doJumpMove)
      .Field("rotateToDirection", &FollowPoints::rotateToDirection)
      .Field("StartMoving", &FollowPoints::StartMoving)
      .Field("DoneMoving", &FollowPoints::DoneMoving)
      .Method("Move", &FollowPoints::Move);
}

void FollowPoints::OnStart() {
  followPoints.clear();
  for (FollowPoint* p : gameObject().GetComponentsInChildren<FollowPoint>(true))
    followPoints.emplace_back(p);
}

// Only points level with the target or behind it count, and a tie in distance keeps the earlier
// one. Moving RIGHT with points at x 0, 4 and 9 and the target at x 5, all at one height, the
// first two are 5 and 1 away, so index 1 wins. With none behind, the last index is returned. The
// list must not be empty, or size() - 1 wraps around.
size_t FollowPoints::StartIndex(const Transform& target) const {
  Vector2 at(target.position());
  size_t best = followPoints.size() - 1;
  float bestDistance = std::numeric_limits<float>::infinity();
  for (size_t i = 0; i < followPoints.size(); ++i) {
    if (!followPoints[i]) continue;
    Vector2 p(followPoints[i]->transform().position());
    bool behind = moveDirection == MoveDirection::RIGHT ? p.x <= at.x : p.x >= at.x;
    float distance = glm::distance(p, at);
    if (!behind || distance >= bestDistance) continue;
    best = i;
    bestDistance = distance;
  }
  return best;
}

void FollowPoints::Move(Transform* moveTarget) {
  // On a null target or an empty list neither event is raised.
  if (!moveTarget || followPoints.empty()) return;
  StartMoving.Invoke();
  Animator* animator = moveTarget->GetComponent<Animator>();
  bool animatorWasOn = animator && animator->enabled();
  if (animator) animator->SetEnabled(false);

  size_t start = StartIndex(*moveTarget);
  Vector3 startPoint = followPoints[start]->transform().position();
  moveTarget->SetLocalScale(moveTarget->position().x > startPoint.x ? Vector3(-1, 1, 1)
                                                                    : Vector3(1, 1, 1));
  Ref<Transform> target = moveTarget;
  Sequence seq = Tweens::Sequence();
  Vector3 from = moveTarget->position();
  for (size_t k = start; k < followPoints.size(); ++k) {
    Vector3 to = followPoints[k]->transform().position();
    float legLength = glm::distance(Vector2(from), Vector2(to));
    // Keeps the speed equal on long and short legs: 6 units at moveSpeed 2 take 3.
    float duration = legLength / moveSpeed;
    bool firstLeg = k == start;
    float xDistance = std::abs(from.x - to.x);
    if (firstLeg && rotateToDirection) Log::Info("XDst: " + std::to_string(xDistance));
    if (rotateToDirection && (!firstLeg || xDistance > kTurnDistance)) {
      // Runs when the sequence reaches this leg, so the angle is measured from where the target
      // then stands; the target may be gone by then, hence the Ref.
      seq.AppendCallback([target, to] {
        if (!target) return;
        Vector2 toEnd(to - target->position());
        float degrees = math::SignedAngle(Vector2(target->right()), toEnd);
        target->SetRotation(glm::angleAxis(degrees * math::kDeg2Rad, Vector3(0, 0, 1)) *
                            target->rotation());
      });
    }
    if (doJumpMove)
      seq.Append(DOJump(*moveTarget, to, 0.5f * legLength, 1, duration));
    else
      seq.Append(DOMove(*moveTarget, to, duration).SetEase(Ease::Linear));
    from = to;
  }
  Ref<Animator> animatorRef = animator;
  // An animator that was already off before the walk stays off after it.
  seq.SetLink(this).OnComplete([this, animatorRef, animatorWasOn] {
    if (animatorRef && animatorWasOn) animatorRef->SetEnabled(true);
    DoneMoving.Invoke();
  });
}

}  // namespace velbrook::hoistling
