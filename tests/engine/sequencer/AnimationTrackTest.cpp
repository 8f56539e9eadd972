/*
 * Plays small JSON timelines on a director and checks what an animation track does to the object
 * bound to it: curves move the object and its children, clip events call methods by name, and
 * clips can start animator states. The fixture builds a director, gives it the timeline and binds
 * the track named Anim; the tests then run the world to a chosen time and read the transform,
 * probe or animator. Two tests also change the clip or the binding during play.
 */
#include <gtest/gtest.h>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/reflection/Reflection.h"
#include "engine/core/reflection/Registrar.h"
#include "engine/sequencer/AnimationTrack.h"
#include "engine/sequencer/PlayableDirector.h"
#include "engine/sequencer/PlayableGraph.h"
#include "engine/sequencer/TimelineAsset.h"
#include "tests/engine/sequencer/SequencerKit.h"
#include "tests/support/TestWorld.h"

namespace velbrook::test {

// Counts the animation events sent to its object.
class AnimationEventProbe : public Behaviour {
 public:
  std::vector<std::string> heard;
  void Hit(std::string what) { heard.push_back(std::move(what)); }
  // An event carries its method as the string "Hit", so the method has to be registered here under
  // that very name.
  static void Describe(TypeDescriber<AnimationEventProbe>& d) {
    d.Base<Behaviour>().Method("Hit", &AnimationEventProbe::Hit);
  }
};
namespace {
void RegisterAnimationEventProbe(Registrar& r) {
  r.Type<AnimationEventProbe>();
}

class AnimationTrackTest : public ::testing::Test {
 protected:
  // The timeline must hold a track named Anim. It is set before the binding, because the track
  // that serves as key is looked up in the director's own asset.
  PlayableDirector& Director(const std::string& json, Object* bound) {
    auto& director = w.CreateWith<PlayableDirector>("Director");
    director.SetPlayableAsset(TimelineFrom(json));
    director.SetGenericBinding(director.playableAsset()->FindTrack("Anim"), bound);
    return director;
  }
  AnimationPlayableAsset& ClipAsset(PlayableDirector& director, int index = 0) {
    return *director.playableAsset()
                ->FindTrack("Anim")
                ->clips()[index]
                ->GetAsset<AnimationPlayableAsset>();
  }
  // Stops at the first frame at or past t, so the time can overshoot; exact checks therefore work
  // from director.time() rather than from t.
  void RunTo(PlayableDirector& director, double t) {
    w.RunUntil([&] { return director.time() >= t; });
  }

  TestWorld w{TestWorldOptions{.modules = {RegisterAnimationEventProbe}}};
};

// Slopes of 2 make both curves straight lines: half a second into the clip x is 2 * 0.5 = 1 and
// the scale is 1 + 2 * 0.5 = 2.
const char* kSlide = R"({ "duration": 2, "tracks": [ { "type": "AnimationTrack", "name": "Anim",
    "clips": [ { "start": 0.5, "duration": 1, "curves": [
      { "property": "localPosition.x", "curve": [[0, 0, 2, 2], [1, 2, 2, 2]] },
      { "path": "Body", "property": "localScale.y", "curve": [[0, 1, 2, 2], [1, 3, 2, 2]] } ] } ] } ] })";

TEST_F(AnimationTrackTest, InlineCurvesAnimateTheBoundObjectAndItsChildren) {
  GameObject& mouse = w.Create("Mouse");
  GameObject& body = w.Create("Body", &mouse);
  auto& director = Director(kSlide, &mouse);
  director.Play();
  RunTo(director, 0.25);
  EXPECT_EQ(mouse.transform().localPosition().x, 0) << "nothing before the clip";
  RunTo(director, 1.0);
  double local = director.time() - 0.5;
  EXPECT_NEAR(mouse.transform().localPosition().x, 2 * local, 1e-4);
  EXPECT_NEAR(body.transform().localScale().y, 1 + 2 * local, 1e-4);
}

