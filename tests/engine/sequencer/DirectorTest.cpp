/*
 * Drives a playable director through playing, pausing, stopping, looping, holding and rebuilding,
 * and checks the order of the calls its graph makes. Tests build timelines from JSON, mostly with
 * recording tracks, whose clips and mixer write to a shared journal; Story turns that journal into
 * lines such as "play X" for the kinds of call asked for. Journal entries also keep root time,
 * local time and bound target, which the tests read where order is not enough. Two further track
 * kinds, defined and registered here, act while the graph is built or evaluated.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/object/GameObject.h"
#include "engine/sequencer/PlayableDirector.h"
#include "engine/sequencer/PlayableGraph.h"
#include "engine/sequencer/TimelineAsset.h"
#include "engine/sequencer/TrackRegistry.h"
#include "tests/engine/sequencer/SequencerKit.h"
#include "tests/support/TestWorld.h"

namespace velbrook::test {
namespace {

using Lines = std::vector<std::string>;

class DirectorTest : public ::testing::Test {
 protected:
  // The journal is shared between tests, so entries from an earlier one would end up in this one's
  // story.
  void SetUp() override { Journal().clear(); }

  PlayableDirector& Director(std::shared_ptr<TimelineAsset> timeline,
                             DirectorWrapMode wrap = DirectorWrapMode::None) {
    auto& director = w.CreateWith<PlayableDirector>("Director");
    director.extrapolationMode = wrap;
    director.SetPlayableAsset(std::move(timeline));
    return director;
  }

  // Declared before the world, so listeners that run while it shuts down still find them.
  int stops = 0;
  Lines events;
  TestWorld w{TestWorldOptions{.modules = {RegisterSequencerProbes}}};
};

// Recording tracks "A" and, when it has clips, "B", with the clips given.
std::shared_ptr<TimelineAsset> Recording(const std::string& clipsA, const std::string& clipsB = "",
                                         double duration = -1) {
  // A negative duration leaves the key out, and the timeline then lasts until its last clip ends:
  // one clip from 0 to 0.5 gives a length of 0.5.
  std::string head = duration >= 0 ? "\"duration\": " + std::to_string(duration) + ", " : "";
  std::string trackB =
      clipsB.empty() ? ""
                     : R"(, { "type": "RecordingTrack", "name": "B", "clips": [)" + clipsB + "] }";
  return TimelineFrom("{" + head + R"("tracks": [
      { "type": "RecordingTrack", "name": "A", "clips": [)" +
                      clipsA + "] }" + trackB + "] }");
}

// The label goes in unescaped, so it must hold no quotes or backslashes. Numbers are written with
// six decimals: 0.42 becomes 0.420000.
std::string Clip(const std::string& label, double start, double duration) {
  return "{ \"label\": \"" + label + "\", \"start\": " + std::to_string(start) +
         ", \"duration\": " + std::to_string(duration) + " }";
}

TEST_F(DirectorTest, OneClipPlaysFramesPausesAndStopsInOrder) {
  auto& director = Director(Recording(Clip("X", 0.5, 0.5), "", 1.5));
  director.Play();
  w.RunFor(2);
  EXPECT_EQ(director.state(), DirectorState::Stopped);
  // The clip gets some thirty frames in its half second, yet one line stands for them: Story folds
  // repeats that follow one another.
  EXPECT_EQ(Story({"graph start", "play", "frame", "pause", "graph stop"}),
            (Lines{"graph start X", "play X", "frame X", "pause X", "graph stop X"}));
  for (const Call& c : Journal()) {
    if (c.what != "frame") continue;
    // A clip covers its start but not its end, and its own time counts from its start.
    EXPECT_GE(c.rootTime, 0.5);
    EXPECT_LT(c.rootTime, 1.0);
    EXPECT_NEAR(c.localTime, c.rootTime - 0.5, 1e-9);
  }
  auto pause = std::find_if(Journal().begin(), Journal().end(),
                            [](const Call& c) { return c.what == "pause"; });
  ASSERT_NE(pause, Journal().end());
  EXPECT_GE(pause->rootTime, 1.0) << "paused in the first evaluation past its end";
  EXPECT_EQ(pause->effectivePlayState, PlayState::Playing) << "ended, not paused by the director";
}

TEST_F(DirectorTest, ClipsBackToBackPauseTheFirstBeforePlayingTheNext) {
  auto& director = Director(Recording(Clip("X", 0, 0.5) + "," + Clip("Y", 0.5, 0.5)));
  director.Play();
  w.RunFor(1.5);
  EXPECT_EQ(Story({"play", "frame", "pause"}),
            (Lines{"play X", "frame X", "pause X", "play Y", "frame Y", "pause Y"}));
  // The hand-over happens within one evaluation.
  auto pauseX = std::find_if(Journal().begin(), Journal().end(),
                             [](const Call& c) { return c.what == "pause" && c.label == "X"; });
  auto playY = std::find_if(Journal().begin(), Journal().end(),
                            [](const Call& c) { return c.what == "play" && c.label == "Y"; });
  ASSERT_TRUE(pauseX != Journal().end() && playY != Journal().end());
  EXPECT_EQ(pauseX->rootTime, playY->rootTime);
}

TEST_F(DirectorTest, MixerRunsBeforeTheClipsOfItsTrack) {
  auto& director = Director(Recording(Clip("X", 0, 1)));
  director.Play();
  w.RunFrames(3);
  EXPECT_EQ(Story({"play", "mix", "frame"}),
            (Lines{"play X", "mix A", "frame X", "mix A", "frame X", "mix A", "frame X"}));
}

TEST_F(DirectorTest, ClipJumpedOverAtSpeedTenIsNeverPlayedButItsMixerSeesIt) {
  // At speed 10 a frame moves the head 1/6 s: from about 0.333 straight to about 0.5.
  auto& director = Director(Recording(Clip("Before", 0, 0.4) + "," + Clip("Short", 0.42, 0.05) +
                                      "," + Clip("After", 0.5, 0.5)));
  director.Play();
  // The first frame after Play shows time 0; from there speed 10 steps through about 0.167, 0.333,
  // 0.5 and so on, passing over Short (0.42 to 0.47).
  w.RunFrames(1);
  director.SetSpeed(10);
  EXPECT_EQ(director.GetSpeed(), 10);
  // Ten frames would cover 1.67 s, beyond the end at 1, which is why After is paused too.
  w.RunFrames(10);
  EXPECT_EQ(Story({"play", "pause", "rescue"}),
            (Lines{"play Before", "pause Before", "play After", "rescue Short", "pause After"}));
  auto shortCalls = std::count_if(Journal().begin(), Journal().end(), [](const Call& c) {
    return c.label == "Short" && (c.what == "play" || c.what == "frame" || c.what == "pause");
  });
  EXPECT_EQ(shortCalls, 0);
  auto rescue = std::find_if(Journal().begin(), Journal().end(),
                             [](const Call& c) { return c.what == "rescue"; });
  ASSERT_NE(rescue, Journal().end());
  EXPECT_GT(rescue->rootTime, 0.47) << "the mixer saw the root time past the clip's end";
}

TEST_F(DirectorTest, StopRaisesStoppedOnceAndTearsTheGraphDown) {
  auto& director = Director(Recording(Clip("X", 0, 5)));
  director.stopped.AddListener([&](PlayableDirector* d) {
    EXPECT_EQ(d, &director);
    EXPECT_EQ(d->state(), DirectorState::Stopped);
    ++stops;
  });
  director.Play();
  w.RunFrames(5);
  director.Stop();
  director.Stop();
  w.RunFrames(2);
  EXPECT_EQ(stops, 1);
  EXPECT_EQ(director.playableGraph(), nullptr);
  EXPECT_EQ(director.time(), 0);
  EXPECT_EQ(Story({"pause", "graph stop"}), (Lines{"pause X", "graph stop X"}));
  // The last two entries are the pause and the graph stop, so this is the pause. Paused tells a
  // director's stop from a clip that ran out, which reads Playing.
  EXPECT_EQ(Journal()[Journal().size() - 2].effectivePlayState, PlayState::Paused);
}

TEST_F(DirectorTest, ReachingTheEndWithoutWrapStopsOnce) {
  auto& director = Director(Recording(Clip("X", 0, 0.5)));
  director.stopped.AddListener([&](PlayableDirector*) { ++stops; });
  director.Play();
  w.RunFor(1);
  // The director stopped by itself at 0.5; a late Stop must add no second event.
  director.Stop();
  EXPECT_EQ(stops, 1);
  EXPECT_EQ(director.state(), DirectorState::Stopped);
}

TEST_F(DirectorTest, PlayedAndPausedEventsAndResume) {
  auto& director = Director(Recording(Clip("X", 0, 5)));
  director.played.AddListener([&](PlayableDirector*) { events.push_back("played"); });
  director.paused.AddListener([&](PlayableDirector*) { events.push_back("paused"); });
  director.Play();
  w.RunFrames(3);
  double at = director.time();
  director.Pause();
  w.RunFrames(5);
  EXPECT_EQ(director.time(), at) << "time stands still while paused";
  // Resuming plays X again and raises played a second time; there is no separate event for it.
  director.Resume();
  w.RunFrames(2);
  EXPECT_GT(director.time(), at);
  EXPECT_EQ(events, (Lines{"played", "paused", "played"}));
  EXPECT_EQ(Story({"play", "pause"}), (Lines{"play X", "pause X", "play X"}));
}

TEST_F(DirectorTest, HoldKeepsTheLastClipUnderTheHeadAtTheEnd) {
  auto& director = Director(Recording(Clip("X", 0, 0.5)), DirectorWrapMode::Hold);
  director.stopped.AddListener([&](PlayableDirector*) { ++stops; });
  director.Play();
  w.RunFor(1.5);
  EXPECT_EQ(director.state(), DirectorState::Playing);
  // Held at the very end, X stays active although a clip normally excludes its end time; otherwise
  // a pause would follow.
  EXPECT_DOUBLE_EQ(director.time(), 0.5);
  EXPECT_EQ(stops, 0);
  EXPECT_EQ(Story({"play", "pause"}), (Lines{"play X"}));
  const Call& last = Journal().back();
  EXPECT_EQ(last.what, "frame") << "frames go on at the end";
  EXPECT_DOUBLE_EQ(last.rootTime, 0.5);
  EXPECT_DOUBLE_EQ(last.localTime, 0.5);
}

TEST_F(DirectorTest, LoopReplaysEveryClipEachPass) {
  auto& director =
      Director(Recording(Clip("X", 0, 0.25) + "," + Clip("Y", 0.5, 0.5)), DirectorWrapMode::Loop);
  director.Play();
  // A pass is 1 s long, so 2.4 s ends 0.4 into the third: X (to 0.25) is over and Y (from 0.5) has
  // not begun, which leaves a margin for a frame more or less.
  w.RunFor(2.4);
  EXPECT_EQ(director.state(), DirectorState::Playing);
  EXPECT_LT(director.time(), 1.0);
  EXPECT_EQ(Story({"play", "pause"}), (Lines{"play X", "pause X", "play Y", "pause Y", "play X",
                                             "pause X", "play Y", "pause Y", "play X", "pause X"}));
}

TEST_F(DirectorTest, BindingsArePerTrackAndCanBeChangedWhilePlaying) {
  auto timeline = Recording(Clip("X", 0, 5), Clip("Y", 0, 5));
  TrackAsset* a = timeline->FindTrack("A");
  TrackAsset* b = timeline->FindTrack("B");
  GameObject& first = w.Create("First");
  GameObject& second = w.Create("Second");
  auto& director = Director(timeline);
  director.SetGenericBinding(a, &first);
  // A transform, not its game object: the binding must come back as the object given, without
  // conversion.
  director.SetGenericBinding(b, &second.transform());
  EXPECT_EQ(director.GetGenericBinding(a), &first);
  EXPECT_EQ(director.GetGenericBinding(b), &second.transform());
  director.Play();
  w.RunFrames(2);
  // Searches from the newest entry back, as older frames of the same clip can carry older targets.
  // The cast gives both returns the same type, which the lambda needs.
  auto lastTarget = [](const std::string& label) {
    for (auto it = Journal().rbegin(); it != Journal().rend(); ++it)
      if (it->what == "frame" && it->label == label) return it->target;
    return static_cast<Object*>(nullptr);
  };
  EXPECT_EQ(lastTarget("X"), &first);
  EXPECT_EQ(lastTarget("Y"), &second.transform());
  director.SetGenericBinding(a, &second);
  w.RunFrames(1);
  EXPECT_EQ(lastTarget("X"), &second);
  EXPECT_EQ(lastTarget("Y"), &second.transform());
}

TEST_F(DirectorTest, UnboundOutputIsSilentUntilBoundAgain) {
  auto timeline = Recording(Clip("X", 0, 5));
  GameObject& target = w.Create("Target");
  auto& director = Director(timeline);
  director.SetGenericBinding(timeline->FindTrack("A"), &target);
  director.Play();
  w.RunFrames(2);
  PlayableOutput& output = director.playableGraph()->GetOutput(0);
  EXPECT_EQ(output.name(), "A");
  // Clears the target in the running graph alone; the director keeps its own binding, from which
  // the output is set again below.
  output.SetTarget(nullptr);
  Journal().clear();
  w.RunFrames(2);
  for (const Call& c : Journal()) EXPECT_EQ(c.target, nullptr) << c.what;
  EXPECT_EQ(director.GetGenericBinding(timeline->FindTrack("A")), &target)
      << "the director's binding stays";
  output.SetTarget(director.GetGenericBinding(output.track()));
  w.RunFrames(1);
  EXPECT_EQ(Journal().back().target, &target);
}

TEST_F(DirectorTest, StartsAtTheCurrentTimeAndSetTimeMovesTheHead) {
  auto& director = Director(Recording(Clip("X", 0, 1) + "," + Clip("Y", 2, 1)));
  // 2.5 lies in Y (2 to 3), so X, wholly before it, is not played.
  director.SetInitialTime(2.5);
  director.Play();
  w.RunFrames(1);
  EXPECT_EQ(Story({"play"}), (Lines{"play Y"}));
  // Moving back to 0.5 leaves Y and enters X, and the old clip is paused before the new one plays.
  director.SetTime(0.5);
  w.RunFrames(1);
  EXPECT_EQ(Story({"play", "pause"}), (Lines{"play Y", "pause Y", "play X"}));
}

TEST_F(DirectorTest, PlayOnAwakePlaysWhenCreated) {
  GameObject& g = w.Create("Director");
  // Inactive while it is set up, so that waking finds the flag and the timeline in place.
  g.SetActive(false);
  auto& director = g.AddComponent<PlayableDirector>();
  director.playOnAwake = true;
  director.SetPlayableAsset(Recording(Clip("X", 0, 1)));
  EXPECT_EQ(director.state(), DirectorState::Stopped);
  g.SetActive(true);
  EXPECT_EQ(director.state(), DirectorState::Playing);
  w.RunFrames(1);
  EXPECT_EQ(Story({"play"}), (Lines{"play X"}));
}

TEST_F(DirectorTest, DestroyedWhilePlayingStopsCleanly) {
  auto& director = Director(Recording(Clip("X", 0, 5)));
  director.stopped.AddListener([&](PlayableDirector* d) {
    EXPECT_EQ(d->state(), DirectorState::Stopped);
    ++stops;
  });
  director.Play();
  w.RunFrames(3);
  // Destruction has to do the work of Stop: the event once, and the pause and graph stop once
  // each.
  Destroy(&director.gameObject());
  w.RunFrames(3);
  EXPECT_EQ(stops, 1);
  EXPECT_EQ(Story({"pause", "graph stop"}), (Lines{"pause X", "graph stop X"}));
  EXPECT_EQ(Journal().back().what, "graph stop") << "nothing after the graph stopped";
}

TEST_F(DirectorTest, EvaluateSendsFramesWithoutPlayingAStoppedDirector) {
  auto& director = Director(Recording(Clip("X", 0, 1) + "," + Clip("Y", 1, 1)));
  director.SetTime(1.5);
  // At 1.5 the head is in Y (1 to 2) and past X, so one evaluation makes three calls: the mixer,
  // its rescue of X, and a frame of Y. No play is noted, as the director is stopped.
  director.Evaluate();
  ASSERT_NE(director.playableGraph(), nullptr) << "built for the evaluation";
  EXPECT_EQ(director.state(), DirectorState::Stopped);
  EXPECT_EQ(Story(), (Lines{"mix A", "rescue X", "frame Y"}))
      << "the mixer sees the clip the head was moved past";
  w.RunFrames(3);
  EXPECT_EQ(Journal().size(), 3u) << "a stopped director is not advanced";
  director.Play();
  // The graph start and play lines come from this Play; the evaluation above made neither.
  w.RunFrames(1);
  EXPECT_EQ(Story({"graph start", "play"}), (Lines{"graph start X", "graph start Y", "play Y"}))
      << "the evaluated graph is the one that plays";
}

TEST_F(DirectorTest, RebuildGraphMakesFreshBehavioursAndKeepsPlaying) {
  auto& director = Director(Recording(Clip("X", 0, 5)));
  director.Play();
  w.RunFrames(10);
  double at = director.time();
  const PlayableGraph* before = director.playableGraph();
  director.RebuildGraph();
  EXPECT_NE(director.playableGraph(), before);
  EXPECT_EQ(director.state(), DirectorState::Playing);
  EXPECT_EQ(director.time(), at);
  w.RunFrames(2);
  // The old behaviour is paused and stopped before the new one starts, so X does not run twice at
  // once.
  EXPECT_EQ(
      Story({"graph start", "play", "pause", "graph stop"}),
      (Lines{"graph start X", "play X", "pause X", "graph stop X", "graph start X", "play X"}));
}

TEST_F(DirectorTest, TimeFollowsTheChosenClock) {
  auto timeline = Recording(Clip("X", 0, 100));
  auto& game = Director(timeline);
  auto& unscaled = Director(timeline);
  unscaled.timeUpdateMode = DirectorUpdateMode::UnscaledGameTime;
  auto& manual = Director(timeline);
  manual.timeUpdateMode = DirectorUpdateMode::Manual;
  for (PlayableDirector* d : {&game, &unscaled, &manual}) d->Play();
  // This frame runs before the clock is frozen and still leaves the game director at 0, as the
  // first frame after Play does not advance it.
  w.RunFrames(1);
  Time::SetTimeScale(0);
  w.RunFor(1);
  EXPECT_EQ(game.time(), 0) << "the game clock is frozen";
  EXPECT_NEAR(unscaled.time(), 1, 1.0 / 60);
  EXPECT_EQ(manual.time(), 0);
  // A manual director is moved by SetTime, and Evaluate then sends the frame.
  manual.SetTime(3);
  manual.Evaluate();
  EXPECT_EQ(Journal().back().what, "frame");
  EXPECT_DOUBLE_EQ(Journal().back().localTime, 3);
}

// Writes each clip's end into its template while the graph is built, as a game track does
// when its behaviours need the end times of their clips.
class StampingTrack : public RecordingTrack {
 public:
  std::unique_ptr<PlayableBehaviour> CreateTrackMixer(PlayableGraph& graph, GameObject& owner,
                                                      int inputCount) override {
    // The mixer is made before the behaviours are made from their templates, so a label written
    // here reaches them. The clips must hold RecordingClip assets, as registered for this track.
    for (const auto& clip : clips())
      clip->GetAsset<RecordingClip>()->behaviourTemplate.label = std::to_string(clip->end());
    return RecordingTrack::CreateTrackMixer(graph, owner, inputCount);
  }
};

TEST_F(DirectorTest, TrackKindsAdjustTheirClipsBeforeTheBehavioursAreMade) {
  // Registered before the JSON is read, as the type name in it has to be known by then.
  TrackRegistry::Register<StampingTrack, RecordingClip>();
  auto& director = Director(TimelineFrom(R"({ "tracks": [ { "type": "StampingTrack",
      "clips": [ { "start": 0.5, "duration": 0.25 }, { "start": 1, "duration": 1 } ] } ] })"));
  // Play alone starts the graph, without a frame. The ends are 0.5 + 0.25 = 0.75 and 1 + 1 = 2,
  // written by to_string on both sides so that the text matches.
  director.Play();
  EXPECT_EQ(Story({"graph start"}),
            (Lines{"graph start " + std::to_string(0.75), "graph start " + std::to_string(2.0)}));
}

// Destroys its director from inside the graph's own evaluation.
class DestroyingBehaviour : public PlayableBehaviour {
 public:
  void ProcessFrame(Playable& p, const FrameData&, Object*) override {
    // Noted first, while the graph and this clip can still be read. DestroyNow acts within the
    // call, so nothing of p is used after it.
    Journal().push_back({"destroy", "", p.graph().rootTime(), p.time()});
    if (PlayableDirector* d = p.graph().director()) DestroyNow(&d->gameObject());
  }
};
class DestroyingClip : public TemplateClip<DestroyingBehaviour> {};
class DestroyingTrack : public TrackAsset {};

TEST_F(DirectorTest, DirectorDestroyedByItsOwnClipStopsWithoutFurtherCalls) {
  TrackRegistry::Register<DestroyingTrack, DestroyingClip>();
  // The destroying track stands first, so in the first evaluation at or past 0.2 its frame comes
  // before that of X, which has been playing since 0.
  auto& director = Director(TimelineFrom(R"({ "tracks": [
      { "type": "DestroyingTrack", "clips": [ { "start": 0.2, "duration": 1 } ] },
      { "type": "RecordingTrack", "name": "A", "clips": [ { "label": "X", "duration": 5 } ] },
      { "type": "SignalTrack", "markers": [ { "time": 0.2, "signal": "Never" } ] } ] })"));
  director.stopped.AddListener([&](PlayableDirector*) { ++stops; });
  director.Play();
  w.RunFor(1);
  EXPECT_EQ(stops, 1);
  // "destroy " ends in a space because its label is empty.
  EXPECT_EQ(Story({"destroy", "play", "frame", "pause", "graph stop"}),
            (Lines{"play X", "frame X", "destroy ", "pause X", "graph stop X"}))
      << "no frame of X after the director was destroyed in the same evaluation";
}

}  // namespace
}  // namespace velbrook::test
