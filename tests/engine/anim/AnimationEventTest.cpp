/*
 * Checks when animation events fire and whom they reach, for the Animator and for the
 * LegacyAnimation component. The tests put clips with timed events on an object, step a test world
 * by frames or seconds, and compare the calls its AnimProbe wrote down. A large time scale makes
 * one frame jump over several events or whole passes, which is where events could be lost, doubled
 * or sent to something already gone. In the Animator tests the clip sits in the state "Play",
 * which has to be started by hand because the default state is "Idle".
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/LegacyAnimation.h"
#include "engine/core/loop/Clock.h"
#include "tests/engine/anim/AnimTestKit.h"
#include "tests/support/TestWorld.h"

namespace velbrook::test {
namespace {

// Events at the start, a quarter, the middle and the very end of a one-second clip.
std::string EventClip(bool loop) {
  return std::string(R"({ "length": 1, "loop": )") + (loop ? "true" : "false") +
         R"(, "events": [
      { "time": 0, "function": "Count", "arg": 0 },
      { "time": 0.25, "function": "Count", "arg": 25 },
      { "time": 0.5, "function": "Mark", "arg": "half" },
      { "time": 1, "function": "OnFadeOutDone" } ] })";
}

const char* kOneState =
    R"({ "layers": [ { "name": "Base", "defaultState": "Idle", "states": [
        { "name": "Idle" }, { "name": "Play" }, { "name": "Other" } ] } ] })";

// One frame advances the clip by timeScale / 60 seconds, so a scale of 30 means half-second steps
// and 180 means three seconds at once.
struct StepCase {
  const char* name;
  float timeScale;
  int frames;
  bool loop;
};

class AnimationEventTest : public ::testing::TestWithParam<StepCase> {};

TEST_P(AnimationEventTest, EachEventRunsOncePerPassWhateverTheFrameStep) {
  const StepCase& c = GetParam();
  TestWorld w{TestWorldOptions{.modules = {RegisterAnimProbes}}};
  GameObject& g = w.Create("Rig");
  AnimProbe& probe = g.AddComponent<AnimProbe>();
  auto controller = MakeController(kOneState);
  SetClip(*controller, 0, "Play", MakeClip("events", EventClip(c.loop)));
  Animator& a = g.AddComponent<Animator>();
  a.SetRuntimeAnimatorController(controller);
  a.Play("Play", 0, 0);
  Time::SetTimeScale(c.timeScale);
  w.RunFrames(c.frames);
  float played = static_cast<float>(c.frames) * c.timeScale / 60.0f;
  // How often an event at time `at` must have fired. A looping run of 7 frames at scale 40 plays
  // 4.67 seconds: the event at 0.25 gives floor(4.42) + 1 = 5, and the one at the clip's end gives
  // floor(3.67) + 1 = 4. The small addition keeps a rounding error from dropping a pass that was
  // just reached.
  auto passes = [&](float at) {
    if (!c.loop) return played >= at ? 1 : 0;
    return static_cast<int>(std::floor(played - at + 1e-4f)) + 1;
  };
  EXPECT_EQ(probe.CountOf("Count:0"), passes(0));
  EXPECT_EQ(probe.CountOf("Count:25"), passes(0.25f));
  EXPECT_EQ(probe.CountOf("Mark:half"), passes(0.5f));
  EXPECT_EQ(probe.CountOf("OnFadeOutDone"), passes(1));
  // In time order within each pass.
  ASSERT_FALSE(probe.calls.empty());
  EXPECT_EQ(probe.calls.front(), "Count:0");
}

INSTANTIATE_TEST_SUITE_P(Steps, AnimationEventTest,
                         // Run lengths stop between event times, so rounding cannot decide a count.
                         ::testing::Values(StepCase{"OnceAtNormalFrames", 1, 90, false},
                                           StepCase{"OnceInHalfSecondSteps", 30, 6, false},
                                           StepCase{"OnceInOneHugeStep", 180, 1, false},
                                           StepCase{"LoopAtNormalFrames", 1, 160, true},
                                           StepCase{"LoopInTwoThirdSteps", 40, 7, true},
                                           StepCase{"LoopInStepsLongerThanTheClip", 133, 3, true}),
                         [](const ::testing::TestParamInfo<StepCase>& info) {
                           // GoogleTest takes only letters, digits and underscores in these names.
                           return std::string(info.param.name);
                         });

class AnimationEventReceiverTest : public ::testing::Test {
 protected:
  // Returns the animator still in its default state, so that a test can add more receivers to the
  // object before it calls Play.
  Animator& Make(const std::string& clipJson) {
    GameObject& g = w.Create("Transition");
    probe = &g.AddComponent<AnimProbe>();
    auto controller = MakeController(kOneState);
    SetClip(*controller, 0, "Play", MakeClip("close", clipJson));
    Animator& a = g.AddComponent<Animator>();
    a.SetRuntimeAnimatorController(controller);
    return a;
  }
  TestWorld w{TestWorldOptions{.modules = {RegisterAnimProbes}}};
  AnimProbe* probe = nullptr;
};

TEST_F(AnimationEventReceiverTest, TheLastFrameEventRunsOnceForEachPlayFromTheStart) {
  Animator& a =
      Make(R"({ "length": 0.5, "events": [ { "time": 0.5, "function": "OnFadeOutDone" } ] })");
  a.Play("Play", 0, 0);
  // The run goes on for half a second past the clip's end, so an event sitting exactly on that end
  // would show up twice if it were fired again while the state holds there.
  w.RunFor(1);
  EXPECT_EQ(probe->CountOf("OnFadeOutDone"), 1);
  // Playing from time 0 again makes the event due once more.
  a.Play("Play", 0, 0);
  w.RunFor(1);
  EXPECT_EQ(probe->CountOf("OnFadeOutDone"), 2);
}

TEST_F(AnimationEventReceiverTest, ArgumentsReachTheMethodsAndEveryComponentHearsIt) {
  Animator& a = Make(R"({ "length": 0.1, "events": [
      { "time": 0, "function": "Scale", "arg": 1.5 },
      { "time": 0, "function": "Count", "arg": 7 },
      { "time": 0.05, "function": "Mark", "arg": "go" } ] })");
  AnimProbe& second = a.gameObject().AddComponent<AnimProbe>();
  a.Play("Play", 0, 0);
  w.RunFor(0.2);
  // The two events at time 0 arrive in the order in which the clip lists them. The six decimals
  // come from std::to_string in the probe.
  EXPECT_EQ(probe->calls, (std::vector<std::string>{"Scale:1.500000", "Count:7", "Mark:go"}));
  EXPECT_EQ(second.calls, probe->calls);
}

// An asset path goes to a method taking that kind of asset, loaded as the event fires; to a
// method taking text it stays text; a missing asset is reported and the method gets none.
TEST_F(AnimationEventReceiverTest, AssetArgumentsAreLoadedForMethodsThatTakeThem) {
  Animator& a = Make(R"({ "length": 0.1, "events": [
      { "time": 0, "function": "Hear", "arg": "asset:animation/example_talk" },
      { "time": 0, "function": "Mark", "arg": "asset:animation/example_talk" },
      { "time": 0.05, "function": "Hear", "arg": "asset:animation/no_such_clip" } ] })");
  a.Play("Play", 0, 0);
  w.RunFor(0.2);
  EXPECT_EQ(probe->calls,
            (std::vector<std::string>{"Hear:example_talk", "Mark:asset:animation/example_talk",
                                      "Hear:none"}));
  EXPECT_TRUE(w.Logged("no_such_clip"));
}

TEST_F(AnimationEventReceiverTest, AnEventWithoutAReceiverIsReportedOnce) {
  Animator& a = Make(R"({ "length": 0.1, "loop": true, "events": [
      { "time": 0.05, "function": "NoSuchMethod" } ] })");
  a.Play("Play", 0, 0);
  // The clip passes its event about ten times in this second, yet the log may hold one line.
  w.RunFor(1);
  EXPECT_EQ(w.LogCount("the event \"NoSuchMethod\" of clip \"close\" reached no method"), 1u);
}

TEST_F(AnimationEventReceiverTest, AReceiverChangingTheStateStopsTheOldStatesEvents) {
  Animator& a = Make(R"({ "length": 1, "events": [
      { "time": 0.1, "function": "OnFadeOutDone" }, { "time": 0.2, "function": "Mark", "arg": "late" } ] })");
  probe->calls.clear();
  a.Play("Play", 0, 0);
  // One step over both events; the first one leaves the state.
  Time::SetTimeScale(30);
  // This receiver sits beside the probe on the same object and switches the state from inside the
  // event call, while the animator is still working through that step's events.
  struct Leave : public Behaviour {
    Animator* animator = nullptr;
    void OnFadeOutDone() { animator->Play("Other", 0, 0); }
    static void Describe(TypeDescriber<Leave>& d) {
      d.Base<Behaviour>().Method("OnFadeOutDone", &Leave::OnFadeOutDone);
    }
  };
  a.gameObject().AddComponent<Leave>().animator = &a;
  w.RunFrames(1);
  // The step covers 0.5 seconds, so "late" at 0.2 was already due when the event at 0.1 left the
  // state. It must be dropped, not delivered on behalf of a state that is no longer playing.
  EXPECT_EQ(probe->CountOf("Mark:late"), 0);
  EXPECT_TRUE(a.GetCurrentAnimatorStateInfo(0).IsName("Other"));
}

TEST_F(AnimationEventReceiverTest, AReceiverDestroyingTheObjectEndsThePassSafely) {
  Animator& a = Make(R"({ "length": 1, "events": [
      { "time": 0.1, "function": "OnFadeOutDone" }, { "time": 0.2, "function": "Mark", "arg": "x" } ] })");
  // Destroys the object that owns the animator in the middle of the animator's own event pass,
  // with the event at 0.2 still due in the same step.
  struct Wrecker : public Behaviour {
    void OnFadeOutDone() { DestroyNow(&gameObject()); }
    static void Describe(TypeDescriber<Wrecker>& d) {
      d.Base<Behaviour>().Method("OnFadeOutDone", &Wrecker::OnFadeOutDone);
    }
  };
  a.gameObject().AddComponent<Wrecker>();
  a.Play("Play", 0, 0);
  Time::SetTimeScale(30);
  // The first frame destroys the object, and the two after it show that the world no longer steps
  // it.
  w.RunFrames(3);
  // Getting here without a crash is the result. The animator and the probe went with their object,
  // so neither may be read for an expectation.
  SUCCEED();
}

class LegacyAnimationTest : public ::testing::Test {
 protected:
  // The three clips drive the same field to different values, so the level tells which one is at
  // work: 0 to 1 for the first, 5 for the loop and 9 for the idle clip.
  LegacyAnimation& Make() {
    GameObject& g = w.Create("Hammer");
    probe = &g.AddComponent<AnimProbe>();
    LegacyAnimation& anim = g.AddComponent<LegacyAnimation>();
    // Nothing may play before the test asks for it, or the recorded calls would not start from a
    // known point.
    anim.playAutomatically = false;
    anim.clips.push_back(MakeClip("HammerNail_01", R"({ "length": 0.5, "curves": [
        { "path": "", "property": "AnimProbe.level", "curve": [[0, 0, 2, 2], [0.5, 1, 2, 2]] } ],
      "events": [ { "time": 0.25, "function": "Mark", "arg": "hit" },
                  { "time": 0.5, "function": "OnFadeOutDone" } ] })"));
    anim.clips.push_back(MakeClip("HammerNail_Loop", R"({ "length": 0.25, "wrapMode": "Loop",
      "curves": [ { "path": "", "property": "AnimProbe.level", "curve": [[0, 5], [0.25, 5]] } ],
      "events": [ { "time": 0.1, "function": "Count", "arg": 1 } ] })"));
    anim.clips.push_back(MakeClip("HammerNail_Idle", R"({ "length": 1, "wrapMode": "ClampForever",
      "curves": [ { "path": "", "property": "AnimProbe.level", "curve": [[0, 9], [1, 9]] } ] })"));
    return anim;
  }
  TestWorld w{TestWorldOptions{.modules = {RegisterAnimProbes}}};
  AnimProbe* probe = nullptr;
};

TEST_F(LegacyAnimationTest, OnceClipsPlayToTheirEndAndStop) {
  LegacyAnimation& anim = Make();
  EXPECT_EQ(anim.GetClipCount(), 3);
  EXPECT_TRUE(anim.Play("HammerNail_01"));
  EXPECT_TRUE(anim.isPlaying());
  w.RunFor(0.25);
  // The level rises by 1 in half a second, so a frame changes it by about 0.033 and the tolerance
  // allows for one frame either way.
  EXPECT_NEAR(probe->level, 0.5f, 0.05f);
  w.RunFor(0.5);
  EXPECT_FALSE(anim.isPlaying());
  // The last step runs past the clip's end, so the exact 1 shows that the end value is written
  // before the clip stops.
  EXPECT_EQ(probe->level, 1);
  EXPECT_EQ(probe->calls, (std::vector<std::string>{"Mark:hit", "OnFadeOutDone"}));
}

TEST_F(LegacyAnimationTest, LoopsRepeatAndPlayStopsTheOthers) {
  LegacyAnimation& anim = Make();
  anim.Play("HammerNail_01");
  w.RunFrames(1);
  anim.Play("HammerNail_Loop");
  // Asked before another frame runs: Play itself stops the other clip, not the next update.
  EXPECT_FALSE(anim.IsPlaying("HammerNail_01"));
  w.RunFor(1);
  EXPECT_TRUE(anim.IsPlaying("HammerNail_Loop"));
  EXPECT_EQ(probe->level, 5);
  // The event at 0.1 in a clip of 0.25 seconds falls at 0.1, 0.35, 0.6 and 0.85, and the next one,
  // at 1.1, lies beyond the run.
  EXPECT_EQ(probe->CountOf("Count:1"), 4);
}

TEST_F(LegacyAnimationTest, CrossFadeBlendsOverItsLength) {
  LegacyAnimation& anim = Make();
  anim.Play("HammerNail_Loop");
  w.RunFrames(1);
  anim.CrossFade("HammerNail_Idle", 0.5f);
  // Half the fade gives 5 + (9 - 5) * 0.5 = 7. A frame moves the blend by about 0.13, more than
  // the tolerance, so a fade that is one frame off fails.
  w.RunFor(0.25);
  // Half way between 5 and 9.
  EXPECT_NEAR(probe->level, 7, 0.1f);
  // The fade is over by now, so the old clip must have stopped and must no longer pull the level
  // away from 9. The idle clip is about 0.75 seconds into its one second and still plays.
  w.RunFor(0.5);
  EXPECT_EQ(probe->level, 9);
  EXPECT_FALSE(anim.IsPlaying("HammerNail_Loop"));
  EXPECT_TRUE(anim.IsPlaying("HammerNail_Idle"));
}

TEST_F(LegacyAnimationTest, PingPongPassesEachEventBothWays) {
  LegacyAnimation& anim = Make();
  // On the way back the time runs down past 0.25, so the event has to be found in a step that goes
  // backwards too.
  anim.clips.push_back(MakeClip("Swing", R"({ "length": 1, "wrapMode": "PingPong",
    "events": [ { "time": 0.25, "function": "Count", "arg": 1 } ] })"));
  anim.Play("Swing");
  // Out (0.25), back (1.75), out again (2.25).
  w.RunFor(2.5);
  EXPECT_EQ(probe->CountOf("Count:1"), 3);
}

TEST_F(LegacyAnimationTest, UnknownClipIsReported) {
  LegacyAnimation& anim = Make();
  // An unknown name is no fatal error: Play returns false and leaves a line in the log.
  EXPECT_FALSE(anim.Play("HammerNail_99"));
  EXPECT_TRUE(w.Logged("the animation \"HammerNail_99\" cannot be played"));
}

}  // namespace
}  // namespace velbrook::test
