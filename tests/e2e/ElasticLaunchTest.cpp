#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/e2e/LevelRun.h"

namespace velbrook::test {
namespace {

namespace fs = std::filesystem;

// tests/e2e/elastic_launch.json: the crane takes the elastic's handle, pulls it back and lets
// go. She is placed at the start, launched by the release, lands in the landing area and is
// put back in the elastic by her arm.
TEST(ElasticLaunch, TheCranesPullLaunchesHerAndTheLandingAreaPutsHerBack) {
  std::string dataDir = (fs::temp_directory_path() / "hoistling-elastic-launch").string();
  fs::remove_all(dataDir);
  ProgramOutput run = RunProgram(
      "--headless --log --seconds 14 --scene E10_013_ElasticLaunch "
      "--data-dir " +
      dataDir + " --script " + std::string(HOISTLING_SOURCE_DIR) +
      "/tests/e2e/elastic_launch.json");
  fs::remove_all(dataDir);
  ASSERT_EQ(run.status, 0) << run.output;
  const std::string placed = "Vuraduzid in place in Elastic";
  size_t first = run.output.find(placed);
  ASSERT_NE(first, std::string::npos) << run.output;
  size_t launched = run.output.find("Vuraduzid launched by Elastic", first);
  ASSERT_NE(launched, std::string::npos) << "the release did not launch her\n" << run.output;
  EXPECT_NE(run.output.find(placed, launched), std::string::npos)
      << "she was not put back after landing\n"
      << run.output;
}

}  // namespace
}  // namespace velbrook::test
