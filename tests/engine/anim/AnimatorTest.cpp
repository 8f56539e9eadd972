/*
 * Checks how an Animator plays, blends and layers clips, and how faulty clip and controller data
 * is reported. The playback tests build a controller from inline JSON, give its states clips where
 * they need them, put it on a GameObject and step a TestWorld, then read an AnimProbe field, a
 * transform, the state info or the log. Clips that hold one constant value let the probe's level
 * show directly which states are mixed and in what share. The data tests at the end run no world:
 * they parse bad JSON into a quiet LoadContext and inspect the errors it gathered.
 */
#include "engine/anim/Animator.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/anim/Tweens.h"
#include "engine/core/loop/Clock.h"
#include "engine/core/reflection/Reflection.h"
#include "tests/engine/anim/AnimTestKit.h"
#include "tests/support/TestWorld.h"

namespace velbrook::test {
namespace {

// Two states holding a value still (A at 0, B at 1, C at 2) for telling blends apart.
const char* kThreeStates = R"({
  "layers": [ { "name": "Base", "defaultState": "A",
    "states": [ { "name": "A" }, { "name": "B" }, { "name": "C" } ] } ] })";

// Builds clip JSON with the same value at both ends, so the level is the same at whatever time the
// clip is sampled. The length of one second makes normalized time equal to elapsed seconds, which
// the timing checks below rely on.
std::string Hold(float value) {
  return R"({ "length": 1, "loop": true, "curves": [ { "path": "", "property": "AnimProbe.level",
    "curve": [[0, )" +
         std::to_string(value) + "], [1, " + std::to_string(value) + "]] } ] }";
}

class AnimatorTest : public ::testing::Test {
 protected:
  // Builds the rig under test and points probe at its AnimProbe, so a second call in one test
  // would leave probe on the newer rig. The object's name matters too: UnknownNamesAreReportedOnce
  // looks for "/Rig" in the log.
  Animator& Make(std::shared_ptr<AnimatorController> controller) {
    GameObject& g = w.Create("Rig");
    probe = &g.AddComponent<AnimProbe>();
    Animator& a = g.AddComponent<Animator>();
    a.SetRuntimeAnimatorController(std::move(controller));
    return a;
  }

  // Returns a fresh controller on each call. The values are 0, 1 and 2 so that a fade from A to B
  // reads as its own blend weight, and a fade on towards C can be told from both.
  std::shared_ptr<AnimatorController> ThreeStates() {
    auto c = MakeController(kThreeStates);
    SetClip(*c, 0, "A", MakeClip("holdA", Hold(0)));
    SetClip(*c, 0, "B", MakeClip("holdB", Hold(1)));
    SetClip(*c, 0, "C", MakeClip("holdC", Hold(2)));
    return c;
  }

  TestWorld w{TestWorldOptions{.modules = {RegisterAnimProbes}}};
  AnimProbe* probe = nullptr;
};

TEST_F(AnimatorTest, PlaysFromTheBeginningAndReportsTheState) {
  auto c = MakeController(R"({ "layers": [ { "name": "Base", "defaultState": "Idle", "states": [
      { "name": "Idle", "length": 2 }, { "name": "Close", "tag": "fade" } ] } ] })");
  // No length is given, so it comes from the last key: 0.5 s. The flat tangents at both keys make
  // the curve symmetrical, which puts the scale at 0.5 halfway through, at 0.25 s.
  SetClip(*c, 0, "Close", MakeClip("close", R"({ "curves": [ { "path": "",
      "property": "localScale.x", "curve": [[0, 1, 0, 0], [0.5, 0, 0, 0]] } ] })"));
  Animator& a = Make(c);
  a.Play("Close", 0, 0);
  AnimatorStateInfo info = a.GetCurrentAnimatorStateInfo(0);
  EXPECT_TRUE(info.IsName("Close"));
  EXPECT_TRUE(info.IsName("Base.Close"));
  EXPECT_TRUE(info.IsTag("fade"));
  EXPECT_FALSE(info.IsName("Idle"));
  EXPECT_FLOAT_EQ(info.length, 0.5f);
  w.RunFor(0.25);
  // One frame of 1/60 s is about 0.033 of this half-second clip, so the tolerance allows for being
  // one frame off.
  EXPECT_NEAR(a.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f, 0.04f);
  EXPECT_NEAR(a.transform().localScale().x, 0.5f, 0.05f);
  // This brings the total to 0.75 s, or 1.5 lengths of the clip. The scale must rest exactly on
  // the last key while normalized time passes 1.
  w.RunFor(0.5);
  EXPECT_EQ(a.transform().localScale().x, 0);
  // Past the end of a clip that does not loop, the time keeps counting.
  EXPECT_GT(a.GetCurrentAnimatorStateInfo(0).normalizedTime, 1.4f);
}

