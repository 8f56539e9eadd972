/*
 * Checks how JSON becomes a timeline: the track tree, lookup by path or name, clip timing, error
 * messages and loading from content. Nothing is played here. Each test creates its world before
 * loading, because the world's setup registers the recording track that the JSON names. Valid text
 * goes through TimelineFrom, which fails on any load error, while the bad-data test passes its own
 * LoadContext so that it can read the messages.
 */
#include <gtest/gtest.h>

#include "engine/core/files/Assets.h"
#include "engine/core/files/Log.h"
#include "engine/sequencer/ActivationTrack.h"
#include "engine/sequencer/GroupTrack.h"
#include "engine/sequencer/SignalTrack.h"
#include "engine/sequencer/TimelineAsset.h"
#include "tests/engine/sequencer/SequencerKit.h"
#include "tests/support/TestWorld.h"

namespace velbrook::test {
namespace {

TEST(TimelineAsset, ReadsGroupsChildrenClipsAndTheirOwnFields) {
  TestWorld w{TestWorldOptions{.modules = {RegisterSequencerProbes}}};
  // The later clip is listed first to prove sorting, and "Moves" names both a nested track and a
  // root track to test lookup.
  auto timeline = TimelineFrom(R"({ "tracks": [
      { "type": "GroupTrack", "name": "Mouse", "children": [
        { "type": "RecordingTrack", "name": "Moves", "clips": [
          { "label": "late", "start": 2, "duration": 1.5, "clipIn": 0.25, "timeScale": 2,
            "easeIn": 0.5, "easeOut": 0.5, "name": "Run" },
          { "label": "early", "start": 0.5, "duration": 1 } ] },
        { "type": "ActivationTrack", "name": "Show", "postPlaybackState": "Revert",
          "muted": true, "clips": [ { "duration": 1 } ] } ] },
      { "type": "SignalTrack", "name": "Moves", "markers": [ { "time": 4, "signal": "End" } ] } ] })");
  ASSERT_NE(timeline, nullptr);
  ASSERT_EQ(timeline->rootTracks().size(), 2u);
  TrackAsset& group = *timeline->rootTracks()[0];
  EXPECT_TRUE(group.isGroup());
  EXPECT_NE(dynamic_cast<GroupTrack*>(&group), nullptr);
  EXPECT_EQ(group.name(), "Mouse");
  ASSERT_EQ(group.children().size(), 2u);

  TrackAsset* moves = timeline->FindTrack("Mouse/Moves");
  ASSERT_NE(moves, nullptr);
  EXPECT_EQ(moves->path(), "Mouse/Moves");
  EXPECT_EQ(moves->parent(), &group);
  ASSERT_EQ(moves->clips().size(), 2u);
  const TimelineClip& first = *moves->clips()[0];
  const TimelineClip& second = *moves->clips()[1];
  EXPECT_EQ(first.GetAsset<RecordingClip>()->behaviourTemplate.label, "early")
      << "clips are kept in order of their start";
  EXPECT_EQ(second.GetAsset<RecordingClip>()->behaviourTemplate.label, "late");
  EXPECT_EQ(second.displayName, "Run");
  // The end is start plus duration, 2 + 1.5; the time scale of 2 does not shorten the clip on the
  // timeline.
  EXPECT_DOUBLE_EQ(second.end(), 3.5);
  // Local time is clipIn plus the scaled time since the start: 0.25 + 2 * (3 - 2) = 2.25.
  EXPECT_DOUBLE_EQ(second.ToLocalTime(3), 0.25 + 2 * 1.0);
  // The ease-in covers 2 to 2.5, so 2.25 is halfway up. The ease-out covers 3 to 3.5, so 3.4
  // leaves 0.1 / 0.5 = 0.2, and between them the weight is full.
  EXPECT_FLOAT_EQ(second.WeightAt(2.25), 0.5f);
  EXPECT_FLOAT_EQ(second.WeightAt(2.75), 1.0f);
  EXPECT_FLOAT_EQ(second.WeightAt(3.4), 0.2f);
  EXPECT_EQ(&second.parentTrack(), moves);

  // "Show" sits inside the group, yet its bare name is enough to find it.
  auto* show = dynamic_cast<ActivationTrack*>(timeline->FindTrack("Show"));
  ASSERT_NE(show, nullptr);
  EXPECT_EQ(show->postPlaybackState, PostPlaybackState::Revert);
  EXPECT_TRUE(show->IsMutedInHierarchy());

  // The nested track comes first in the tree but its path is "Mouse/Moves", so "Moves" is the
  // exact path of the root track alone.
  EXPECT_EQ(timeline->FindTrack("Moves"), timeline->rootTracks()[1].get())
      << "a path match wins over a name";
  EXPECT_NE(dynamic_cast<SignalTrack*>(timeline->rootTracks()[1].get()), nullptr);
  // The last clip ends at 3.5, so the marker at 4 decides.
  EXPECT_DOUBLE_EQ(timeline->duration(), 4) << "the end of the last clip or marker";
  // The group itself is not an output, but the muted track still counts. Children keep their place
  // ahead of later root tracks.
  std::vector<TrackAsset*> outputs = timeline->GetOutputTracks();
  ASSERT_EQ(outputs.size(), 3u);
  EXPECT_EQ(outputs[0], moves);
  EXPECT_EQ(outputs[2], timeline->rootTracks()[1].get());
}

