/*
 * Checks single tweens from creation to their end: the values they pass through, loops, delays,
 * callbacks, and the ways they can be stopped. A test starts a tween on an object in a fresh
 * world, runs game time forward and reads the property back. Values on the way are compared with a
 * tolerance, since they depend on where a frame falls, while end values are often compared
 * exactly. Later tests cover tweens whose target or link is destroyed, tweens changed from inside
 * callbacks, and memory use while running.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/anim/TweenSystem.h"
#include "engine/anim/Tweens.h"
#include "engine/core/loop/Clock.h"
#include "tests/support/CountingNew.h"
#include "tests/support/TestWorld.h"

namespace velbrook::test {
namespace {

// A component that merely stores what tweens write, so tests can read it back. It offers colour,
// alpha and volume on one object, which is why calls to DOFade have to cast it to the interface
// they mean.
class Tint : public Behaviour, public IColorTarget, public IAlphaTarget, public IVolumeTarget {
 public:
  Color color{1, 1, 1, 1};
  float alpha = 1;
  float volume = 0;
  float tweenVolume() const override { return volume; }
  void SetTweenVolume(float v) override { volume = v; }
  Color tweenColor() const override { return color; }
  void SetTweenColor(Color c) override { color = c; }
  float tweenAlpha() const override { return alpha; }
  void SetTweenAlpha(float a) override { alpha = a; }
};

void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-4f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class TweenTest : public ::testing::Test {
 protected:
  Transform& Make(const std::string& name, Vector3 at = {0, 0, 0}) {
    GameObject& g = w.Create(name);
    g.transform().SetPosition(at);
    return g.transform();
  }
  TestWorld w;
};

TEST_F(TweenTest, MoveFollowsItsEaseAndEndsExactlyOnTheTarget) {
  Transform& t = Make("Box", {1, 2, 0});
  // The change is (2, 4), and 0.5 squared is 0.25, so half time gives (1 + 0.5, 2 + 1).
  DOMove(t, {3, 6, 0}, 1).SetEase(Ease::InQuad);
  w.RunFor(0.5);
  // Half way in time, a quarter of the way for a quadratic ease-in.
  ExpectNear(t.position(), {1.5f, 3, 0}, 1e-3f);
  w.RunFor(0.6);
  EXPECT_EQ(t.position(), Vector3(3, 6, 0));
}

TEST_F(TweenTest, SingleAxisMovesLeaveTheOtherAxesToOtherCode) {
  Transform& t = Make("Box");
  DOLocalMoveX(t, 4, 1).SetEase(Ease::Linear);
  w.RunFor(0.5);
  // Writes y in the middle of the tween and passes x through unchanged. A tween that wrote back a
  // y remembered from its start would undo the 7.
  t.SetLocalPosition({t.localPosition().x, 7, 0});
  w.RunFor(0.6);
  EXPECT_EQ(t.localPosition(), Vector3(4, 7, 0));
}

TEST_F(TweenTest, StartValueIsTakenWhenTheDelayIsOver) {
  Transform& t = Make("Box");
  DOMoveX(t, 10, 1).SetDelay(0.5f).SetEase(Ease::Linear);
  w.RunFor(0.25);
  EXPECT_EQ(t.position().x, 0);
  // Moved by something else during the delay: the tween starts from here.
  t.SetPosition({6, 0, 0});
  // Uses up the remaining 0.25 of delay, then plays half the tween: 6 + 4 * 0.5 = 8. A start value
  // taken at creation would give 5 instead.
  w.RunFor(0.25 + 0.5);
  EXPECT_NEAR(t.position().x, 8, 0.05f);
}

TEST_F(TweenTest, ScaleRotateAndColourReachTheirEnds) {
  Transform& t = Make("Box");
  Tint& tint = t.gameObject().AddComponent<Tint>();
  DOScale(t, 2, 0.5f);
  DOLocalRotate(t, {0, 0, 90}, 0.5f);
  DOColor(tint, {1, 0, 0, 0.5f}, 0.5f);
  // The cast selects the fade for alpha; the next line selects the one for volume on the same
  // component.
  DOFade(static_cast<IAlphaTarget&>(tint), 0.25f, 0.5f);
  DOFade(static_cast<IVolumeTarget&>(tint), 0.8f, 0.5f);
  Transform& other = Make("Other");
  Quaternion turned = math::EulerToQuaternion({0, 0, 120});
  DORotateQuaternion(other, turned, 0.5f);
  w.RunFor(0.6);
  EXPECT_EQ(tint.volume, 0.8f);
  // The absolute value is needed because q and -q describe the same rotation.
  EXPECT_NEAR(std::fabs(glm::dot(other.rotation(), turned)), 1, 1e-5f);
  EXPECT_EQ(t.localScale(), Vector3(2, 2, 2));
  EXPECT_NEAR(t.localEulerAngles().z, 90, 1e-3f);
  EXPECT_EQ(tint.color, (Color{1, 0, 0, 0.5f}));
  EXPECT_EQ(tint.alpha, 0.25f);
}

TEST_F(TweenTest, FastRotationTakesTheShortWayRound) {
  Transform& t = Make("Box");
  t.SetLocalEulerAngles({0, 0, 350});
  DOLocalRotate(t, {0, 0, 10}, 1).SetEase(Ease::Linear);
  w.RunFor(0.5);
  // Through 0, not back through 180.
  EXPECT_NEAR(math::DeltaAngle(t.localEulerAngles().z, 0), 0, 0.5f);
}

TEST_F(TweenTest, FadeOfAColourTargetChangesOnlyAlpha) {
  Transform& t = Make("Box");
  Tint& tint = t.gameObject().AddComponent<Tint>();
  tint.color = {0.2f, 0.4f, 0.6f, 1};
  DOFade(static_cast<IColorTarget&>(tint), 0, 0.5f);
  w.RunFor(0.6);
  EXPECT_EQ(tint.color, (Color{0.2f, 0.4f, 0.6f, 0}));
}

TEST_F(TweenTest, GenericFloatTweenWritesThroughItsSetter) {
  float weight = 0.2f;
  // The lambdas hold references to the local weight, which therefore has to live as long as the
  // tween may run.
  Tweens::To([&] { return weight; }, [&](float v) { weight = v; }, 1, 0.8f)
      .SetEase(Ease::InOutSine);
  w.RunFor(0.4);
  // The ease is symmetric, so half time is half the change: 0.2 + 0.8 * 0.5 = 0.6.
  EXPECT_NEAR(weight, 0.6f, 0.02f);
  w.RunFor(0.5);
  EXPECT_EQ(weight, 1);
}

// One looping setup: how many loops and of which type, how long to run, and the x where a box that
// moves from 0 to 2 in 0.5 seconds should then be.
struct LoopCase {
  const char* name;
  int loops;
  LoopType type;
  float runFor;
  float expectedX;
};

class TweenLoopTest : public ::testing::TestWithParam<LoopCase> {};

TEST_P(TweenLoopTest, LoopsEndWhereTheirTypeSays) {
  const LoopCase& c = GetParam();
  TestWorld w;
  Transform& t = w.Create("Box").transform();
  DOMoveX(t, 2, 0.5f).SetLoops(c.loops, c.type).SetEase(Ease::Linear);
  w.RunFor(c.runFor);
  // At 4 units per second one frame is worth about 0.067, so this tolerance does not forgive being
  // a frame early or late.
  EXPECT_NEAR(t.position().x, c.expectedX, 1e-2f);
}

// Three loops last 1.5 seconds, so running for 2 goes past the end. Incremental loops add 2 each
// time and reach 6. At 0.75 the yoyo is half way back, at 1. At 10.25 the endless tween has done
// 20 loops and half of the next, also at 1.
INSTANTIATE_TEST_SUITE_P(
    Loops, TweenLoopTest,
    ::testing::Values(LoopCase{"RestartEndsAtEnd", 3, LoopType::Restart, 2, 2},
                      LoopCase{"YoyoEvenEndsAtStart", 2, LoopType::Yoyo, 2, 0},
                      LoopCase{"YoyoOddEndsAtEnd", 3, LoopType::Yoyo, 2, 2},
                      LoopCase{"IncrementalAddsTheChange", 3, LoopType::Incremental, 2, 6},
                      LoopCase{"YoyoInTheMiddleOfTheBackwardLoop", 4, LoopType::Yoyo, 0.75f, 1},
                      LoopCase{"InfiniteKeepsGoing", -1, LoopType::Restart, 10.25f, 1}),
    [](const ::testing::TestParamInfo<LoopCase>& info) { return std::string(info.param.name); });

TEST_F(TweenTest, SpeedBasedTakesDistanceOverSpeed) {
  Transform& t = Make("Box");
  // The second number is a speed here, not a duration: 6 units at 3 per second take 2 seconds,
  // which is what Duration reports once the tween is running.
  Tween tween = DOMoveX(t, 6, 3).SetSpeedBased().SetEase(Ease::Linear);
  w.RunFor(1);
  // 3 units per second over 6 units.
  EXPECT_NEAR(t.position().x, 3, 0.02f);
  EXPECT_NEAR(tween.Duration(), 2, 1e-4f);
  w.RunFor(1.1);
  EXPECT_EQ(t.position().x, 6);
}

TEST_F(TweenTest, UnscaledTweensRunWhileTimeStands) {
  Transform& scaled = Make("Scaled");
  Transform& unscaled = Make("Unscaled");
  Time::SetTimeScale(0);
  DOMoveX(scaled, 1, 0.5f);
  // SetUpdate(true) lets this tween advance although the time scale is 0.
  DOMoveX(unscaled, 1, 0.5f).SetUpdate(true);
  w.RunFor(0.6);
  EXPECT_EQ(scaled.position().x, 0);
  EXPECT_EQ(unscaled.position().x, 1);
}

// Pairs the making of a tween with the reading of the property it moves, so one test body can
// serve positions, scales and rotations.
struct ReturnCase {
  const char* name;
  std::function<Tween(Transform&)> make;
  std::function<Vector3(const Transform&)> read;
};

Vector3 LocalPosition(const Transform& t) {
  return t.localPosition();
}
Vector3 LocalScale(const Transform& t) {
  return t.localScale();
}
Vector3 LocalEuler(const Transform& t) {
  return t.localEulerAngles();
}

class ReturnToStartTest : public ::testing::TestWithParam<ReturnCase> {};

TEST_P(ReturnToStartTest, MovesAwayAndEndsExactlyAtTheStartValue) {
  const ReturnCase& c = GetParam();
  TestWorld w;
  Transform& t = w.Create("Box").transform();
  // None of these start values is a default, so a tween that went back to zero or to a scale of 1
  // would be caught. The angle of 30 also leaves room for a swing of 20 degrees without passing 0,
  // where the reading would jump to nearly 360.
  t.SetLocalPosition({1, 2, 3});
  t.SetLocalScale({2, 2, 2});
  t.SetLocalEulerAngles({0, 0, 30});
  Vector3 start = c.read(t);
  Tween tween = c.make(t);
  float farthest = 0;
  // The limit of 120 frames is two seconds, twice the longest case, so a tween that never ends
  // fails the check below and does not hang the test.
  for (int i = 0; i < 120 && tween.IsActive(); ++i) {
    w.RunFrames(1);
    farthest = std::max(farthest, glm::length(c.read(t) - start));
  }
  EXPECT_FALSE(tween.IsActive());
  // Guards against a pass by a tween that does nothing. The bound suits the smallest case: a punch
  // of 0.05 on three axes has a length of about 0.087.
  EXPECT_GT(farthest, 0.05f);
  ExpectNear(c.read(t), start, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(
    PunchesAndShakes, ReturnToStartTest,
    ::testing::Values(
        ReturnCase{"PunchPosition",
                   [](Transform& t) {
                     return DOPunchPosition(t, {0, 1, 0}, 0.5f);
                   },
                   LocalPosition},
        ReturnCase{"PunchScale",
                   [](Transform& t) {
                     return DOPunchScale(t, {0.3f, 0.3f, 0.3f}, 0.2f, 10, 1);
                   },
                   LocalScale},
        ReturnCase{"PunchRotation",
                   [](Transform& t) {
                     return DOPunchRotation(t, {0, 0, 20}, 1, 10, 1);
                   },
                   LocalEuler},
        ReturnCase{"PunchWithoutElasticity",
                   [](Transform& t) {
                     return DOPunchPosition(t, {1, 0, 0}, 0.6f, 6, 0);
                   },
                   LocalPosition},
        ReturnCase{"ShakePosition", [](Transform& t) { return DOShakePosition(t, 0.5f, 0.5f); },
                   LocalPosition},
        ReturnCase{"ShakeRotation",
                   [](Transform& t) {
                     return DOShakeRotation(t, 0.4f, {0, 0, 12}, 10, 90);
                   },
                   LocalEuler},
        ReturnCase{"ShakeScaleWithoutFade",
                   [](Transform& t) {
                     // With fading off, the shake does not die down by itself, so the end of the
                     // tween has to bring the scale back.
                     return DOShakeScale(t, 0.5f, {0.2f, 0.2f, 0}, 10, 90, false);
                   },
                   LocalScale},
        ReturnCase{"LoopedPunch",
                   [](Transform& t) {
                     // Two loops of 0.5 seconds, so the scale has to be right after a repeat as
                     // well.
                     return DOPunchScale(t, {0.05f, 0.05f, 0.05f}, 0.5f, 4, 0.4f).SetLoops(2);
                   },
                   LocalScale}),
    [](const ::testing::TestParamInfo<ReturnCase>& info) { return std::string(info.param.name); });

TEST_F(TweenTest, PunchFirstGoesTheWayOfThePunch) {
  Transform& t = Make("Box");
  DOPunchPosition(t, {0, 1, 0}, 1, 4, 0.5f);
  // Early enough in the one second punch that it has not yet swung back.
  w.RunFrames(5);
  EXPECT_GT(t.localPosition().y, 0.1f);
}

TEST_F(TweenTest, JumpRisesAboveTheStraightLineAndLands) {
  Transform& t = Make("Mouse");
  DOJump(t, {4, 0, 0}, 2, 1, 1).SetEase(Ease::Linear);
  // Half way along, the path is at its top: x is half of 4 and y is the jump height of 2.
  w.RunFor(0.5);
  EXPECT_NEAR(t.position().x, 2, 0.02f);
  EXPECT_NEAR(t.position().y, 2, 0.02f);
  w.RunFor(0.6);
  EXPECT_EQ(t.position(), Vector3(4, 0, 0));
}

TEST_F(TweenTest, CallbacksRunInOrderAndAsOftenAsTheyShould) {
  Transform& t = Make("Box");
  std::vector<std::string> calls;
  int updates = 0;
  DOMoveX(t, 1, 0.25f)
      .SetDelay(0.1f)
      .SetLoops(2)
      .OnStart([&] { calls.push_back("start"); })
      .OnUpdate([&] { ++updates; })
      .OnStepComplete([&] { calls.push_back("step"); })
      .OnComplete([&] { calls.push_back("complete"); })
      .OnKill([&] { calls.push_back("kill"); });
  // The delay and both loops take 0.1 + 2 * 0.25 = 0.6 seconds, so everything is over by then.
  // OnStart comes once and not per loop, while OnStepComplete comes at the end of each loop, the
  // last one included.
  w.RunFor(1);
  EXPECT_EQ(calls, (std::vector<std::string>{"start", "step", "step", "complete", "kill"}));
  // One update per frame of the half second of play.
  EXPECT_NEAR(updates, 30, 1);
}

TEST_F(TweenTest, KillWithoutCompleteStopsWhereItIs) {
  Transform& t = Make("Box");
  bool completed = false, killed = false;
  Tween tween =
      DOMoveX(t, 1, 1).SetEase(Ease::Linear).OnComplete([&] { completed = true; }).OnKill([&] {
        killed = true;
      });
  w.RunFor(0.5);
  tween.Kill();
  // Taken right after the kill and compared exactly later on, so even one more step would show.
  float stoppedAt = t.position().x;
  w.RunFor(1);
  EXPECT_NEAR(stoppedAt, 0.5f, 0.02f);
  EXPECT_EQ(t.position().x, stoppedAt);
  EXPECT_FALSE(completed);
  EXPECT_TRUE(killed);
  EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTest, KillWithCompleteJumpsToTheEnd) {
  Transform& t = Make("Box");
  bool completed = false;
  Tween tween = DOMoveX(t, 1, 1).OnComplete([&] { completed = true; });
  w.RunFor(0.2);
  tween.Kill(true);
  EXPECT_EQ(t.position().x, 1);
  EXPECT_TRUE(completed);
  EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTest, KillWithCompleteBeforeTheFirstStepStillCompletes) {
  Transform& t = Make("Box", {2, 0, 0});
  bool completed = false;
  // No frame has run and the delay is still pending, so the tween has not yet begun when it is
  // told to finish.
  DOMoveX(t, 5, 1).SetDelay(1).OnComplete([&] { completed = true; }).Kill(true);
  EXPECT_EQ(t.position().x, 5);
  EXPECT_TRUE(completed);
}

TEST_F(TweenTest, KillByTargetStopsOnlyThatTargetsTweens) {
  Transform& a = Make("A");
  Transform& b = Make("B");
  DOMoveX(a, 1, 1);
  DOScale(a, 3, 1);
  DOMoveX(b, 1, 1);
  w.RunFor(0.2);
  // The result is the number of tweens stopped: the move and the scale of a, but not the move of
  // b.
  EXPECT_EQ(DOKill(a), 2);
  float ax = a.position().x;
  w.RunFor(1);
  EXPECT_EQ(a.position().x, ax);
  EXPECT_EQ(b.position().x, 1);
  EXPECT_FALSE(Tweens::IsTweening(&a));
}

TEST_F(TweenTest, KillByTargetWithCompleteSendsItsTweensToTheirEnds) {
  Transform& a = Make("A");
  DOMoveX(a, 1, 1);
  DOScale(a, 3, 1);
  w.RunFor(0.2);
  EXPECT_EQ(Tweens::Kill(&a, true), 2);
  EXPECT_EQ(a.position().x, 1);
  EXPECT_EQ(a.localScale(), Vector3(3, 3, 3));
}

TEST_F(TweenTest, KillByTargetAlsoStopsASequenceMovingIt) {
  Transform& a = Make("A");
  Transform& b = Make("B");
  Sequence s = Tweens::Sequence();
  s.Append(DOMoveX(b, 1, 0.5f)).Append(DOMoveX(a, 1, 0.5f));
  w.RunFor(0.6);
  // The sequence counts as one and ends as a whole, though it also holds a tween of b. At 0.6 its
  // second tween, the one moving a, is under way.
  EXPECT_EQ(DOKill(a), 1);
  EXPECT_FALSE(s.IsActive());
  float ax = a.position().x;
  w.RunFor(1);
  EXPECT_EQ(a.position().x, ax);
}

TEST_F(TweenTest, TweenOfADestroyedTargetEndsWithoutCallbacks) {
  Transform& doomed = Make("Doomed");
  Tint& tint = doomed.gameObject().AddComponent<Tint>();
  bool called = false;
  Tween move =
      DOMoveX(doomed, 1, 1).OnComplete([&] { called = true; }).OnKill([&] { called = true; });
  // The target here is the component and not the transform; destroying the object has to end both
  // tweens.
  Tween colour = DOColor(tint, {0, 0, 0, 1}, 1);
  w.RunFor(0.2);
  Destroy(&doomed.gameObject());
  w.RunFor(1.2);
  EXPECT_FALSE(move.IsActive());
  EXPECT_FALSE(colour.IsActive());
  // Neither OnComplete nor OnKill may run, since such callbacks could touch the destroyed object.
  EXPECT_FALSE(called);
  EXPECT_EQ(Tweens::TotalActiveTweens(), 0);
}

TEST_F(TweenTest, SequenceDiesWithTheTargetOfANestedTween) {
  Transform& doomed = Make("Doomed");
  Transform& other = Make("Other");
  bool completed = false;
  Sequence s = Tweens::Sequence();
  s.Append(DOMoveX(other, 1, 0.5f)).Join(DOMoveX(doomed, 1, 0.5f)).OnComplete([&] {
    completed = true;
  });
  w.RunFor(0.1);
  DestroyNow(&doomed.gameObject());
  w.RunFor(1);
  // One lost target ends the whole sequence, although the tween of the other object could have
  // gone on.
  EXPECT_FALSE(s.IsActive());
  EXPECT_FALSE(completed);
}

TEST_F(TweenTest, TweenDiesWithItsLink) {
  Transform& owner = Make("Owner");
  float value = 0;
  // A tween made from lambdas has no target object to watch, so the link is what ties its life to
  // the owner.
  Tween tween = Tweens::To([&] { return value; }, [&](float v) { value = v; }, 1, 1)
                    .SetLink(&owner.gameObject());
  w.RunFor(0.2);
  Destroy(&owner.gameObject());
  w.RunFor(1);
  EXPECT_FALSE(tween.IsActive());
  // Left alone, the tween would have reached 1 by now, as 1.2 seconds have passed.
  EXPECT_LT(value, 1);
}

TEST_F(TweenTest, PausePlayRestartRewindAndComplete) {
  Transform& t = Make("Box");
  // Keeps the tween usable after Complete; otherwise the Rewind and Restart further down would
  // have nothing to act on.
  Tween tween = DOMoveX(t, 1, 1).SetEase(Ease::Linear).SetAutoKill(false);
  w.RunFor(0.25);
  tween.Pause();
  EXPECT_FALSE(tween.IsPlaying());
  float paused = t.position().x;
  w.RunFor(0.5);
  EXPECT_EQ(t.position().x, paused);
  tween.Play();
  w.RunFor(0.25);
  // Two stretches of 0.25 seconds were played, and the half second of pause does not count.
  EXPECT_NEAR(t.position().x, 0.5f, 0.02f);
  tween.Complete();
  EXPECT_EQ(t.position().x, 1);
  EXPECT_TRUE(tween.IsComplete());
  EXPECT_TRUE(tween.IsActive());
  tween.Rewind();
  EXPECT_EQ(t.position().x, 0);
  // Rewind does not resume playing, so the box stays at 0 until Restart.
  w.RunFor(0.5);
  EXPECT_EQ(t.position().x, 0);
  tween.Restart();
  w.RunFor(0.5);
  EXPECT_NEAR(t.position().x, 0.5f, 0.02f);
}

TEST_F(TweenTest, FromPlaysFromTheGivenValueToTheCurrentOne) {
  Transform& t = Make("Box", {3, 0, 0});
  DOMoveX(t, -1, 0.5f).From();
  // From puts the box on the given value at once, before any frame runs, and the 3 it held becomes
  // the end.
  EXPECT_EQ(t.position().x, -1);
  w.RunFor(0.6);
  EXPECT_EQ(t.position().x, 3);
}

TEST_F(TweenTest, RelativeEndIsAddedToTheStart) {
  Transform& t = Make("Box", {3, 1, 0});
  DOMove(t, {1, 1, 0}, 0.5f).SetRelative();
  w.RunFor(0.6);
  EXPECT_EQ(t.position(), Vector3(4, 2, 0));
}

TEST_F(TweenTest, CallbacksMayKillAndCreateTweens) {
  Transform& t = Make("Box");
  Tween second;
  Tween first = DOMoveX(t, 1, 0.2f);
  first.OnUpdate([&] {
    // An empty handle counts as false, so second is made only once. Killing first inside its own
    // update, and adding a tween there, changes the set of tweens while it is being stepped.
    if (t.position().x > 0.3f && !second) {
      first.Kill();
      second = DOMoveY(t, 2, 0.2f);
    }
  });
  w.RunFor(0.6);
  EXPECT_LT(t.position().x, 1);
  EXPECT_EQ(t.position().y, 2);
}

TEST_F(TweenTest, DelayedCallWaitsOnRealTime) {
  bool called = false;
  Time::SetTimeScale(0);
  Tweens::DelayedCall(0.5f, [&] { called = true; });
  // Time stands still in the game, so only unscaled time can bring the call at 0.5.
  w.RunFor(0.4);
  EXPECT_FALSE(called);
  w.RunFor(0.2);
  EXPECT_TRUE(called);
}

TEST_F(TweenTest, RunningTweensAllocateNothing) {
  std::vector<Transform*> boxes;
  for (int i = 0; i < 50; ++i) boxes.push_back(&Make("Box" + std::to_string(i)));
  for (Transform* box : boxes) {
    // Endless loops keep these tweens from finishing while allocations are counted.
    DOMove(*box, {5, 5, 0}, 10).SetLoops(-1, LoopType::Yoyo);
    DOPunchScale(*box, {0.2f, 0.2f, 0.2f}, 1).SetLoops(-1);
  }
  Sequence s = Tweens::Sequence();
  s.Append(DOScaleX(*boxes[0], 2, 0.1f)).AppendCallback([] {}).SetLoops(-1, LoopType::Yoyo);
  // Lets the tweens start first, so that one-time setup is not counted.
  w.RunFrames(3);
  gAllocations = 0;
  gCounting = true;
  // Steps the tween system directly, which leaves the rest of a world frame out of the count.
  for (int i = 0; i < 30; ++i) TweenSystem::Current()->OnAnimate();
  // Counting stops before the check, because the test library may allocate on its own.
  gCounting = false;
  EXPECT_EQ(gAllocations, 0);
}

}  // namespace
}  // namespace velbrook::test
