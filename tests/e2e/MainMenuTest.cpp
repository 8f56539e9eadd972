#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/files/Files.h"
#include "engine/core/reflection/Json.h"
#include "tests/e2e/LevelRun.h"
#include "tests/support/TempFolder.h"

namespace velbrook::test {
namespace {

using engine::Json;

// Where a child taps, in pixels from the bottom left of a 1280x720 screen.
struct Point {
  float x, y;
};
constexpr Point kSkipIntro{1200, 80};
constexpr Point kToolbox{640, 171};
constexpr Point kScrewdriver{340, 450};
constexpr Point kLevelSelect{1086, 642};
// The first chooser's holes, in level order.
constexpr Point kHole[] = {{180, 190}, {410, 320}, {640, 180}, {870, 310}};

// From the start the intro is skipped, the toolbox opened and the screwdriver chosen.
constexpr uint64_t kSkipAt = 200, kToolboxAt = 500, kToolAt = 700;
// A level's solution is timed for its hand-over when opened first; these are the frames by
// which the hand-over comes later when the level is reached through the menu.
constexpr uint64_t kFirstLevelFromTool = 744;
constexpr uint64_t kBathFromChooser = 964;
// The same for the robot workshop reached from the bath level played after the chooser.
constexpr uint64_t kWorkshopFromBath = 1914;
constexpr uint64_t kHandOverWhenOpenedFirst = 236;

void Tap(Json& script, uint64_t frame, Point at) {
  script["events"].push_back(
      {{"frame", frame}, {"type", "tap"}, {"id", 0}, {"x", at.x}, {"y", at.y}});
}

Json ToTheTools() {
  Json script = {{"events", Json::array()}};
  Tap(script, kSkipAt, kSkipIntro);
  Tap(script, kToolboxAt, kToolbox);
  Tap(script, kToolAt, kScrewdriver);
  return script;
}

void AppendSolution(Json& script, const std::string& level, uint64_t shift) {
  std::string file = std::string(HOISTLING_SOURCE_DIR) + "/tests/e2e/solutions/" + level + ".json";
  Json solution = ReadJson(file);
  for (Json event : solution["events"]) {
    event["frame"] = event["frame"].get<uint64_t>() + shift;
    script["events"].push_back(event);
  }
}

// The whole program from the loading scene (no --scene), with `prefs` as the stored progress
// and `collectibles` (unless empty) as the collectible save file; a language is stored unless
// `prefs` names one, so no first-start language screen comes.
ProgramRun RunFromStart(const Json& script, Json prefs, int seconds,
                        const std::string& collectibles = "") {
  if (!prefs.contains("game_language")) prefs["game_language"] = {{"string", "English"}};
  TempFolder folder;
  const std::string& dir = folder.Path();
  EXPECT_TRUE(engine::Files::WriteAllText(dir + "/script.json", script.dump()));
  EXPECT_TRUE(engine::Files::CreateDirectories(dir + "/prefs"));
  EXPECT_TRUE(engine::Files::WriteAllText(dir + "/prefs/prefs.json", prefs.dump()));
  if (!collectibles.empty()) {
    EXPECT_TRUE(engine::Files::WriteAllText(dir + "/collectibleSaveObject.json", collectibles));
  }
  ProgramOutput program =
      RunProgram("--headless --log --seconds " + std::to_string(seconds) + " --data-dir " + dir +
                 " --report " + dir + "/report.json --script " + dir + "/script.json");
  ProgramRun run;
  run.status = program.status;
  run.output = program.output;
  run.report = ReadJson(dir + "/report.json");
  run.prefs = ReadJson(dir + "/prefs/prefs.json");
  return run;
}

std::vector<uint64_t> FramesOf(const ProgramRun& run, const std::string& clip) {
  std::vector<uint64_t> frames;
  for (const Json& sound : run.report.value("sounds", Json::array()))
    if (sound.value("clip", "") == clip) frames.push_back(sound["frame"].get<uint64_t>());
  return frames;
}

bool AnyLevelOpen(const ProgramRun& run) {
  for (const Json& scene : run.report.value("scenes", Json::array()))
    if (scene.get<std::string>().rfind("E01_", 0) == 0) return true;
  return false;
}

int Pref(const ProgramRun& run, const std::string& key) {
  return run.prefs.value(key, Json::object()).value("int", -1);
}

// A first game, by taps alone: the screwdriver leads straight into level 1, its solution wins
// it, and in level 2 three taps on the level-select button fold the level away and drop the
// chooser in, where hole 2 is open: tapping it brings level 2 back.
TEST(MainMenu, AFirstGameGoesFromTheToolboxThroughLevelOneBackToTheChooser) {
  Json script = ToTheTools();
  AppendSolution(script, "E01_001_MouseGoesHome", kFirstLevelFromTool);
  for (uint64_t frame : {1800, 1810, 1820}) Tap(script, frame, kLevelSelect);
  Tap(script, 2100, kHole[1]);
  ProgramRun run = RunFromStart(script, Json::object(), 46);
  ASSERT_EQ(run.status, 0) << run.output;
  EXPECT_EQ(FramesOf(run, "crane_unfold").front(), kHandOverWhenOpenedFirst + kFirstLevelFromTool)
      << "level 1 did not hand the crane over when its solution expects it";
  size_t won =
      run.output.find("Scene active, from: E01_001_MouseGoesHome to: E01_002_CrateAndCheese");
  ASSERT_NE(won, std::string::npos) << run.output;
  size_t back = run.output.find("Scene active, from: E01_002_CrateAndCheese to: mainScene", won);
  ASSERT_NE(back, std::string::npos) << "the level-select taps did not fold the level\n"
                                     << run.output;
  EXPECT_NE(run.output.find("Scene active, from: mainScene to: E01_002_CrateAndCheese", back),
            std::string::npos)
      << "hole 2 did not open level 2\n"
      << run.output;
  EXPECT_EQ(FramesOf(run, "menu_hole_clicked").size(), 1u);
  EXPECT_EQ(run.report.value("activeScene", ""), "E01_002_CrateAndCheese");
  EXPECT_EQ(run.output.find("[error]"), std::string::npos) << run.output;
  EXPECT_EQ(run.output.find("enough levelButtonPlacementTransforms"), std::string::npos)
      << "a chooser has fewer holes than its episode has levels\n"
      << run.output;
}

// With level 2 reached, the screwdriver opens the chooser; the grey third hole makes the mouse
// say its line, and no level is loaded.
TEST(MainMenu, AGreyHoleSpeaksAndLoadsNothing) {
  Json script = ToTheTools();
  Tap(script, 950, kHole[2]);
  Json prefs = {{"LevelReachedEp1", {{"int", 1}}}, {"LastLevelEp1", {{"int", 1}}}};
  ProgramRun run = RunFromStart(script, prefs, 20);
  ASSERT_EQ(run.status, 0) << run.output;
  std::vector<uint64_t> said = FramesOf(run, "menu_hole_locked");
  ASSERT_EQ(said.size(), 1u) << run.output;
  EXPECT_EQ(said.front(), 951u);
  EXPECT_TRUE(FramesOf(run, "menu_hole_clicked").empty());
  EXPECT_FALSE(AnyLevelOpen(run)) << run.output;
  EXPECT_EQ(run.output.find("to: E01_"), std::string::npos) << run.output;
}

// Stored progress at the bath level, with every robot part collected before: its hole in the
// chooser, its solution, the robot workshop's solution and the closing scene end the episode;
// the player is back at the toolbox, which offers the soldering iron.
TEST(MainMenu, FinishingTheLastLevelStoresTheEpisodeAndReturnsToTheToolbox) {
  Json script = ToTheTools();
  Tap(script, 900, kHole[3]);
  AppendSolution(script, "E01_004_BathTime", kBathFromChooser);
  AppendSolution(script, "E01_006_RobotWorkshop", kWorkshopFromBath);
  Json prefs = {{"LevelReachedEp1", {{"int", 3}}}, {"LastLevelEp1", {{"int", 3}}}};
  ProgramRun run = RunFromStart(
      script, prefs, 80,
      R"({"collectedLists_ep1":["scrap_head","scrap_arm","scrap_spring","scrap_wheel"]})");
  ASSERT_EQ(run.status, 0) << run.output;
  EXPECT_EQ(FramesOf(run, "crane_unfold").front(), kHandOverWhenOpenedFirst + kBathFromChooser);
  EXPECT_NE(run.output.find("FINISH ASSEMBLY"), std::string::npos) << run.output;
  size_t closing = run.output.find("from: E01_006_RobotWorkshop to: E01_005_HomeAgain");
  ASSERT_NE(closing, std::string::npos) << run.output;
  EXPECT_NE(run.output.find("LoadMainMenu ()", closing), std::string::npos) << run.output;
  EXPECT_EQ(Pref(run, "ep1Finished"), 1);
  EXPECT_FALSE(AnyLevelOpen(run)) << run.output;
  EXPECT_FALSE(FramesOf(run, "menu_solderingIron").empty()) << "the next tool was not offered";
  EXPECT_EQ(run.output.find("[error]"), std::string::npos) << run.output;
}

// The buttons of one way of playing without a pointer.
struct NoPointer {
  const char* name;
  const char* type;
  const char* field;
  const char* right;
  const char* left;
  const char* press;
};

void Press(Json& script, uint64_t frame, const NoPointer& way, const char* button) {
  script["events"].push_back({{"frame", frame}, {"type", way.type}, {way.field, button}});
}

class KeysOnly : public ::testing::TestWithParam<NoPointer> {};

// Without a finger: the first direction picks the intro's skip button, the title screen starts
// on the toolbox and the toolbox on the screwdriver, the chooser on the current hole (2); one
// step left and a press bring level 1.
TEST_P(KeysOnly, TheToolboxAndTheChooserLeadIntoALevel) {
  const NoPointer& way = GetParam();
  Json script = {{"events", {{{"frame", 1}, {"type", "padConnected"}, {"on", true}}}}};
  Press(script, kSkipAt, way, way.right);
  Press(script, kSkipAt + 10, way, way.press);
  Press(script, kToolboxAt, way, way.press);
  Press(script, kToolAt, way, way.press);
  Press(script, 950, way, way.left);
  Press(script, 960, way, way.press);
  Json prefs = {{"LevelReachedEp1", {{"int", 1}}}, {"LastLevelEp1", {{"int", 1}}}};
  ProgramRun run = RunFromStart(script, prefs, 22);
  ASSERT_EQ(run.status, 0) << run.output;
  EXPECT_EQ(FramesOf(run, "menu_hole_clicked").size(), 1u) << run.output;
  EXPECT_NE(run.output.find("Scene active, from: mainScene to: E01_001_MouseGoesHome"),
            std::string::npos)
      << run.output;
  EXPECT_EQ(run.output.find("E01_002_CrateAndCheese"), std::string::npos) << run.output;
  EXPECT_EQ(run.output.find("[error]"), std::string::npos) << run.output;
}

INSTANTIATE_TEST_SUITE_P(
    Devices, KeysOnly,
    ::testing::Values(NoPointer{"Keyboard", "key", "key", "RightArrow", "LeftArrow", "Return"},
                      NoPointer{"Gamepad", "pad", "button", "DpadRight", "DpadLeft", "A"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace velbrook::test