TEST_F(AnimatorTest, PlayWithoutATimeLeavesARunningStateAlone) {
  Animator& a = Make(ThreeStates());
  a.Play("B");
  w.RunFor(0.5);
  // Without a start time this is a no-op for the state already playing, so the time stays near
  // 0.5. The call with an explicit 0 restarts it, and the new time can be read before another
  // frame runs.
  a.Play("B");
  EXPECT_NEAR(a.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f, 0.02f);
  a.Play("B", 0, 0);
  EXPECT_EQ(a.GetCurrentAnimatorStateInfo(0).normalizedTime, 0);
}

// One way of starting a fade from A to B, with the time in seconds it should take. The name
// becomes part of the test's name.
struct FadeCase {
  const char* name;
  std::function<void(Animator&)> start;
  float seconds;
};

class CrossFadeTest : public AnimatorTest, public ::testing::WithParamInterface<FadeCase> {};

TEST_P(CrossFadeTest, BlendWeightFollowsTheElapsedTime) {
  const FadeCase& c = GetParam();
  Animator& a = Make(ThreeStates());
  // Lets A write its 0 to the probe first, so the fade starts from a known pose.
  w.RunFrames(1);
  EXPECT_EQ(probe->level, 0);
  c.start(a);
  EXPECT_TRUE(a.IsInTransition(0));
  EXPECT_TRUE(a.GetNextAnimatorStateInfo(0).IsName("B"));
  // Adding a half rounds to the nearest frame. Without it, a product such as 0.2 * 60 landing just
  // under 12 would be cut to 11 and the last frame of the fade would go unchecked.
  int frames = static_cast<int>(c.seconds * 60 + 0.5f);
  for (int f = 1; f <= frames; ++f) {
    w.RunFrames(1);
    // A holds 0 and B holds 1, so the level is the weight of B itself. In the 0.2 s fade, frame 6
    // of 12 should read 0.5.
    float expected = std::min(1.0f, float(f) / 60.0f / c.seconds);
    EXPECT_NEAR(probe->level, expected, 0.01f) << "frame " << f;
  }
  // The loop ends with the weight at 1; one further frame is allowed before the transition has to
  // be reported as over and B as the current state.
  w.RunFrames(1);
  EXPECT_FALSE(a.IsInTransition(0));
  EXPECT_TRUE(a.GetCurrentAnimatorStateInfo(0).IsName("B"));
  EXPECT_EQ(probe->level, 1);
}

// The three calls differ in how they give the duration and the layer but must all fade layer 0 in
// the same way. The last argument names the tests, so the case names must be unique and usable in
// a test name.
INSTANTIATE_TEST_SUITE_P(
    Fades, CrossFadeTest,
    ::testing::Values(
        // Normalised: a fraction of the current state's one-second length.
        FadeCase{"Normalised", [](Animator& a) { a.CrossFade("B", 0.5f, 0); }, 0.5f},
        FadeCase{"FixedTime", [](Animator& a) { a.CrossFadeInFixedTime("B", 0.25f, 0); }, 0.25f},
        FadeCase{"AnyLayer", [](Animator& a) { a.CrossFade("B", 0.2f); }, 0.2f}),
    [](const ::testing::TestParamInfo<FadeCase>& info) { return std::string(info.param.name); });