TEST_F(AnimationTrackTest, CurvesReplacedWhilePlayingApplyFromTheNextFrame) {
  GameObject& mouse = w.Create("Mouse");
  w.Create("Body", &mouse);
  auto& director = Director(kSlide, &mouse);
  director.Play();
  RunTo(director, 0.75);
  // As a cutscene does to run a character from where it stands to a target: two keys.
  AnimationClip& clip = ClipAsset(director).EnsureClip();
  // The graph is already running with this clip. One frame on, about 0.27 s into it, x should be
  // near 5 + 2 * 0.27 = 5.54.
  clip.ClearCurves();
  ASSERT_TRUE(clip.SetCurve("", "localPosition.x", AnimationCurve::Linear(0, 5, 1, 7)));
  ASSERT_TRUE(clip.SetCurve("", "localPosition.y", AnimationCurve::Linear(0, -1, 1, -1)));
  w.RunFrames(1);
  double local = director.time() - 0.5;
  EXPECT_NEAR(mouse.transform().localPosition().x, 5 + 2 * local, 1e-4);
  EXPECT_NEAR(mouse.transform().localPosition().y, -1, 1e-6);
  // The clip ended at 1.5 while the timeline lasts until 2, so the pose is read after the clip but
  // before the director stops.
  RunTo(director, 1.75);
  EXPECT_FLOAT_EQ(mouse.transform().localPosition().x, 7)
      << "ends on the clip's last pose, and keeps it";
}

TEST_F(AnimationTrackTest, AnUnboundTrackMovesNothing) {
  GameObject& mouse = w.Create("Mouse");
  w.Create("Body", &mouse);
  auto& director = Director(kSlide, nullptr);
  director.Play();
  RunTo(director, 1.0);
  EXPECT_EQ(mouse.transform().localPosition().x, 0);
  // Binding during play takes effect without a new Play; the clip is then half over, so x is
  // already above 0.
  director.SetGenericBinding(director.playableAsset()->FindTrack("Anim"), &mouse);
  w.RunFrames(1);
  EXPECT_GT(mouse.transform().localPosition().x, 0);
}

TEST_F(AnimationTrackTest, ClipEventsReachTheBoundObjectOncePerPassAtAnySpeed) {
  // At 60 frames a second, speed 25 moves the head about 0.42 s a frame, less than the 0.5 s
  // between the events, so a step can cross the loop's end but passes one event at most.
  for (double speed : {1.0, 25.0}) {
    GameObject& mouse = w.Create("Mouse");
    auto& probe = mouse.AddComponent<AnimationEventProbe>();
    auto& director = Director(R"({ "duration": 1, "tracks": [ { "type": "AnimationTrack",
        "name": "Anim", "clips": [ { "start": 0, "duration": 1 } ] } ] })",
                              &mouse);
    director.extrapolationMode = DirectorWrapMode::Loop;
    AnimationClip& clip = ClipAsset(director).EnsureClip();
    clip.SetLength(1);
    clip.AddEvent({0.2f, "Hit", std::string("early")});
    clip.AddEvent({0.7f, "Hit", std::string("late")});
    director.Play();
    w.RunFrames(1);
    director.SetSpeed(speed);
    // 210 frames at speed 1 and 8 at speed 25 (8.4 cut down), a little over three passes each: at
    // least six events.
    w.RunFrames(static_cast<int>(3.5 * 60 / speed));
    ASSERT_GE(probe.heard.size(), 6u) << "speed " << speed;
    for (size_t i = 0; i < probe.heard.size(); ++i)
      EXPECT_EQ(probe.heard[i], i % 2 == 0 ? "early" : "late") << "speed " << speed;
    Destroy(&director.gameObject());
    Destroy(&mouse);
    w.RunFrames(1);
  }
}

TEST_F(AnimationTrackTest, ClipsPlayAnimatorStatesWhenTheyStart) {
  LoadContext ctx("test controller");
  auto controller = AnimatorController::FromJson(*ParseJson(R"({ "layers": [ { "name": "Base",
      "defaultState": "Idle", "states": [ { "name": "Idle", "length": 1, "loop": true },
      { "name": "Run", "length": 1, "loop": true }, { "name": "Wave", "length": 1 } ] } ] })"),
                                                 ctx);
  ASSERT_EQ(ctx.errorCount(), 0);
  auto& animator = w.CreateWith<Animator>("Mouse");
  animator.SetRuntimeAnimatorController(controller);
  auto& director = Director(R"({ "tracks": [ { "type": "AnimationTrack", "name": "Anim",
      "clips": [ { "start": 0.5, "duration": 0.5, "stateName": "Run" },
                 { "start": 1, "duration": 1, "stateName": "Wave", "crossFade": 0.25 } ] } ] })",
                            &animator);
  director.Play();
  RunTo(director, 0.25);
  EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("Idle"));
  RunTo(director, 0.6);
  EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("Run"));
  // The Wave clip began at 1 and fades for 0.25, so 1.05 falls inside the fade, with Wave still
  // the next state.
  RunTo(director, 1.05);
  EXPECT_TRUE(animator.IsInTransition(0)) << "cross-fades into the next state";
  EXPECT_TRUE(animator.GetNextAnimatorStateInfo(0).IsName("Wave"));
}

}  // namespace
}  // namespace velbrook::test