TEST(TimelineAsset, AFixedDurationWins) {
  TestWorld w{TestWorldOptions{.modules = {RegisterSequencerProbes}}};
  auto timeline = TimelineFrom(
      R"({ "duration": 10, "tracks": [ { "type": "RecordingTrack", "clips": [ { "duration": 2 } ] } ] })");
  // The clip ends at 2, so 10 can only come from the explicit field.
  EXPECT_DOUBLE_EQ(timeline->duration(), 10);
  EXPECT_EQ(timeline->rootTracks()[0]->name(), "RecordingTrack") << "unnamed tracks take the kind";
}

// `error` is a fragment of the expected message. Cases that begin with the file name also pin the
// reported location, down to the clip index and field.
struct BadCase {
  const char* json;
  const char* error;
};

TEST(TimelineAsset, BadDataIsReportedWithWhereItIs) {
  const BadCase cases[] = {
      {R"({ "tracks": [ { "name": "X" } ] })", "a track needs \"type\""},
      {R"({ "tracks": [ { "type": "NoSuchTrack" } ] })", "unknown track kind \"NoSuchTrack\""},
      {R"({ "tracks": [ { "type": "SignalTrack", "clips": [ {} ] } ] })", "takes no clips"},
      {R"({ "tracks": [ { "type": "SignalTrack", "children": [] } ] })",
       "only group tracks have children"},
      {R"({ "tracks": [ { "type": "RecordingTrack", "name": "R", "clips": [ { "lable": "x" } ] } ] })",
       "bad.timeline.json: R: clips[0].lable: RecordingClip has no field \"lable\""},
      {R"({ "tracks": [ { "type": "GroupTrack", "name": "G", "children": [ { "type": "Nope" } ] } ] })",
       "bad.timeline.json: G: children[0]: unknown track kind \"Nope\""},
      {R"({ "tracks": [ { "type": "RecordingTrack", "clips": [ { "start": -1 } ] } ] })",
       "must not be negative"},
      {R"({ "tracks": [ { "type": "RecordingTrack", "clips": [ { "timeScale": 0 } ] } ] })",
       "must be greater than 0"},
      {R"({ "tracks": [ { "type": "ActivationTrack", "postPlaybackState": "Sometimes" } ] })",
       "unknown PostPlaybackState member \"Sometimes\""},
      {R"({ "tracks": [ { "type": "ActivationTrack", "speed": 2 } ] })",
       "ActivationTrack has no field \"speed\""},
      {R"({ "tracks": [ { "type": "SignalTrack", "markers": [ { "time": 1 } ] } ] })",
       "marker [0] names no signal"},
      {R"({ "length": 3 })", "a timeline has no key \"length\""},
      {R"({ "tracks": [ { "type": "AnimationTrack", "clips": [ { "curves": [
           { "property": "localPosition.w", "curve": [[0, 1]] } ] } ] } ] })",
       "AnimationTrack: clips[0].curves[0]"},
      {R"({ "tracks": [ { "type": "RecordingTrack", "clips": [ { "label": "x" },
           { "label": 3 } ] } ] })",
       "RecordingTrack: clips[1].label: expected a string"},
  };
  for (const BadCase& c : cases) {
    // A new world and context per case keep one case's errors from satisfying the next.
    TestWorld w{TestWorldOptions{.modules = {RegisterSequencerProbes}}};
    LoadContext ctx("bad.timeline.json");
    auto data = ParseJson(c.json);
    // Each text is well-formed JSON, so the error has to come from reading the timeline, not from
    // the parser.
    ASSERT_TRUE(data) << c.json;
    auto timeline = TimelineAsset::FromJson(*data, ctx);
    // Bad data is reported without giving up the load: a timeline still comes back.
    ASSERT_NE(timeline, nullptr) << c.json;
    ASSERT_GE(ctx.errorCount(), 1) << c.json;
    bool found = false;
    // One mistake may produce several messages, so the fragment may appear in any of them.
    for (const std::string& e : ctx.errors()) found |= e.find(c.error) != std::string::npos;
    EXPECT_TRUE(found) << c.json << "\n first error: " << ctx.errors().front();
  }
}

TEST(TimelineAsset, LoadsFromContentByAssetPath) {
  TestWorld w{TestWorldOptions{.modules = {RegisterSequencerProbes}}};
  // This needs the example timeline to exist in the content folder. The name is the last part of
  // the asset path.
  auto timeline = Assets::Load<TimelineAsset>("timelines/example_cutscene");
  ASSERT_NE(timeline, nullptr);
  EXPECT_EQ(timeline->name(), "example_cutscene");
  EXPECT_EQ(timeline->assetPath(), "timelines/example_cutscene");
  EXPECT_GT(timeline->GetOutputTracks().size(), 0u);
  // No context was passed to this load, so the log is where errors are looked for.
  EXPECT_FALSE(w.Logged("timeline")) << "no errors";
  LoadContext ctx("test");
  // With a context, the failure is collected there and the result is null. The message names the
  // file with ".timeline.json" added to the asset path.
  EXPECT_EQ(Assets::Load("timelines/missing", TypeOf<TimelineAsset>(), ctx), nullptr);
  ASSERT_EQ(ctx.errorCount(), 1);
  EXPECT_NE(ctx.errors()[0].find("missing.timeline.json\" not found"), std::string::npos);
}

}  // namespace
}  // namespace velbrook::test