TEST_F(AnimatorTest, AnInterruptedFadeGoesOnFromWhereItWas) {
  Animator& a = Make(ThreeStates());
  w.RunFrames(1);
  a.CrossFadeInFixedTime("B", 1, 0);
  w.RunFor(0.5);
  float reached = probe->level;
  EXPECT_NEAR(reached, 0.5f, 0.02f);
  // Interrupts the first fade halfway, at a level of about 0.5. The new blend must start from that
  // mixed pose: one frame later the level should be 0.5 + 1.5 / 60 = 0.525, whereas starting from
  // B's own pose would give a jump to about 1.02.
  a.CrossFadeInFixedTime("C", 1, 0);
  w.RunFrames(1);
  // No jump: one frame of the new blend away from the frozen pose.
  EXPECT_NEAR(probe->level, reached + (2 - reached) / 60, 0.01f);
  // Slightly longer than the one-second fade, so C is the current state and the level is exactly
  // its value.
  w.RunFor(1.1);
  EXPECT_EQ(probe->level, 2);
  EXPECT_TRUE(a.GetCurrentAnimatorStateInfo(0).IsName("C"));
}

TEST_F(AnimatorTest, LayersBlendByWeightOverrideAndAdditive) {
  auto c = MakeController(R"({ "layers": [
      { "name": "Base", "defaultState": "Low", "states": [ { "name": "Low" } ] },
      { "name": "Over", "weight": 0.25, "defaultState": "High", "states": [ { "name": "High" } ] },
      { "name": "Add", "blending": "Additive", "weight": 0, "defaultState": "Rise",
        "states": [ { "name": "Rise" } ] } ] })");
  SetClip(*c, 0, "Low", MakeClip("low", Hold(0)));
  SetClip(*c, 1, "High", MakeClip("high", Hold(4)));
  // Adds how far it moves from its first frame: 3 at the clip's end.
  SetClip(*c, 2, "Rise", MakeClip("rise", R"({ "length": 1, "curves": [ { "path": "",
      "property": "AnimProbe.level", "curve": { "keys": [ { "time": 0, "value": 10,
      "interpolation": "Linear" }, { "time": 1, "value": 13 } ] } } ] })"));
  Animator& a = Make(c);
  // Base gives 0 and Over pulls a quarter of the way to 4, which makes 1. The additive layer has
  // weight 0 and must not show. Raising Over to 0.5 then gives 2.
  w.RunFrames(1);
  EXPECT_NEAR(probe->level, 1, 1e-5f);
  a.SetLayerWeight(1, 0.5f);
  EXPECT_EQ(a.GetLayerWeight(1), 0.5f);
  EXPECT_EQ(a.GetLayerWeight(0), 1);
  w.RunFrames(1);
  EXPECT_NEAR(probe->level, 2, 1e-5f);
  a.SetLayerWeight(2, 0.5f);
  // Starts Rise at normalized time 1. The clip does not loop, so it stays at 13, which is 3 above
  // its first key; at weight 0.5 that adds 1.5 to the 2 from the layers below. Using the raw 13
  // instead of the difference would add 6.5.
  a.Play("Rise", 2, 1);
  w.RunFrames(1);
  EXPECT_NEAR(probe->level, 2 + 1.5f, 1e-4f);
}

// Idle can leave by a trigger alone or by two conditions together. The mood starts at 2 while
// Cheer asks for 3, so setting happy is not enough by itself. Jump has no conditions and returns
// through its exit time after one length, 0.5 s. The zero durations make the switches immediate,
// without a blend.
const char* kTriggers = R"({
  "parameters": [ { "name": "jump", "type": "Trigger" }, { "name": "happy", "type": "Bool" },
                  { "name": "mood", "type": "Int", "default": 2 } ],
  "layers": [ { "name": "Base", "defaultState": "Idle", "states": [
    { "name": "Idle", "transitions": [
        { "to": "Jump", "conditions": [ { "parameter": "jump" } ], "duration": 0 },
        { "to": "Cheer", "conditions": [ { "parameter": "happy", "mode": "If" },
                                         { "parameter": "mood", "mode": "Equals", "threshold": 3 } ],
          "duration": 0 } ] },
    { "name": "Jump", "length": 0.5,
      "transitions": [ { "to": "Idle", "exitTime": 1, "duration": 0 } ] },
    { "name": "Cheer", "loop": true } ] } ] })";

