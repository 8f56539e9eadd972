#include <gtest/gtest.h>

#include <string>

#include "engine/core/reflection/Json.h"
#include "tests/e2e/LevelRun.h"

namespace velbrook::test {
namespace {

using engine::Json;

// A finger swinging the wrecking ball right, back and right again, from the hand-over on.
Json Swing() {
  Json events = Json::array();
  float x = 640;
  events.push_back({{"frame", 300}, {"type", "touchDown"}, {"id", 0}, {"x", x}, {"y", 360.0}});
  for (int frame = 301; frame < 391; ++frame) {
    x += (frame < 331 || frame >= 361) ? 12.0f : -12.0f;
    events.push_back({{"frame", frame}, {"type", "touchMove"}, {"id", 0}, {"x", x}, {"y", 360.0}});
  }
  events.push_back({{"frame", 391}, {"type", "touchUp"}, {"id", 0}, {"x", x}, {"y", 360.0}});
  return {{"events", events}};
}

int TimesPlayed(const ProgramRun& run, const std::string& clip) {
  int times = 0;
  for (const Json& sound : run.report.value("sounds", Json::array()))
    times += sound.value("clip", "").find(clip) != std::string::npos ? 1 : 0;
  return times;
}

// Through the whole program: the swung ball cracks the plank wall and then bursts it.
TEST(BreakablesPlay, TheSwungWreckingBallBurstsThePlankWall) {
  ProgramRun run = RunLevel("E10_004_Breakables", Swing(), "--seconds 8");
  ASSERT_EQ(run.status, 0) << run.output;
  EXPECT_GE(TimesPlayed(run, "wood_crack"), 1) << run.output;
  EXPECT_EQ(TimesPlayed(run, "wood_break"), 1) << run.output;
}

}  // namespace
}  // namespace velbrook::test
