#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/reflection/Json.h"
#include "tests/e2e/LevelRun.h"

namespace velbrook::test {
namespace {

using engine::Json;

constexpr uint64_t kFramesPerSecond = 60;

// Frames on which the spoken hint started.
std::vector<uint64_t> Heard(const Json& report, const std::string& clip) {
  std::vector<uint64_t> frames;
  for (const Json& sound : report["sounds"]) {
    if (sound["clip"] == clip) frames.push_back(sound["frame"]);
  }
  return frames;
}

// Nobody touches the first level: its first hint speaks a few seconds in, and the next ones
// come with longer and longer pauses between them (10 s, then 14 s).
TEST(IdleHints, AnIdleLevelHintsAgainWithGrowingPauses) {
  ProgramRun run =
      RunLevel("E01_001_MouseGoesHome", Json{{"events", Json::array()}}, "--seconds 40");
  ASSERT_EQ(run.status, 0) << run.output;
  std::vector<uint64_t> hints = Heard(run.report, "hint_grab");
  ASSERT_EQ(hints.size(), 3u) << run.output;
  EXPECT_NEAR(double(hints[1] - hints[0]), 10.0 * kFramesPerSecond, 2);
  EXPECT_NEAR(double(hints[2] - hints[1]), 14.0 * kFramesPerSecond, 2);
  // The arrow stays drawn until its step changes, so it is drawn once.
  EXPECT_EQ(Heard(run.report, "hint_arrow_draw").size(), 1u);
}

// A tap just before the second hint is due pushes it to at least the idle time (5 s) after
// the tap.
TEST(IdleHints, ATouchRestartsTheWait) {
  ProgramRun idle =
      RunLevel("E01_001_MouseGoesHome", Json{{"events", Json::array()}}, "--seconds 25");
  std::vector<uint64_t> hints = Heard(idle.report, "hint_grab");
  ASSERT_GE(hints.size(), 2u) << idle.output;
  uint64_t tap = hints[1] - kFramesPerSecond;
  Json script{
      {"events",
       Json::array({Json{{"frame", tap}, {"type", "tap"}, {"id", 0}, {"x", 300}, {"y", 500}}})}};
  ProgramRun touched = RunLevel("E01_001_MouseGoesHome", script, "--seconds 25");
  ASSERT_EQ(touched.status, 0) << touched.output;
  std::vector<uint64_t> after = Heard(touched.report, "hint_grab");
  ASSERT_GE(after.size(), 2u) << touched.output;
  EXPECT_EQ(after[0], hints[0]);
  EXPECT_GE(after[1], tap + 5 * kFramesPerSecond);
  // Only the idle wait was added, not another pause.
  EXPECT_LT(after[1], tap + 7 * kFramesPerSecond);
}

// The hint button, top left, is offered 5 s into the level; a tap on it at 12 s opens the
// level's video with its spoken track, and the game's clock stands still until the 7 s video
// has played to its end.
class VideoHint : public ::testing::Test {
 protected:
  static constexpr uint64_t kTapFrame = 12 * kFramesPerSecond;
  static constexpr double kVideoSeconds = 7;

  static ProgramRun Run(bool tap, const std::string& length) {
    Json events = Json::array();
    if (tap)
      events.push_back({{"frame", kTapFrame}, {"type", "tap"}, {"id", 0}, {"x", 78}, {"y", 642}});
    return RunLevel("E01_001_MouseGoesHome", Json{{"events", events}}, length);
  }
};

TEST_F(VideoHint, TheHintButtonPlaysTheVideoWhileTheGameStandsStill) {
  ProgramRun untouched = Run(false, "--seconds 15");
  ProgramRun watching = Run(true, "--seconds 15");
  ASSERT_EQ(watching.status, 0) << watching.output;
  EXPECT_EQ(Heard(untouched.report, "E01_L1_hint").size(), 0u);
  std::vector<uint64_t> spoken = Heard(watching.report, "E01_L1_hint");
  ASSERT_EQ(spoken.size(), 1u) << watching.output;
  EXPECT_LE(spoken[0], kTapFrame + 2);
  EXPECT_EQ(watching.report["timeScale"], 0.0);
  double frozen = double(untouched.report["time"]) - double(watching.report["time"]);
  EXPECT_NEAR(frozen, 3.0, 0.1);
}

TEST_F(VideoHint, TheGameGoesOnWhenTheVideoHasEnded) {
  ProgramRun untouched = Run(false, "--seconds 22");
  ProgramRun watched = Run(true, "--seconds 22");
  ASSERT_EQ(watched.status, 0) << watched.output;
  EXPECT_EQ(watched.report["timeScale"], 1.0);
  double frozen = double(untouched.report["time"]) - double(watched.report["time"]);
  EXPECT_NEAR(frozen, kVideoSeconds, 0.1);
}

}  // namespace
}  // namespace velbrook::test