TEST_F(AnimatorTest, TriggersAreUsedUpAndExitTimesReturn) {
  Animator& a = Make(MakeController(kTriggers));
  w.RunFrames(1);
  a.SetTrigger("jump");
  w.RunFrames(1);
  EXPECT_TRUE(a.GetCurrentAnimatorStateInfo(0).IsName("Jump"));
  // A trigger is read through GetBool here. Taking the transition must have cleared it, or Idle
  // would go straight back to Jump after the exit time below.
  EXPECT_FALSE(a.GetBool("jump"));
  // Jump lasts 0.5 s, so this leaves about three frames for its exit time to be noticed.
  w.RunFor(0.55);
  EXPECT_TRUE(a.GetCurrentAnimatorStateInfo(0).IsName("Idle"));
  // All conditions must hold.
  a.SetBool("happy", true);
  // Two frames give a wrongly taken transition the chance to show, since mood is still 2.
  w.RunFrames(2);
  EXPECT_TRUE(a.GetCurrentAnimatorStateInfo(0).IsName("Idle"));
  a.SetInteger("mood", 3);
  w.RunFrames(1);
  EXPECT_TRUE(a.GetCurrentAnimatorStateInfo(0).IsName("Cheer"));
}

TEST_F(AnimatorTest, UnknownNamesAreReportedOnce) {
  Animator& a = Make(MakeController(kTriggers));
  a.SetTrigger("nope");
  a.SetTrigger("nope");
  a.Play("Missing");
  // The repeated SetTrigger adds no second line. The two lines naming the rig are therefore one
  // for the parameter and one for the missing state.
  EXPECT_EQ(w.LogCount("parameter \"nope\" does not exist"), 1u);
  EXPECT_EQ(w.LogCount("Animator on \"/Rig\""), 2u);
  EXPECT_TRUE(w.Logged("no state or state machine \"Missing\""));
}

// Notes the hooks it receives.
class Recorder : public StateMachineBehaviour {
 public:
  explicit Recorder(std::vector<std::string>& log) : log_(log) {}
  void OnStateEnter(Animator&, const AnimatorStateInfo& info, int) override {
    log_.push_back(info.IsName("Idle_2") ? "enter Idle_2" : "enter other");
  }
  void OnStateExit(Animator&, const AnimatorStateInfo&, int) override { log_.push_back("exit"); }
  // Sets the parameter that the machine's entry transition tests. The hook has to run before those
  // transitions are evaluated; otherwise IdleIndex would still be 0 and the default Idle_1 would
  // be entered.
  void OnStateMachineEnter(Animator& a, int) override {
    log_.push_back("machine");
    a.SetInteger("IdleIndex", 2);
  }

 private:
  std::vector<std::string>& log_;
};

TEST_F(AnimatorTest, MachineEnterHookDecidesTheEntryState) {
  Animator& a = Make(MakeController(R"({
    "parameters": [ { "name": "IdleIndex", "type": "Int" } ],
    "layers": [ { "name": "Base", "defaultState": "Blank", "states": [ { "name": "Blank" } ],
      "machines": [ { "name": "Idle Handler", "defaultState": "Idle_1",
        "states": [ { "name": "Idle_1", "loop": true }, { "name": "Idle_2", "loop": true } ],
        "entryTransitions": [ { "to": "Idle_2", "conditions": [
          { "parameter": "IdleIndex", "mode": "Equals", "threshold": 2 } ] } ] } ] } ] })"));
  std::vector<std::string> log;
  // One recorder is attached to the machine and to both states, so all their hooks land in a
  // single list and their relative order can be compared.
  auto recorder = std::make_shared<Recorder>(log);
  ASSERT_TRUE(a.AddStateMachineBehaviour(0, "Idle Handler", recorder));
  ASSERT_TRUE(a.AddStateBehaviour(0, "Idle_2", recorder));
  ASSERT_TRUE(a.AddStateBehaviour(0, "Blank", recorder));
  w.RunFrames(1);
  // Play enters the state at once: the checks that follow run no frame. Machine entry comes first
  // in the log because it decides the target, then Blank is left and Idle_2 entered.
  a.Play("Idle Handler", 0);
  EXPECT_TRUE(a.GetCurrentAnimatorStateInfo(0).IsName("Idle_2"));
  // Blank's own entry came before the recorder was added.
  EXPECT_EQ(log, (std::vector<std::string>{"machine", "exit", "enter Idle_2"}));
}

