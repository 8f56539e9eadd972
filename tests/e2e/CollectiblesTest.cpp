#include <gtest/gtest.h>

#include <string>

#include "engine/core/files/Files.h"
#include "engine/core/reflection/Json.h"
#include "tests/e2e/LevelRun.h"
#include "tests/support/TempFolder.h"

namespace velbrook::test {
namespace {

using engine::Files;
using engine::Json;

const std::string kLevelOne = "E01_001_MouseGoesHome";
const std::string kLevelTwo = "E01_002_CrateAndCheese";
constexpr const char* kSaveFile = "/collectibleSaveObject.json";

// Runs the program headless in a data folder the test keeps, so that one run can start where
// another quit.
ProgramOutput RunIn(const TempFolder& data, const std::string& scene, const Json& script,
                    int seconds) {
  std::string scriptFile = data / "script.json";
  EXPECT_TRUE(Files::WriteAllText(scriptFile, script.dump()));
  return RunProgram("--headless --log --seconds " + std::to_string(seconds) + " --scene " + scene +
                    " --data-dir " + data.Path() + " --script " + scriptFile);
}

Json Solution(const std::string& level) {
  return ReadJson(std::string(HOISTLING_SOURCE_DIR) + "/tests/e2e/solutions/" + level + ".json");
}

Json NoInput() {
  return {{"events", Json::array()}};
}

Json KeyAt(uint64_t frame, const std::string& key) {
  return {{"events", Json::array({{{"frame", frame}, {"type", "key"}, {"key", key}}})}};
}

int RowOf(const Json& save, const std::string& level) {
  const Json& names = save["levelItemData_levelName"];
  for (size_t i = 0; i < names.size(); ++i)
    if (names[i] == level) return save["levelItemData_collectible"][i].get<int>();
  return -1;
}

// Level 1 won by its solution celebrates and stores its picture, and the run carries on into
// level 2, which gets a picture of its own. Started again, level 2 shows the same picture
// (nothing new is picked) and the collected list is still there.
TEST(Collectibles, TheSolutionCollectsLevelOnesPictureAndANewStartKeepsWhatWasStored) {
  TempFolder data;
  ProgramOutput won = RunIn(data, kLevelOne, Solution(kLevelOne), 22);
  ASSERT_EQ(won.status, 0) << won.output;
  Json first = ReadJson(data.Path() + kSaveFile);
  ASSERT_EQ(first["collectedLists_ep1"].size(), 1u) << first.dump();
  std::string item = first["collectedLists_ep1"][0].get<std::string>();
  EXPECT_NE(won.output.find(item + " is collected"), std::string::npos) << won.output;
  EXPECT_EQ(RowOf(first, kLevelOne), -1) << "a collected level's row is removed";
  int levelTwo = RowOf(first, kLevelTwo);
  ASSERT_GE(levelTwo, 0) << first.dump();
  EXPECT_EQ(first["levelsWithItems"], Json::array({kLevelTwo}));

  ProgramOutput again = RunIn(data, kLevelTwo, NoInput(), 6);
  ASSERT_EQ(again.status, 0) << again.output;
  Json second = ReadJson(data.Path() + kSaveFile);
  EXPECT_EQ(second["collectedLists_ep1"], first["collectedLists_ep1"]);
  EXPECT_EQ(RowOf(second, kLevelTwo), levelTwo);
  EXPECT_EQ(second["collectible_Integers_ep1"], first["collectible_Integers_ep1"]);
  EXPECT_NE(again.output.find("Succesfully got sprite from atlas"), std::string::npos);
  EXPECT_EQ(again.output.find("[warning] /"), std::string::npos) << again.output;
}

// What the player had is never overwritten unseen: the unreadable file is kept aside and the
// level is played and collected as on a first run.
TEST(Collectibles, ACorruptSaveFileIsKeptAsideAndTheGamePlaysOn) {
  TempFolder data;
  const std::string broken = R"({"collectedLists_ep1":["scrap_wheel")";
  ASSERT_TRUE(Files::WriteAllText(data.Path() + kSaveFile, broken));
  ProgramOutput run = RunIn(data, kLevelOne, Solution(kLevelOne), 22);
  ASSERT_EQ(run.status, 0) << run.output;
  EXPECT_EQ(Files::ReadAllText(data.Path() + kSaveFile + ".corrupt").value_or(""), broken);
  EXPECT_NE(
      run.output.find("[warning] Collectible file " + data.Path() + kSaveFile + " cannot be used"),
      std::string::npos)
      << run.output;
  Json save = ReadJson(data.Path() + kSaveFile);
  EXPECT_EQ(save["collectedLists_ep1"].size(), 1u) << save.dump();
}

// The developer's clear wipes the file with the rest of the progress; the game starts over.
TEST(Collectibles, ClearEverythingRemovesTheSaveFile) {
  TempFolder data;
  ASSERT_TRUE(
      Files::WriteAllText(data.Path() + kSaveFile, R"({"collectedLists_ep1":["scrap_wheel"]})"));
  ProgramOutput run = RunIn(data, "E10_001_CraneTest", KeyAt(300, "C"), 10);
  ASSERT_EQ(run.status, 0) << run.output;
  EXPECT_FALSE(Files::Exists(data.Path() + kSaveFile));
  EXPECT_FALSE(Files::Exists(data.Path() + kSaveFile + ".corrupt"));
}

}  // namespace
}  // namespace velbrook::test
