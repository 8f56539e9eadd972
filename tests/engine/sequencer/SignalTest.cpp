/*
 * Checks when timeline signal markers fire, in what order, and who hears them. The fixture builds
 * a receiver whose listeners append to `heard`, and a director that plays a JSON timeline with its
 * "Signals" track bound to a given object. Each test then advances the world by frames or seconds
 * and compares `heard` with the exact expected sequence, so a missed, repeated or misordered
 * signal fails. The arithmetic assumes 60 frames a second.
 */
#include <gtest/gtest.h>

#include "engine/core/object/GameObject.h"
#include "engine/sequencer/PlayableDirector.h"
#include "engine/sequencer/PlayableGraph.h"
#include "engine/sequencer/SignalReceiver.h"
#include "engine/sequencer/TimelineAsset.h"
#include "tests/engine/sequencer/SequencerKit.h"
#include "tests/support/TestWorld.h"

namespace velbrook::test {
namespace {

using Lines = std::vector<std::string>;

class SignalTest : public ::testing::Test {
 protected:
  // A receiver on "Listener" that writes the name of every signal it hears.
  SignalReceiver& Listener(const Lines& signals) {
    auto& receiver = w.CreateWith<SignalReceiver>("Listener");
    for (const std::string& s : signals) {
      receiver.reactions.emplace_back().signal = s;
    }
    // Listeners are attached once the list has its full size, so no later emplace_back touches a
    // reaction that already has one. The name is captured by copy because the listener outlives
    // `signals`.
    for (const std::string& s : signals)
      receiver.GetReaction(s)->AddListener([this, s] { heard.push_back(s); });
    return receiver;
  }

  PlayableDirector& Director(const std::string& json, Object* bindSignals,
                             DirectorWrapMode wrap = DirectorWrapMode::None) {
    auto& director = w.CreateWith<PlayableDirector>("Director");
    director.extrapolationMode = wrap;
    director.SetPlayableAsset(TimelineFrom(json));
    // The binding is keyed by the track object, so the asset has to be set first. Only one track
    // is bound, even if several are called "Signals".
    if (TrackAsset* track = director.playableAsset()->FindTrack("Signals"))
      director.SetGenericBinding(track, bindSignals);
    return director;
  }

  // Declared before the world, so listeners that run while it shuts down still find it.
  Lines heard;
  TestWorld w;
};

// Markers sit at the very start, the middle and exactly the end, so both boundaries of a pass are
// covered.
const char* kThreeMarkers = R"({ "duration": 1, "tracks": [ { "type": "SignalTrack",
    "name": "Signals", "markers": [ { "time": 0, "signal": "A" }, { "time": 0.5, "signal": "B" },
                                    { "time": 1, "signal": "C" } ] } ] })";

TEST_F(SignalTest, EachMarkerFiresOncePerPassAtAnySpeed) {
  // At speed 40 one frame covers about 0.67 of the one-second timeline, so a step can cross a
  // marker and the loop point together.
  for (double speed : {1.0, 3.0, 10.0, 40.0}) {
    heard.clear();
    auto& receiver = Listener({"A", "B", "C"});
    auto& director = Director(kThreeMarkers, &receiver.gameObject(), DirectorWrapMode::Loop);
    director.Play();
    w.RunFrames(1);
    director.SetSpeed(speed);
    // At least four passes.
    w.RunFrames(static_cast<int>(4.5 * 60 / speed) + 1);
    // Four passes of three markers. Speed 40 runs int(6.75) + 1 = 7 frames, or about 4.7 passes.
    ASSERT_GE(heard.size(), 12u) << "speed " << speed;
    // The last pass may be partial, so the check is on the repeating A, B, C pattern; one lost or
    // doubled signal shifts everything after it.
    for (size_t i = 0; i < heard.size(); ++i)
      ASSERT_EQ(heard[i], std::string(1, "ABC"[i % 3])) << "speed " << speed << " signal " << i;
    // A looping director left alive would keep adding to `heard` during the next speed's round.
    Destroy(&director.gameObject());
    Destroy(&receiver.gameObject());
    w.RunFrames(1);
  }
}

TEST_F(SignalTest, PlayingPastTheEndRaisesTheMarkerAtTheEndOnce) {
  auto& receiver = Listener({"A", "B", "C"});
  auto& director = Director(kThreeMarkers, &receiver.gameObject());
  director.Play();
  // Twice the duration, so the director has stopped well before the check, yet C at exactly 1 must
  // still have been raised.
  w.RunFor(2);
  EXPECT_EQ(director.state(), DirectorState::Stopped);
  EXPECT_EQ(heard, (Lines{"A", "B", "C"}));
}

TEST_F(SignalTest, PauseEvaluateAndSetTimeRaiseNothingTwice) {
  auto& receiver = Listener({"A", "B", "C"});
  auto& director = Director(kThreeMarkers, &receiver.gameObject(), DirectorWrapMode::Hold);
  director.Play();
  w.RunFor(0.6);
  director.Pause();
  // The time is about 0.6, so A and B have already fired, and evaluating in place must not repeat
  // them.
  director.Evaluate();
  director.Resume();
  w.RunFor(1);
  // The director is now held at the end, where C has fired; neither this call nor the further half
  // second may raise it again.
  director.Evaluate();
  w.RunFor(0.5);
  EXPECT_EQ(heard, (Lines{"A", "B", "C"}));
  // 0.9 lies after B at 0.5 and before C at 1, so only C can fire again.
  director.SetTime(0.9);
  w.RunFor(0.5);
  EXPECT_EQ(heard, (Lines{"A", "B", "C", "C"})) << "moving back before a marker re-arms it";
}

