#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Json.h"
#include "tests/e2e/LevelRun.h"

namespace velbrook::test {
namespace {

using engine::Json;

std::string EpisodeTwoSolution(const std::string& name) {
  return std::string(HOISTLING_SOURCE_DIR) + "/tests/e2e/solutions/" + name + ".json";
}

bool OutroPlayed(const ProgramRun& run, const std::string& outroClip) {
  for (const Json& sound : run.report.value("sounds", Json::array()))
    if (sound.value("clip", "").find(outroClip) != std::string::npos) return true;
  return false;
}

struct EpisodeTwoCase {
  std::string level;
  std::string solution;
  std::string outroClip;
  int seconds;
};

class EpisodeTwoLevel : public testing::TestWithParam<EpisodeTwoCase> {};

// A level opened first is won by its scripted touches: its goal completes, the mouse speaks its
// closing line and the closing cutscene starts.
TEST_P(EpisodeTwoLevel, ItsSolutionWinsIt) {
  const EpisodeTwoCase& c = GetParam();
  Json script = ReadJson(EpisodeTwoSolution(c.solution));
  ProgramRun run = RunLevel(c.level, script, "--seconds " + std::to_string(c.seconds));
  ASSERT_EQ(run.status, 0) << run.output;
  EXPECT_EQ(run.output.find("ProgressManager not set"), std::string::npos) << run.output;
  EXPECT_TRUE(OutroPlayed(run, c.outroClip)) << run.output;
}

const EpisodeTwoCase kSolutions[] = {
    {"E02_001_CratesInTheBox", "E02_001_CratesInTheBox", "E02_L1_outro", 19},
    {"E02_002_WreckingBallRescue", "E02_002_WreckingBallRescue", "E02_L2_outro", 12},
    {"E02_003_MagnetMagic", "E02_003_MagnetMagic", "E02_L3_outro", 13},
};

INSTANTIATE_TEST_SUITE_P(Levels, EpisodeTwoLevel, testing::ValuesIn(kSolutions),
                         [](const testing::TestParamInfo<EpisodeTwoCase>& info) {
                           return info.param.solution;
                         });

}  // namespace
}  // namespace velbrook::test
