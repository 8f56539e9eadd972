/*
 * Tests how control state clips in a cutscene timeline change a character's state. Timelines are
 * written as inline JSON, ControlScene binds the tracks of each named group to a probe character,
 * and the probe records every state applied to it. The tests play the director for set times and
 * compare either the current state or the whole recorded list. They cover release at a clip's end
 * or on Stop, muting other tracks, clips skipped at high speed, and looping.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/sequencer/PlayableDirector.h"
#include "tests/game/cutscenes/CutsceneTestKit.h"
#include "tests/support/GameTestWorld.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

namespace {

constexpr const char* kJumpedOverWarning =
    "A controlstate clip was jumped over, but has been saved by EnsureCorrectState(), consider "
    "making the clip longer";

// Gives the JSON literal, for splicing into timeline text.
std::string Bool(bool b) {
  return b ? "true" : "false";
}

// A crane and a mouse, and one cutscene whose "Crane" and "Mouse" groups are bound to them.
struct ControlScene {
  ControlStateProbe* crane = nullptr;
  ControlStateProbe* mouse = nullptr;
  PlayableDirector* director = nullptr;

  ControlScene(test::GameTestWorld& world, const std::string& timelineJson) {
    crane = &MakeCharacter(world.Create("Crane"), "Crane");
    mouse = &MakeCharacter(world.Create("Mouse"), "Mouse");
    director = &MakeDirector(world.Create("Cutscene"), ParseTimeline(timelineJson));
    // Binding goes by the name of the root group, and each track directly below it gets that
    // group's character. A group with any other name binds its tracks to null.
    for (const auto& group : director->playableAsset()->rootTracks()) {
      GameObject* character = group->name() == "Crane"   ? &crane->gameObject()
                              : group->name() == "Mouse" ? &mouse->gameObject()
                                                         : nullptr;
      for (const auto& track : group->children())
        director->SetGenericBinding(track.get(), character);
    }
  }
};

// Wraps one clip's JSON in a timeline with a single Crane group. The clip text is inserted as it
// stands, so it must be a complete JSON object; the duration is the whole timeline's, not the
// clip's.
std::string CraneClip(const std::string& clip, double duration = 3) {
  return R"({ "duration": )" + std::to_string(duration) + R"(, "tracks": [
    { "type": "GroupTrack", "name": "Crane", "children": [
      { "type": "ControlStateTrack", "name": "CraneControl", "clips": [ )" +
         clip + R"( ] } ] } ] })";
}

struct StayCase {
  const char* what;
  bool stayInState;
  ControlState afterClip;
};

class StayInStateTest : public ::testing::TestWithParam<StayCase> {};

TEST_P(StayInStateTest, AClipLocksTheCraneAndItsEndReleasesItUnlessItStaysInState) {
  const StayCase& c = GetParam();
  test::GameTestWorld world{test::TestWorldOptions{.modules = {RegisterCutsceneProbes}}};
  ControlScene scene(world, CraneClip(R"({ "start": 0.2, "duration": 1, "controlState": "Cutscene",
                                          "stayInState": )" +
                                      Bool(c.stayInState) + " }"));
  // The clip runs from 0.2 s to 1.2 s, and the checks fall before it at 0.1 s, inside it at 0.6 s
  // and after it at 1.6 s.
  scene.director->Play();
  world.RunFor(0.1);
  EXPECT_EQ(scene.crane->controlState(), ControlState::Normal);
  world.RunFor(0.5);
  EXPECT_EQ(scene.crane->controlState(), ControlState::Cutscene);
  // Applied once, not every frame under the play head.
  EXPECT_EQ(scene.crane->applied.size(), 1u);
  world.RunFor(1);
  EXPECT_EQ(scene.crane->controlState(), c.afterClip);
  EXPECT_EQ(scene.mouse->applied.size(), 0u) << "only the group's own character is affected";
}

INSTANTIATE_TEST_SUITE_P(Clips, StayInStateTest,
                         ::testing::Values(StayCase{"ReturnsToNormal", false, ControlState::Normal},
                                           StayCase{"StaysInState", true, ControlState::Cutscene}),
                         [](const auto& info) { return std::string(info.param.what); });

// The clip gives no stayInState, so it releases the crane when it ends. Stop comes at 0.5 s of a 2
// s clip, and the state is checked with no further frame run, so the release must happen within
// Stop itself.
TEST(ControlStateTrackSceneTest, StoppingTheCutsceneReleasesAClipThatIsStillPlaying) {
  test::GameTestWorld world{test::TestWorldOptions{.modules = {RegisterCutsceneProbes}}};
  ControlScene scene(world,
                     CraneClip(R"({ "start": 0, "duration": 2, "controlState": "Locked" })"));
  scene.director->Play();
  world.RunFor(0.5);
  ASSERT_EQ(scene.crane->controlState(), ControlState::Locked);
  scene.director->Stop();
  EXPECT_EQ(scene.crane->controlState(), ControlState::Normal);
}

struct MuteCase {
  const char* what;
  // A JSON array as text, put into the clip unchanged.
  const char* muteTrackNames;
  ControlState mouseAfter;
};

class MuteTest : public ::testing::TestWithParam<MuteCase> {};

TEST_P(MuteTest, ANormalClipUnbindsTheNamedTracksOfItsCutscene) {
  const MuteCase& c = GetParam();
  test::GameTestWorld world{test::TestWorldOptions{.modules = {RegisterCutsceneProbes}}};
  ControlScene scene(world, std::string(R"({ "duration": 3, "tracks": [
    { "type": "GroupTrack", "name": "Crane", "children": [
      { "type": "ControlStateTrack", "name": "CraneControl", "clips": [
        { "start": 0.2, "duration": 0.5, "controlState": "Normal", "stayInState": true,
          "muteTrackNames": )") +
                                c.muteTrackNames + R"( } ] } ] },
    { "type": "GroupTrack", "name": "Mouse", "children": [
      { "type": "ControlStateTrack", "name": "Hint", "clips": [
        { "start": 1, "duration": 1, "controlState": "Locked", "stayInState": true } ] } ] } ] })");
  // The crane's clip starts at 0.2 s and the mouse's Hint clip at 1 s, so the unbinding has
  // happened before Hint would lock the mouse. At 1.5 s Hint is under the play head: a mouse still
  // Normal means the track lost its binding, a Locked one that it kept it.
  scene.director->Play();
  world.RunFor(1.5);
  EXPECT_EQ(scene.crane->controlState(), ControlState::Normal);
  EXPECT_EQ(scene.mouse->controlState(), c.mouseAfter);
}

INSTANTIATE_TEST_SUITE_P(Names, MuteTest,
                         ::testing::Values(MuteCase{"Named", R"(["Hint"])", ControlState::Normal},
                                           MuteCase{"OtherName", R"(["Music"])",
                                                    ControlState::Locked},
                                           MuteCase{"None", "[]", ControlState::Locked}),
                         [](const auto& info) { return std::string(info.param.what); });

struct JumpCase {
  const char* what;
  bool stayInState;
  // The full list of states the crane receives, in order, so a missing, extra or repeated one
  // fails.
  std::vector<ControlState> applied;
};

class JumpedOverTest : public ::testing::TestWithParam<JumpCase> {};

// At speed 10 the play head moves 1/6 s a frame, from 0.5 straight to 0.67.
TEST_P(JumpedOverTest, AClipASkipJumpsOverIsStillAppliedWithAWarning) {
  const JumpCase& c = GetParam();
  test::GameTestWorld world{test::TestWorldOptions{.modules = {RegisterCutsceneProbes}}};
  ControlScene scene(world, CraneClip(R"({ "start": 0.52, "duration": 0.1,
      "controlState": "Cutscene", "stayInState": )" +
                                      Bool(c.stayInState) + " }"));
  scene.director->Play();
  scene.director->SetSpeed(10);
  // Three frames bring the play head to 0.5, just short of the clip at 0.52. The next step lands
  // at 0.67, past the clip's end at 0.62, so no frame falls inside it.
  world.RunFrames(3);
  EXPECT_TRUE(scene.crane->applied.empty());
  world.RunFrames(2);
  EXPECT_EQ(scene.crane->applied, c.applied);
  EXPECT_EQ(world.LogCount(kJumpedOverWarning), 1u);
  // Ten more frames take the play head to about 2.5, still within the 3 s timeline. The counts
  // must not change, since a clip that was caught up once must not be applied or reported again.
  world.RunFrames(10);
  EXPECT_EQ(world.LogCount(kJumpedOverWarning), 1u);
  EXPECT_EQ(scene.crane->applied, c.applied);
}

INSTANTIATE_TEST_SUITE_P(
    Clips, JumpedOverTest,
    ::testing::Values(
        JumpCase{"StaysInState", true, {ControlState::Cutscene}},
        // Its end has passed as well, so it also ends as a played clip would.
        JumpCase{"ReturnsToNormal", false, {ControlState::Cutscene, ControlState::Normal}}),
    [](const auto& info) { return std::string(info.param.what); });

// The same clip as in the jump test, but at normal speed a frame advances 1/60 s, so about six
// frames fall within its 0.1 s and it needs no catching up.
TEST(ControlStateTrackSceneTest, AtNormalSpeedTheShortClipPlaysWithoutAWarning) {
  test::GameTestWorld world{test::TestWorldOptions{.modules = {RegisterCutsceneProbes}}};
  ControlScene scene(world, CraneClip(R"({ "start": 0.52, "duration": 0.1,
      "controlState": "Cutscene", "stayInState": true })"));
  scene.director->Play();
  world.RunFor(1);
  EXPECT_EQ(scene.crane->applied, (std::vector<ControlState>{ControlState::Cutscene}));
  EXPECT_FALSE(world.Logged(kJumpedOverWarning));
}

TEST(ControlStateTrackSceneTest, ALoopingCutsceneAppliesItsClipsAgainInEveryPass) {
  test::GameTestWorld world{test::TestWorldOptions{.modules = {RegisterCutsceneProbes}}};
  ControlScene scene(
      world, CraneClip(R"({ "start": 0.2, "duration": 0.3, "controlState": "Locked" })", 1));
  scene.director->extrapolationMode = DirectorWrapMode::Loop;
  scene.director->Play();
  world.RunFor(2.6);
  EXPECT_EQ(scene.crane->applied,
            (std::vector<ControlState>{ControlState::Locked, ControlState::Normal,
                                       ControlState::Locked, ControlState::Normal,
                                       ControlState::Locked, ControlState::Normal}));
  // The play head's return to the start must not count as jumping over a clip.
  EXPECT_FALSE(world.Logged(kJumpedOverWarning));
}

}  // namespace
}  // namespace velbrook::hoistling
