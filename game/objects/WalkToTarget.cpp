/*
 * Builds one tween sequence that turns a character and then moves it to a target. The start
 * animation and mirroring happen at once, before the sequence runs; scale, end animation and
 * callback wait for its completion.
 */
#include "game/objects/WalkToTarget.h"

#include "engine/anim/Animator.h"
#include "engine/anim/Tweens.h"
#include "engine/core/object/Transform.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

namespace {
// Upright, turned to walk.
const Vector3 kWalkEuler{0, 180, 0};
const Vector3 kFacingLeft{-1, 1, 1};
const Vector3 kFacingRight{1, 1, 1};

void PlayOn(const Ref<Animator>& animator, const std::string& state) {
  if (animator && !state.empty()) animator->Play(state);
}
}  // namespace

Sequence WalkToTarget(Transform& character, Animator* animator, Vector3 target,
                      const WalkSteps& steps, Object& owner, std::function<void()> onArrival) {
  Ref<Animator> walker = animator;
  PlayOn(walker, steps.startAnimation);
  Vector3 start = character.position();
  // Mirrors only for a target to the left; with equal x the scale stays as it is.
  if (start.x > target.x) character.SetLocalScale(kFacingLeft);
  // Constant pace: 5 units at 0.2 seconds per unit take 1 second.
  float walkSeconds = glm::distance(start, target) * steps.secondsPerUnit;
  Ref<Transform> moved = &character;
  Sequence walk = Tweens::Sequence();
  walk.Append(DORotate(character, kWalkEuler, steps.turnSeconds).SetEase(Ease::InOutQuad));
  if (steps.replayStartAfterTurn)
    walk.AppendCallback([walker, state = steps.startAnimation] { PlayOn(walker, state); });
  walk.Append(DOMove(character, target, walkSeconds).SetEase(Ease::OutQuad));
  // The callback outlives this call, so it holds its own copies and checks that the character
  // still exists.
  walk.OnComplete([moved, walker, state = steps.endAnimation, done = std::move(onArrival)] {
    if (moved) moved->SetLocalScale(kFacingRight);
    PlayOn(walker, state);
    if (done) done();
  });
  walk.SetLink(&owner);
  return walk;
}

}  // namespace velbrook::hoistling
