#include <gtest/gtest.h>

#include <string>

#include "engine/core/reflection/Json.h"
#include "tests/e2e/LevelRun.h"

namespace velbrook::test {
namespace {

using engine::Json;

const std::string kTeamWork = "E05_003_TeamWork";

Json EpisodeFiveSolution(const std::string& level) {
  return ReadJson(std::string(HOISTLING_SOURCE_DIR) + "/tests/e2e/solutions/" + level + ".json");
}

bool EpisodeFivePlayed(const ProgramRun& run, const std::string& clip) {
  for (const Json& sound : run.report.value("sounds", Json::array()))
    if (sound.value("clip", "") == clip) return true;
  return false;
}

int EpisodeFiveStoredInt(const ProgramRun& run, const std::string& key) {
  return run.prefs.value(key, Json::object()).value("int", 0);
}

// The crane pulls the elastic back and lets go: she flies through the level's marshmallow, which
// is stored as picked, comes to rest at her flag, and the closing cutscene ends the level.
TEST(EpisodeFive, TheTeamWorkSolutionLaunchesHerThroughTheMarshmallowToHerFlag) {
  ProgramRun run = RunLevel(kTeamWork, EpisodeFiveSolution(kTeamWork), "--seconds 16");
  ASSERT_EQ(run.status, 0) << run.output;
  size_t launched = run.output.find("Vuraduzid launched by Elastic");
  ASSERT_NE(launched, std::string::npos) << run.output;
  EXPECT_NE(run.output.find("Marshmallow picked: " + kTeamWork, launched), std::string::npos)
      << run.output;
  EXPECT_EQ(EpisodeFiveStoredInt(run, kTeamWork), 1);
  EXPECT_TRUE(EpisodeFivePlayed(run, "E05_send_off")) << "her send-off line";
  EXPECT_TRUE(EpisodeFivePlayed(run, "jingle_collect")) << "she never reached her flag\n"
                                                        << run.output;
  EXPECT_NE(run.output.find("Scene active, from: " + kTeamWork), std::string::npos) << run.output;
}

// Without the crane's pull she stays in the elastic and the level stays.
TEST(EpisodeFive, TheTeamWorkLevelIsNotWonWithoutTheLaunch) {
  ProgramRun run = RunLevel(kTeamWork, Json{{"events", Json::array()}}, "--seconds 12");
  ASSERT_EQ(run.status, 0) << run.output;
  EXPECT_EQ(run.output.find("Vuraduzid launched"), std::string::npos) << run.output;
  EXPECT_EQ(EpisodeFiveStoredInt(run, kTeamWork), 0);
  EXPECT_EQ(run.report.value("activeScene", ""), kTeamWork);
}

}  // namespace
}  // namespace velbrook::test
