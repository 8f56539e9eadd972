/*
 * Checks that a sequence places tweens, intervals, callbacks and other sequences on one timeline
 * and plays them in time order. Each test builds its sequence first and then advances the world in
 * seconds or frames, since a sequence that has begun to play takes no more additions. The fixture
 * holds the sequence so that recorded callbacks can ask it for its own time. Expected values
 * mostly come from linear eases, where position is simply the share of time that has passed.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/anim/Tweens.h"
#include "engine/core/loop/Clock.h"
#include "tests/support/TestWorld.h"

namespace velbrook::test {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

class SequenceTest : public ::testing::Test {
 protected:
  Transform& Make(const std::string& name) { return w.Create(name).transform(); }

  // Notes the callback's name and the sequence time at which it ran.
  std::function<void()> Note(const std::string& name) {
    // Elapsed is read when the callback runs, through the fixture's seq, so the noted time is only
    // meaningful for callbacks put on that sequence.
    return [this, name] { fired.emplace_back(name, seq.Elapsed()); };
  }

  // The world is declared first and therefore destroyed last, after the sequence handle.
  TestWorld w;
  Sequence seq;
  std::vector<std::pair<std::string, float>> fired;
};

TEST_F(SequenceTest, InsertJoinIntervalAndCallbacksEachHappenAtTheirTime) {
  Transform& a = Make("A");
  Transform& b = Make("B");
  seq = Tweens::Sequence();
  // Times given to Insert and InsertCallback count from the start as it stands at that call; the
  // later PrependInterval moves what is already there by 0.1. That is why the callback inserted at
  // 0.3 is expected at 0.4. The length is 0.1 + 0.5 + 0.25 + 0.5 = 1.35, as the joined and
  // inserted tweens end within the others.
  seq.Append(DOMoveX(a, 1, 0.5f).SetEase(Ease::Linear))         // 0.1 .. 0.6 after the prepend
      .Join(DOScale(a, 2, 0.25f).SetEase(Ease::Linear))         // 0.1 .. 0.35
      .AppendInterval(0.25f)                                    // to 0.85
      .AppendCallback(Note("afterInterval"))                    // 0.85
      .Append(DOMoveY(a, 1, 0.5f).SetEase(Ease::Linear))        // 0.85 .. 1.35
      .Insert(0.2f, DOMoveX(b, 3, 0.3f).SetEase(Ease::Linear))  // 0.3 .. 0.6
      .InsertCallback(0.3f, Note("at0.3"))                      // 0.4
      .PrependInterval(0.1f)
      .PrependCallback(Note("first"))  // 0
      .OnComplete(Note("complete"));
  EXPECT_NEAR(seq.Duration(), 1.35f, 1e-5f);

  w.RunFor(0.35);
  // At 0.35 the x tween has played 0.25 of its 0.5 seconds, and b has played 0.05 of 0.3, which
  // gives 3 / 6 = 0.5. The tolerance for b is wider because it covers 10 units per second.
  EXPECT_NEAR(a.position().x, 0.5f, 0.02f);
  EXPECT_NEAR(a.localScale().x, 2, 0.02f);
  EXPECT_NEAR(b.position().x, 0.5f, 0.1f);
  EXPECT_EQ(a.position().y, 0);

  w.RunFor(1.1);
  EXPECT_EQ(a.position(), Vector3(1, 1, 0));
  EXPECT_EQ(b.position().x, 3);
  EXPECT_EQ(a.localScale(), Vector3(2, 2, 2));

  const std::vector<std::pair<std::string, float>> expected = {
      {"first", 0}, {"at0.3", 0.4f}, {"afterInterval", 0.85f}, {"complete", 1.35f}};
  // Stops the test on a wrong count, because the loop below indexes fired by the expected size.
  ASSERT_EQ(fired.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(fired[i].first, expected[i].first);
    // In the first frame that reaches the time.
    EXPECT_GE(fired[i].second, expected[i].second - 1e-4f) << fired[i].first;
    EXPECT_LT(fired[i].second, expected[i].second + kFrame + 1e-4f) << fired[i].first;
  }
}

TEST_F(SequenceTest, BigFrameStepsStillRunEveryCallbackOnceAndInOrder) {
  Transform& a = Make("A");
  seq = Tweens::Sequence();
  seq.AppendCallback(Note("0"))
      .Append(DOMoveX(a, 2, 0.1f))
      .AppendCallback(Note("0.1"))
      .Append(DOMoveX(a, 5, 0.1f))
      .InsertCallback(0.15f, Note("0.15"))
      .AppendCallback(Note("0.2"));
  // Half a second of game time per frame: the whole sequence in one step.
  Time::SetTimeScale(30);
  w.RunFrames(3);
  std::vector<std::string> names;
  for (auto& f : fired) names.push_back(f.first);
  // Callbacks have to come in timeline order even though one step passes them all, and the x of 5
  // shows that the second tween was applied after the first.
  EXPECT_EQ(names, (std::vector<std::string>{"0", "0.1", "0.15", "0.2"}));
  EXPECT_EQ(a.position().x, 5);
}

TEST_F(SequenceTest, ATweenStartsFromWhereTheOneBeforeItEnded) {
  Transform& a = Make("A");
  seq = Tweens::Sequence();
  seq.Append(DOMoveX(a, 2, 0.5f).SetEase(Ease::Linear))
      .Append(DOMoveX(a, 5, 0.5f).SetEase(Ease::Linear))
      .SetLoops(2);
  // At 0.75 the second tween is half done: 2 + 3 * 0.5 = 3.5.
  w.RunFor(0.75);
  EXPECT_NEAR(a.position().x, 3.5f, 0.05f);
  // The second loop starts over from the first tween's start.
  w.RunFor(0.5);
  EXPECT_NEAR(a.position().x, 1, 0.05f);
  w.RunFor(0.5);
  EXPECT_NEAR(a.position().x, 3.5f, 0.05f);
  w.RunFor(0.5);
  EXPECT_EQ(a.position().x, 5);
}

TEST_F(SequenceTest, YoyoLoopsPlayBackwardsAndPassCallbacksBothWays) {
  Transform& a = Make("A");
  seq = Tweens::Sequence();
  seq.Append(DOMoveX(a, 1, 0.25f).SetEase(Ease::Linear))
      .Append(DOMoveY(a, 1, 0.25f).SetEase(Ease::Linear))
      .InsertCallback(0.2f, Note("cb"))
      .SetLoops(2, LoopType::Yoyo);
  // One pass lasts 0.5, so 0.75 is a full pass forward and half a pass back.
  w.RunFor(0.75);
  // Back at sequence time 0.25: the y tween undone, the x tween at its end.
  EXPECT_NEAR(a.position().x, 1, 0.05f);
  EXPECT_NEAR(a.position().y, 0, 0.05f);
  w.RunFor(0.35);
  EXPECT_EQ(a.position(), Vector3(0, 0, 0));
  // The callback at 0.2 is passed once going forward and once on the way back, at 0.8 of running
  // time.
  EXPECT_EQ(fired.size(), 2u);
}

TEST_F(SequenceTest, RestartLoopsRunTheirCallbacksEveryLoop) {
  seq = Tweens::Sequence();
  int count = 0;
  // Three loops of 0.2 end at 0.6, with the callback due at 0.1, 0.3 and 0.5.
  seq.AppendInterval(0.2f).InsertCallback(0.1f, [&] { ++count; }).SetLoops(3);
  w.RunFor(1);
  EXPECT_EQ(count, 3);
}

TEST_F(SequenceTest, KillWithoutCompleteLeavesNestedTweensWhereTheyAre) {
  Transform& a = Make("A");
  seq = Tweens::Sequence();
  bool completed = false;
  Tween inner = DOMoveX(a, 1, 1).SetEase(Ease::Linear);
  seq.Append(inner).AppendCallback([&] { completed = true; });
  w.RunFor(0.5);
  seq.Kill();
  w.RunFor(1);
  EXPECT_NEAR(a.position().x, 0.5f, 0.02f);
  EXPECT_FALSE(completed);
  // The handle of a nested tween goes inactive together with its sequence.
  EXPECT_FALSE(inner.IsActive());
}

TEST_F(SequenceTest, KillWithCompleteRunsTheRestAndEnds) {
  Transform& a = Make("A");
  seq = Tweens::Sequence();
  std::vector<std::string> calls;
  seq.Append(DOMoveX(a, 1, 1))
      .AppendCallback([&] { calls.push_back("callback"); })
      .Append(DOMoveY(a, 2, 1))
      .OnComplete([&] { calls.push_back("complete"); })
      .OnKill([&] { calls.push_back("kill"); });
  w.RunFor(0.2);
  // The y tween has not begun at 0.2, yet completing has to carry it to its end too and run the
  // callback between the two before OnComplete and OnKill.
  seq.Kill(true);
  EXPECT_EQ(a.position(), Vector3(1, 2, 0));
  EXPECT_EQ(calls, (std::vector<std::string>{"callback", "complete", "kill"}));
}

TEST_F(SequenceTest, NestedSequencesPlayAsPartOfTheirParent) {
  Transform& a = Make("A");
  Sequence inner = Tweens::Sequence();
  inner.Append(DOMoveX(a, 1, 0.25f)).Append(DOMoveX(a, 2, 0.25f));
  seq = Tweens::Sequence();
  seq.AppendInterval(0.25f).Append(inner).Append(DOMoveY(a, 1, 0.25f));
  // The nested sequence counts with its whole length: 0.25 + 0.5 + 0.25 = 1.
  EXPECT_NEAR(seq.Duration(), 1, 1e-5f);
  w.RunFor(0.2);
  EXPECT_EQ(a.position().x, 0);
  // Now at 0.8: the nested part ended at 0.75 and only the y tween is still running.
  w.RunFor(0.6);
  EXPECT_EQ(a.position().x, 2);
  w.RunFor(0.3);
  EXPECT_EQ(a.position(), Vector3(2, 1, 0));
}

TEST_F(SequenceTest, JumpScaleAndTurnTogetherThenHide) {
  // A mouse jumping into a hole while its rig shrinks and turns.
  Transform& mouse = Make("Mouse");
  Transform& rig = w.Create("mouse_rig", &mouse.gameObject()).transform();
  seq = Tweens::Sequence();
  int sounds = 0;
  seq.Insert(0, DOJump(mouse, {3, 1, 0}, 2, 1, 1.2f).SetEase(Ease::Linear))
      .Insert(0, DOScale(rig, 0.4f, 1.4f))
      .Insert(0, DOLocalRotate(rig, {5, 180, -80}, 4.4f))
      .InsertCallback(0.03f, [&] { ++sounds; })
      .OnComplete([&] { mouse.gameObject().SetActive(false); });
  // Half of the 1.2 second jump, where the mouse is near the top of its arc.
  w.RunFor(0.6);
  EXPECT_GT(mouse.position().y, 1.5f);
  // The rotation is the longest part, so OnComplete, which hides the mouse, waits until 4.4 and
  // not until the jump has landed.
  w.RunFor(4);
  EXPECT_FALSE(mouse.gameObject().activeSelf());
  EXPECT_EQ(mouse.position(), Vector3(3, 1, 0));
  EXPECT_NEAR(rig.localScale().x, 0.4f, 1e-5f);
  Vector3 e = rig.localEulerAngles();
  Quaternion expected = math::EulerToQuaternion({5, 180, -80});
  // Compared as quaternions because several sets of Euler angles describe one rotation, and by
  // absolute value because q and -q are the same turn.
  EXPECT_NEAR(std::fabs(glm::dot(math::EulerToQuaternion(e), expected)), 1, 1e-5f);
  EXPECT_EQ(sounds, 1);
}

TEST_F(SequenceTest, UnscaledSequenceRunsWhileTheGameIsFrozen) {
  Transform& button = Make("Button");
  bool reset = false;
  Time::SetTimeScale(0);
  seq = Tweens::Sequence();
  seq.Append(DOPunchScale(button, {0.3f, 0.3f, 0.3f}, 0.2f, 10, 1))
      .AppendInterval(2)
      .AppendCallback([&] { reset = true; })
      .SetUpdate(true);
  // The callback is due at 0.2 + 2 = 2.2, between the two checks.
  w.RunFor(2.1);
  EXPECT_FALSE(reset);
  w.RunFor(0.2);
  EXPECT_TRUE(reset);
  EXPECT_EQ(button.localScale(), Vector3(1, 1, 1));
}

TEST_F(SequenceTest, RestartRewindsNestedTweensAndRunsCallbacksAgain) {
  Transform& a = Make("A");
  seq = Tweens::Sequence();
  int count = 0;
  // Without SetAutoKill(false) the finished sequence would be gone before Restart and Rewind could
  // use it.
  seq.Append(DOMoveX(a, 2, 0.5f)).AppendCallback([&] { ++count; }).SetAutoKill(false);
  w.RunFor(0.6);
  EXPECT_EQ(a.position().x, 2);
  EXPECT_TRUE(seq.IsComplete());
  seq.Restart();
  w.RunFrames(1);
  EXPECT_LT(a.position().x, 0.5f);
  w.RunFor(0.6);
  EXPECT_EQ(a.position().x, 2);
  EXPECT_EQ(count, 2);
  // Rewind takes effect at once, without a frame, and leaves the sequence stopped.
  seq.Rewind();
  EXPECT_EQ(a.position().x, 0);
  EXPECT_FALSE(seq.IsPlaying());
}

TEST_F(SequenceTest, AddingToAStartedSequenceIsRefused) {
  Transform& a = Make("A");
  seq = Tweens::Sequence();
  seq.Append(DOMoveX(a, 1, 1));
  w.RunFrames(1);
  Tween late = DOMoveY(a, 1, 1);
  seq.Append(late);
  EXPECT_TRUE(w.Logged("A sequence that has started playing or is nested cannot be changed"));
  // The refused tween must not have lengthened the sequence.
  EXPECT_NEAR(seq.Duration(), 1, 1e-6f);
  // The refused tween plays on its own.
  w.RunFor(1.1);
  EXPECT_EQ(a.position().y, 1);
}

}  // namespace
}  // namespace velbrook::test