// Picks the idle to play when its state machine is entered, like a random idle chooser would.
class ChooseIdle : public StateMachineBehaviour {
 public:
  std::string parameterName;
  int index = 0;
  // Writes the current index and only then raises it, so the count of entries is kept in this
  // object. Two animators sharing one object would disturb each other's choice.
  void OnStateMachineEnter(Animator& a, int) override { a.SetInteger(parameterName, index++); }
  // The names given here are the keys that the behaviour's entry in the controller JSON uses to
  // fill the fields.
  static void Describe(TypeDescriber<ChooseIdle>& d) {
    d.Field("parameterName", &ChooseIdle::parameterName).Field("index", &ChooseIdle::index);
  }
};

TEST_F(AnimatorTest, BehavioursNamedInDataAreMadeForEachAnimator) {
  // Comes before the controller is built, so that the type name "ChooseIdle" in its data can be
  // resolved.
  StateMachineBehaviours::Register<ChooseIdle>();
  const char* json = R"({
    "parameters": [ { "name": "IdleIndex", "type": "Int" } ],
    "layers": [ { "name": "Base", "defaultState": "Blank", "states": [ { "name": "Blank" } ],
      "machines": [ { "name": "Idle Handler",
        "behaviours": [ { "type": "ChooseIdle", "parameterName": "IdleIndex", "index": 1 } ],
        "states": [ { "name": "Idle_1" }, { "name": "Idle_2" } ],
        "entryTransitions": [ { "to": "Idle_2", "conditions": [
          { "parameter": "IdleIndex", "mode": "Equals", "threshold": 2 } ] } ] } ] } ] })";
  auto controller = MakeController(json);
  Animator& first = Make(controller);
  Animator& second = w.Create("Other").AddComponent<Animator>();
  second.SetRuntimeAnimatorController(controller);
  first.Play("Idle Handler");
  EXPECT_TRUE(first.GetCurrentAnimatorStateInfo(0).IsName("Idle_1"));
  // Leaves the machine so that the next Play enters it again and runs the hook a second time. The
  // first entry wrote 1, which matches no entry transition and falls back to Idle_1; this one
  // writes 2 and selects Idle_2.
  first.Play("Blank");
  first.Play("Idle Handler");
  EXPECT_TRUE(first.GetCurrentAnimatorStateInfo(0).IsName("Idle_2"));
  // The other animator's copy starts from the data's value.
  second.Play("Idle Handler");
  EXPECT_EQ(second.GetInteger("IdleIndex"), 1);
  EXPECT_TRUE(second.GetCurrentAnimatorStateInfo(0).IsName("Idle_1"));
}

TEST_F(AnimatorTest, DisablingStopsAndEnablingStartsOver) {
  Animator& a = Make(ThreeStates());
  a.Play("C");
  w.RunFrames(1);
  EXPECT_EQ(probe->level, 2);
  a.SetEnabled(false);
  // A value that none of the three clips holds: if it survives three frames, the disabled animator
  // wrote nothing. After enabling, the default state A plays again, not C, which was playing
  // before.
  probe->level = 7;
  w.RunFrames(3);
  EXPECT_EQ(probe->level, 7);
  a.SetEnabled(true);
  w.RunFrames(1);
  EXPECT_TRUE(a.GetCurrentAnimatorStateInfo(0).IsName("A"));
  EXPECT_EQ(probe->level, 0);
}

TEST_F(AnimatorTest, AnimatorWinsOverATweenOfTheSameProperty) {
  Animator& a = Make(ThreeStates());
  a.Play("B");
  // The tween would have moved the level well towards 50 by half time. Reading exactly 1 shows
  // that the animator's write is the one left standing at the end of a frame.
  Tweens::To([&] { return probe->level; }, [&](float v) { probe->level = v; }, 50, 1);
  w.RunFor(0.5);
  EXPECT_EQ(probe->level, 1);
}

