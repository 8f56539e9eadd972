#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/core/files/Files.h"
#include "tests/e2e/LevelRun.h"
#include "tests/support/TempFolder.h"

namespace velbrook::test {
namespace {

using engine::Json;

// The main menu's settings button, top right at 1280x720, and the intro's skip button.
constexpr int kOpenX = 1192, kOpenY = 632;
constexpr int kSkipX = 1200, kSkipY = 80;
// The intro is skipped at frame 200; the menu's title screen is up by this many frames later.
constexpr int kMenuUp = 300;

// A run of the whole program from its start to the main menu, in a data folder that outlives
// it; `events` count their frames from the menu's title screen.
ProgramRun RunSettings(const std::string& dir, Json events, int frames) {
  for (Json& e : events) e["frame"] = e["frame"].get<int>() + kMenuUp;
  Json skip = {{"frame", 200}, {"type", "tap"}, {"id", 0}, {"x", kSkipX}, {"y", kSkipY}};
  events.insert(events.begin(), skip);
  EXPECT_TRUE(engine::Files::WriteAllText(dir + "/script.json", Json{{"events", events}}.dump()));
  ProgramOutput program =
      RunProgram("--headless --log --frames " + std::to_string(frames + kMenuUp) + " --data-dir " +
                 dir + " --report " + dir + "/report.json --script " + dir + "/script.json");
  ProgramRun run;
  run.status = program.status;
  run.output = program.output;
  run.report = ReadJson(dir + "/report.json");
  run.prefs = ReadJson(dir + "/prefs/prefs.json");
  return run;
}

void StorePrefs(const std::string& dir, const char* json) {
  std::filesystem::create_directories(dir + "/prefs");
  ASSERT_TRUE(engine::Files::WriteAllText(dir + "/prefs/prefs.json", json));
}

Json Tap(int frame, int x, int y) {
  return {{"frame", frame}, {"type", "tap"}, {"id", 0}, {"x", x}, {"y", y}};
}

// Key presses one every 20 frames from `frame` on.
void Keys(Json& events, int frame, std::initializer_list<const char*> keys) {
  for (const char* key : keys) {
    events.push_back({{"frame", frame}, {"type", "key"}, {"key", key}});
    frame += 20;
  }
}

// The gain the first click of a run started at: the effects volume on top of the click's own.
double FirstClickGain(const ProgramRun& run) {
  for (const Json& s : run.report["sounds"])
    if (s["clip"] == "ui_click") return s["gain"].get<double>();
  return -1;
}

TEST(SettingsMenu, VolumesSetByKeysAreStoredAndHeardAfterARestart) {
  TempFolder folder;
  const std::string& dir = folder.Path();
  StorePrefs(dir, R"({ "game_language": {"string": "English"} })");
  Json events = Json::array({Tap(200, kOpenX, kOpenY)});
  // Root page: Return opens the sound page on its music slider.
  Keys(events, 300, {"Return"});
  Keys(events, 400,
       {"LeftArrow", "LeftArrow", "LeftArrow", "LeftArrow", "LeftArrow", "DownArrow", "LeftArrow",
        "LeftArrow", "LeftArrow"});
  ProgramRun first = RunSettings(dir, events, 700);
  ASSERT_EQ(first.status, 0) << first.output;
  EXPECT_NEAR(first.prefs["music_volume"]["float"].get<double>(), 0.5, 1e-4);
  EXPECT_NEAR(first.prefs["sfx_volume"]["float"].get<double>(), 0.7, 1e-4);

  ProgramRun second = RunSettings(dir, Json::array({Tap(200, kOpenX, kOpenY)}), 300);
  ASSERT_EQ(second.status, 0) << second.output;
  double before = FirstClickGain(first), after = FirstClickGain(second);
  ASSERT_GT(before, 0);
  EXPECT_NEAR(after / before, 0.7, 1e-3) << "the stored effects volume is on the mixer at start";
}

TEST(SettingsMenu, AResetConfirmedInThePopupWipesProgressAndStartsAtTheLanguageScreen) {
  TempFolder folder;
  const std::string& dir = folder.Path();
  StorePrefs(dir, R"({ "game_language": {"string": "French"}, "LevelReachedEp1": {"int": 3} })");
  Json events = Json::array({Tap(200, kOpenX, kOpenY)});
  // From the sound button: right, right, down to the reset button; its page opens on the reset
  // button, whose press only asks; the pop-up starts on "no".
  Keys(events, 300, {"RightArrow", "RightArrow", "DownArrow", "Return"});
  Keys(events, 460, {"Return"});
  Keys(events, 520, {"LeftArrow", "Return"});
  ProgramRun run = RunSettings(dir, events, 2400);
  ASSERT_EQ(run.status, 0) << run.output;
  EXPECT_EQ(run.prefs["LevelReachedEp1"]["int"], 0);
  EXPECT_EQ(run.prefs["game_language"]["string"], "Unknown");
  bool languageScreen = false;
  for (const Json& scene : run.report["scenes"]) languageScreen |= scene == "LanguageSelection";
  EXPECT_TRUE(languageScreen) << run.report.dump();
}

TEST(SettingsMenu, AResetNotConfirmedKeepsEverything) {
  TempFolder folder;
  const std::string& dir = folder.Path();
  StorePrefs(dir, R"({ "game_language": {"string": "French"}, "LevelReachedEp1": {"int": 3} })");
  Json events = Json::array({Tap(200, kOpenX, kOpenY)});
  Keys(events, 300, {"RightArrow", "RightArrow", "DownArrow", "Return"});
  Keys(events, 460, {"Return", "Return"});
  ProgramRun run = RunSettings(dir, events, 700);
  ASSERT_EQ(run.status, 0) << run.output;
  EXPECT_EQ(run.prefs["LevelReachedEp1"]["int"], 3);
  EXPECT_EQ(run.prefs["game_language"]["string"], "French");
}

}  // namespace
}  // namespace velbrook::test