TEST_F(SignalTest, RetroactiveAndEmitOnceMarkers) {
  auto& receiver = Listener({"Plain", "Retro", "Once"});
  auto& director = Director(R"({ "duration": 1, "tracks": [ { "type": "SignalTrack",
      "name": "Signals", "markers": [
        { "time": 0.2, "signal": "Plain" },
        { "time": 0.3, "signal": "Retro", "retroactive": true },
        { "time": 0.8, "signal": "Once", "emitOnce": true } ] } ] })",
                            &receiver.gameObject(), DirectorWrapMode::Loop);
  director.SetInitialTime(0.5);
  director.Play();
  // Starting at 0.5, this runs to about 2.9 in total. The first pass skips Plain but still raises
  // Retro, then Once. The third pass reaches 0.9, beyond Once at 0.8, so a repeat of Once would
  // show up.
  w.RunFor(2.4);
  EXPECT_EQ(heard, (Lines{"Retro", "Once", "Plain", "Retro", "Plain", "Retro"}));
}

TEST_F(SignalTest, MarkersAreRaisedInTimeOrderAcrossTracksAndOnTheDirectorsObject) {
  auto& receiver = Listener({"Early", "Middle", "Late"});
  auto& director = Director(R"({ "markers": [ { "time": 0.3, "signal": "Middle" } ],
      "tracks": [
        { "type": "SignalTrack", "name": "Signals", "markers": [ { "time": 0.5, "signal": "Late" } ] },
        { "type": "SignalTrack", "name": "Signals", "markers": [ { "time": 0.1, "signal": "Early" } ] } ] })",
                            &receiver.gameObject());
  // Markers in the timeline's own list go to the director's object. The bound receiver also reacts
  // to "Middle", and its silence is part of the check.
  auto& own = director.gameObject().AddComponent<SignalReceiver>();
  own.reactions.emplace_back().signal = "Middle";
  own.GetReaction("Middle")->AddListener([this] { heard.push_back("Middle on the director"); });
  // Two tracks share the name "Signals" and the helper binds just one, so each output track is
  // bound here.
  for (TrackAsset* track : director.playableAsset()->GetOutputTracks())
    director.SetGenericBinding(track, &receiver.gameObject());
  director.Play();
  w.RunFrames(1);
  // One frame now covers a full second, so all three markers fall due in one step. The Late track
  // is listed first, which means the order heard must come from marker times.
  director.SetSpeed(60);
  w.RunFrames(1);
  EXPECT_EQ(heard, (Lines{"Early", "Middle on the director", "Late"}));
}

TEST_F(SignalTest, SignalAssetsMatchByAssetOrByName) {
  auto jump = std::make_shared<SignalAsset>();
  jump->SetName("jump");
  auto other = std::make_shared<SignalAsset>();
  other->SetName("other");
  auto& receiver = w.CreateWith<SignalReceiver>("Listener");
  receiver.reactions.emplace_back().asset = jump;
  receiver.reactions.emplace_back().signal = "jump";
  receiver.reactions.emplace_back().asset = other;
  // Listeners write their index because two reactions answer to the same signal: 0 by asset and 1
  // by name. Index 2 holds a different asset and must stay silent.
  for (size_t i = 0; i < receiver.reactions.size(); ++i)
    receiver.reactions[i].reaction.AddListener([this, i] { heard.push_back(std::to_string(i)); });
  auto& director = Director(R"({ "tracks": [ { "type": "SignalTrack", "name": "Signals" } ] })",
                            &receiver.gameObject());
  // The marker refers to the asset object itself, so it is added in code, before playback starts.
  director.playableAsset()->FindTrack("Signals")->AddMarker(0.1, "").asset = jump;
  director.Play();
  w.RunFor(0.5);
  EXPECT_EQ(heard, (Lines{"0", "1"}));
}

TEST_F(SignalTest, UnboundMutedOrInactiveReceiversHearNothing) {
  auto& receiver = Listener({"A", "B", "C"});
  auto& unbound = Director(kThreeMarkers, nullptr);
  unbound.Play();
  auto& muted = Director(kThreeMarkers, &receiver.gameObject());
  // TimelineFrom builds a separate asset on each call, so muting this track does not affect the
  // other directors.
  muted.playableAsset()->FindTrack("Signals")->muted = true;
  muted.Play();
  w.RunFor(2);
  EXPECT_TRUE(heard.empty());
  auto& live = Director(kThreeMarkers, &receiver.gameObject());
  live.Play();
  w.RunFor(0.25);
  // Only A at 0 has been raised by 0.25; B and C come due while the receiver is disabled.
  receiver.SetEnabled(false);
  w.RunFor(2);
  EXPECT_EQ(heard, (Lines{"A"}));
}

TEST_F(SignalTest, AReactionThatStopsTheDirectorEndsThePass) {
  auto& receiver = Listener({"A", "B", "C"});
  auto& director = Director(kThreeMarkers, &receiver.gameObject());
  receiver.GetReaction("B")->AddListener([&] { director.Stop(); });
  director.Play();
  w.RunFrames(1);
  // One frame now covers about 1.67 seconds, so B and C fall due in the same step and B's listener
  // stops the director between them.
  director.SetSpeed(100);
  w.RunFrames(2);
  EXPECT_EQ(heard, (Lines{"A", "B"})) << "C, due in the same step, is not raised";
  EXPECT_EQ(director.state(), DirectorState::Stopped);
}

}  // namespace
}  // namespace velbrook::test