// One animated property: the path serves both as the clip's target and for finding the object to
// read. Values are floats throughout, so flags are compared as 0 or 1 and the integer field is
// converted.
struct PropertyCase {
  const char* name;
  const char* path;
  const char* property;
  float value;
  std::function<float(GameObject& child)> read;
};

class ClipPropertyTest : public ::testing::TestWithParam<PropertyCase> {};

TEST_P(ClipPropertyTest, ClipWritesThePropertyByPath) {
  const PropertyCase& c = GetParam();
  TestWorld w{TestWorldOptions{.modules = {RegisterAnimProbes}}};
  GameObject& root = w.Create("Root");
  GameObject& arm = w.Create("Arm", &root);
  GameObject& hand = w.Create("Hand", &arm);
  // Only Hand carries a probe, so the cases that read an AnimProbe field must use the path
  // "Arm/Hand".
  hand.AddComponent<AnimProbe>();
  auto controller =
      MakeController(R"({ "layers": [ { "name": "Base", "states": [ { "name": "S" } ] } ] })");
  std::string v = std::to_string(c.value);
  // The curve has a single key at time 0, so it holds one value and a single frame is enough to
  // see it applied.
  SetClip(*controller, 0, "S",
          MakeClip("prop", std::string(R"({ "curves": [ { "path": ")") + c.path +
                               R"(", "property": ")" + c.property + R"(", "curve": [[0, )" + v +
                               "]] } ] }"));
  root.AddComponent<Animator>().SetRuntimeAnimatorController(controller);
  w.RunFrames(1);
  GameObject& target = root.transform().Find(c.path)->gameObject();
  EXPECT_NEAR(c.read(target), c.value, 1e-4f);
}

// The colour cases cover both spellings of a property: "color.a" without a component type and
// "AnimProbe.color.g" with one.
INSTANTIATE_TEST_SUITE_P(
    Properties, ClipPropertyTest,
    ::testing::Values(
        PropertyCase{"LocalPositionX", "Arm", "localPosition.x", 2.5f,
                     [](GameObject& g) { return g.transform().localPosition().x; }},
        PropertyCase{"LocalScaleY", "Arm/Hand", "localScale.y", 0.4f,
                     [](GameObject& g) { return g.transform().localScale().y; }},
        PropertyCase{"LocalEulerZ", "Arm", "localEulerAngles.z", 45,
                     [](GameObject& g) { return g.transform().localEulerAngles().z; }},
        PropertyCase{"ActiveOff", "Arm/Hand", "active", 0,
                     [](GameObject& g) { return g.activeSelf() ? 1.0f : 0.0f; }},
        PropertyCase{"ColourAlpha", "Arm/Hand", "color.a", 0.3f,
                     [](GameObject& g) { return g.GetComponent<AnimProbe>()->color.a; }},
        PropertyCase{"ColourOfAKind", "Arm/Hand", "AnimProbe.color.g", 0.6f,
                     [](GameObject& g) { return g.GetComponent<AnimProbe>()->color.g; }},
        PropertyCase{"Alpha", "Arm/Hand", "alpha", 0.2f,
                     [](GameObject& g) { return g.GetComponent<AnimProbe>()->alpha; }},
        PropertyCase{"FloatField", "Arm/Hand", "AnimProbe.level", 3.5f,
                     [](GameObject& g) { return g.GetComponent<AnimProbe>()->level; }},
        PropertyCase{"IntField", "Arm/Hand", "AnimProbe.steps", 3,
                     [](GameObject& g) { return float(g.GetComponent<AnimProbe>()->steps); }},
        PropertyCase{
            "EnabledFlag", "Arm/Hand", "AnimProbe.enabled", 0,
            [](GameObject& g) { return g.GetComponent<AnimProbe>()->enabled() ? 1.0f : 0.0f; }}),
    [](const ::testing::TestParamInfo<PropertyCase>& info) {
      return std::string(info.param.name);
    });

TEST(ClipDataTest, BadPropertiesAreErrorsNamingTheField) {
  LoadContext ctx("content/animation/bad.clip.json");
  auto data = ParseJson(R"({ "curves": [
      { "path": "", "property": "localScale.w", "curve": [[0, 1]] },
      { "path": "", "property": "Nowhere.level", "curve": [[0, 1]] },
      { "path": "", "property": "AnimProbe.calls", "curve": [[0, 1]] },
      { "path": "", "property": "AnimProbe.level", "curve": [] } ],
    "events": [ { "time": 1 } ], "speed": 2 })");
  ctx.quiet = true;
  auto clip = AnimationClip::FromJson(*data, ctx);
  // One error is expected for each of the four curves, one for the event without a function and
  // one for the "speed" field. Loading carries on past each of them, and none of the curves is
  // kept.
  EXPECT_EQ(ctx.errorCount(), 6);
  EXPECT_TRUE(clip->curves().empty());
  ASSERT_GE(ctx.errors().size(), 1u);
  EXPECT_NE(ctx.errors()[0].find("curves[0].property"), std::string::npos) << ctx.errors()[0];
}

