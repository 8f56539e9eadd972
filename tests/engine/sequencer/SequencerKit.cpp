/*
 * Records sequencer callbacks in one list shared by the whole process, which tests read back as
 * short text lines. The recording behaviour and its track's mixer append through Write, and Story
 * filters the list for comparison. Nothing here empties the list, so a test must clear Journal()
 * before the calls it wants to examine. TimelineFrom supplies the timelines by parsing JSON text.
 */
#include "tests/engine/sequencer/SequencerKit.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/reflection/Reflection.h"
#include "engine/sequencer/Playable.h"
#include "engine/sequencer/PlayableGraph.h"
#include "engine/sequencer/TimelineClip.h"
#include "engine/sequencer/TrackRegistry.h"

namespace velbrook::test {

void RegisterSequencerProbes(Registrar&) {
  TrackRegistry::Register<RecordingTrack, RecordingClip>();
}

std::vector<Call>& Journal() {
  static std::vector<Call> calls;
  return calls;
}

std::vector<std::string> Story(const std::vector<std::string>& kinds) {
  std::vector<std::string> out;
  for (const Call& c : Journal()) {
    // An empty `kinds` lets every call through.
    if (!kinds.empty() && std::find(kinds.begin(), kinds.end(), c.what) == kinds.end()) continue;
    std::string line = c.what + " " + c.label;
    // Runs are judged after filtering: "frame a, mix T, frame a" gives one line when only "frame"
    // is asked for, but three lines unfiltered.
    if (out.empty() || out.back() != line) out.push_back(line);
  }
  return out;
}

namespace {

void Write(std::string what, const std::string& label, const Playable& p, Object* target = nullptr,
           PlayState state = PlayState::Playing) {
  // Both clocks are read at the moment of the call. The target is a raw pointer, valid only while
  // that object lives.
  Journal().push_back({std::move(what), label, p.graph().rootTime(), p.time(), target, state});
}

class RecordingMixer : public PlayableBehaviour {
 public:
  void ProcessFrame(Playable& mixer, const FrameData&, Object* playerData) override {
    Write("mix", mixer.track()->name(), mixer, playerData);
    double root = mixer.graph().rootTime();
    for (int i = 0; i < mixer.inputCount(); ++i) {
      Playable& input = mixer.GetInput(i);
      auto* b = input.GetBehaviour<RecordingBehaviour>();
      // The comparison is strict: for a clip ending at 1.5, a root time of exactly 1.5 is not a
      // rescue.
      if (!b || b->applied || root <= input.clip()->end()) continue;
      // Without this the mixer would rescue the same clip again on each later evaluation.
      b->applied = true;
      Write("rescue", b->label, input, playerData);
    }
  }
};

}  // namespace

void RecordingBehaviour::OnGraphStart(Playable& p) {
  Write("graph start", label, p);
}
void RecordingBehaviour::OnGraphStop(Playable& p) {
  Write("graph stop", label, p);
}

void RecordingBehaviour::OnBehaviourPlay(Playable& p, const FrameData& info) {
  // A new play re-arms the mixer's rescue for this clip.
  applied = false;
  Write("play", label, p, nullptr, info.effectivePlayState);
}

void RecordingBehaviour::OnBehaviourPause(Playable& p, const FrameData& info) {
  Write("pause", label, p, nullptr, info.effectivePlayState);
}

void RecordingBehaviour::ProcessFrame(Playable& p, const FrameData&, Object* playerData) {
  applied = true;
  Write("frame", label, p, playerData);
}

void RecordingBehaviour::Describe(TypeDescriber<RecordingBehaviour>& d) {
  d.Field("label", &RecordingBehaviour::label);
}

std::unique_ptr<PlayableBehaviour> RecordingTrack::CreateTrackMixer(PlayableGraph&, GameObject&,
                                                                    int) {
  return std::make_unique<RecordingMixer>();
}

std::shared_ptr<TimelineAsset> TimelineFrom(const std::string& json) {
  LoadContext ctx("test timeline");
  std::string error;
  auto data = ParseJson(json, &error);
  EXPECT_TRUE(data.has_value()) << error;
  // Malformed JSON gives null, whereas load errors fail the test but still return the timeline.
  if (!data) return nullptr;
  auto timeline = TimelineAsset::FromJson(*data, ctx);
  EXPECT_EQ(ctx.errorCount(), 0) << (ctx.errors().empty() ? "" : ctx.errors().front());
  return timeline;
}

}  // namespace velbrook::test