TEST(ClipDataTest, EntriesThatDoNotFitAreErrorsNamingTheField) {
  struct Case {
    const char* clip;
    const char* error;
  };
  const Case cases[] = {
      {R"({ "events": [ { "time": 0, "function": "Count", "arg": 3000000000 } ] })",
       "bad.clip.json: events[0].arg: 3000000000 is out of range (-2147483648 to 2147483647)"},
      {R"({ "events": [ { "time": 0, "function": "Scale", "arg": -1e40 } ] })",
       "bad.clip.json: events[0].arg: -1e+40 is out of range"},
      {R"({ "curves": [ { "property": "AnimProbe.level", "keys": [[0, 1]], "curve": [[0, 1]] } ] })",
       "bad.clip.json: curves[0].keys: a curve has no field \"keys\""},
  };
  // No TestWorld registers the probe types here. AnimProbe.level in the last case has to resolve,
  // or a second error would break the count of one.
  Registrar probes;
  RegisterAnimProbes(probes);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.clip);
    LoadContext ctx("bad.clip.json");
    ctx.quiet = true;
    AnimationClip::FromJson(*ParseJson(c.clip), ctx);
    ASSERT_EQ(ctx.errors().size(), 1u);
    // Searching backwards from position 0 matches only at the start, so this is a prefix test. The
    // second case relies on it by leaving out whatever follows "out of range".
    EXPECT_EQ(ctx.errors()[0].rfind(c.error, 0), 0u) << ctx.errors()[0];
  }
}

TEST(ControllerDataTest, BrokenTransitionsAndParametersAreErrors) {
  LoadContext ctx("content/animation/bad.controller.json");
  ctx.quiet = true;
  // Each mistake is kept apart from the others: "go" is declared twice, one transition has a
  // missing target, one has nothing to set it off, one uses an undeclared parameter, and the
  // default state does not exist.
  auto data = ParseJson(R"({ "parameters": [ { "name": "go", "type": "Trigger" },
      { "name": "go", "type": "Bool" } ],
    "layers": [ { "name": "Base", "defaultState": "Nope", "states": [
      { "name": "A", "transitions": [ { "to": "Ghost", "conditions": [ { "parameter": "go" } ] },
                                      { "to": "A" },
                                      { "to": "A", "conditions": [ { "parameter": "speed",
                                        "mode": "Greater" } ] } ] } ] } ] })");
  AnimatorController::FromJson(*data, ctx);
  std::string all;
  // Joining the messages makes the checks independent of their order and lets a failure print the
  // whole list.
  for (const std::string& e : ctx.errors()) all += e + "\n";
  EXPECT_NE(all.find("declared twice"), std::string::npos) << all;
  EXPECT_NE(all.find("goes to \"Ghost\""), std::string::npos) << all;
  EXPECT_NE(all.find("neither conditions nor an exit time"), std::string::npos) << all;
  EXPECT_NE(all.find("\"speed\" is not declared"), std::string::npos) << all;
  EXPECT_NE(all.find("default state \"Nope\""), std::string::npos) << all;
}

}  // namespace
}  // namespace velbrook::test
