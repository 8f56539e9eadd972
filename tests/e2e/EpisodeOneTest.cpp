#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/files/Files.h"
#include "engine/core/reflection/Json.h"
#include "engine/render/Bitmap.h"
#include "tests/e2e/LevelRun.h"
#include "tests/support/TempFolder.h"

namespace velbrook::test {
namespace {

using engine::Json;

// The first four levels of episode 1, in the order the episode plays them.
const std::array<std::string, 4> kLevels = {"E01_001_MouseGoesHome", "E01_002_CrateAndCheese",
                                            "E01_003_PondRescue", "E01_004_BathTime"};
// Where the child builds the robot, after the last level.
const std::string kWorkshop = "E01_006_RobotWorkshop";
// Where the episode ends, after the workshop.
const std::string kClosingScene = "E01_005_HomeAgain";

// A level opened first hands the crane over on this frame; every solution is timed for it.
constexpr uint64_t kHandOverWhenOpenedFirst = 236;
// Frames by which a level's solution is shifted when the level is reached from the one before
// in a run that starts at level 1: its hand-over comes this much later.
constexpr std::array<uint64_t, 3> kShiftInEpisodeRun = {0, 698, 2067};

std::string SolutionFile(const std::string& level) {
  return std::string(HOISTLING_SOURCE_DIR) + "/tests/e2e/solutions/" + level + ".json";
}

ProgramRun RunEpisodeLevel(const std::string& level, const Json& script, int seconds) {
  return RunLevel(level, script, "--seconds " + std::to_string(seconds));
}

// The solution's input, every event moved `shift` frames later, appended to `script`.
void AppendSolution(Json& script, const std::string& level, uint64_t shift) {
  Json solution = ReadJson(SolutionFile(level));
  ASSERT_TRUE(solution.contains("events")) << SolutionFile(level);
  for (Json event : solution["events"]) {
    event["frame"] = event["frame"].get<uint64_t>() + shift;
    script["events"].push_back(event);
  }
}

std::vector<uint64_t> FramesOfSound(const ProgramRun& run, const std::string& clip) {
  std::vector<uint64_t> frames;
  for (const Json& sound : run.report.value("sounds", Json::array()))
    if (sound.value("clip", "") == clip) frames.push_back(sound["frame"].get<uint64_t>());
  return frames;
}

int LevelReachedInEpisodeOne(const ProgramRun& run) {
  const Json& entry = run.prefs.value("LevelReachedEp1", Json::object());
  return entry.value("int", -1);
}

std::string Activated(const std::string& from, const std::string& to) {
  return "Scene active, from: " + from + " to: " + to;
}

// From the loading scene, with the first level opened: the solutions of levels 1, 2 and 3, one
// after another, win each level in turn, each closing cutscene carries the mouse through the
// mousehole into the next level, and the run ends in level 4 with its index stored as the level
// reached of episode 1.
TEST(EpisodeOne, TheSolutionsWinLevelsOneToThreeInARowAndTheRunEndsInLevelFour) {
  Json script = {{"events", Json::array()}};
  for (size_t i = 0; i < kShiftInEpisodeRun.size(); ++i)
    AppendSolution(script, kLevels[i], kShiftInEpisodeRun[i]);
  ProgramRun run = RunEpisodeLevel(kLevels[0], script, 54);
  ASSERT_EQ(run.status, 0) << run.output;

  // Each level must hand the crane over when its solution expects it, or its input is lost.
  std::vector<uint64_t> handOvers = FramesOfSound(run, "crane_unfold");
  for (size_t i = 0; i < kShiftInEpisodeRun.size(); ++i) {
    uint64_t expected = kHandOverWhenOpenedFirst + kShiftInEpisodeRun[i];
    ASSERT_GT(handOvers.size(), i) << kLevels[i] << " never handed the crane over\n" << run.output;
    EXPECT_EQ(handOvers[i], expected) << kLevels[i] << " handed the crane over on another frame";
  }

  size_t searchFrom = 0;
  for (size_t i = 0; i + 1 < kLevels.size(); ++i) {
    size_t at = run.output.find(Activated(kLevels[i], kLevels[i + 1]), searchFrom);
    ASSERT_NE(at, std::string::npos) << kLevels[i] << " was not won\n" << run.output;
    searchFrom = at;
  }
  EXPECT_EQ(run.report.value("activeScene", ""), kLevels[3]);
  std::vector<std::string> levelScenes;
  for (const Json& scene : run.report.value("scenes", Json::array()))
    if (scene.get<std::string>().rfind("E01_", 0) == 0) levelScenes.push_back(scene);
  EXPECT_EQ(levelScenes, std::vector<std::string>{kLevels[3]}) << "the won levels are unloaded";
  EXPECT_EQ(LevelReachedInEpisodeOne(run), 3);
}

struct AloneCase {
  size_t level;
  std::string solution;
  int seconds;
};

class EpisodeOneLevelAlone : public testing::TestWithParam<AloneCase> {};

// A level opened first is won by its own solution: the mousehole leads into the next level,
// whose index becomes the level reached.
TEST_P(EpisodeOneLevelAlone, ItsSolutionWinsIt) {
  const AloneCase& c = GetParam();
  Json script = {{"events", Json::array()}};
  AppendSolution(script, c.solution, 0);
  ProgramRun run = RunEpisodeLevel(kLevels[c.level], script, c.seconds);
  ASSERT_EQ(run.status, 0) << run.output;
  EXPECT_NE(run.output.find(Activated(kLevels[c.level], kLevels[c.level + 1])), std::string::npos)
      << run.output;
  EXPECT_EQ(run.report.value("activeScene", ""), kLevels[c.level + 1]);
  EXPECT_EQ(LevelReachedInEpisodeOne(run), static_cast<int>(c.level) + 1);
}

// The crate level's two goals complete in either order; the second solution brings the mouse
// home before the crate.
INSTANTIATE_TEST_SUITE_P(Levels, EpisodeOneLevelAlone,
                         testing::Values(AloneCase{0, kLevels[0], 15}, AloneCase{1, kLevels[1], 27},
                                         AloneCase{1, kLevels[1] + "_MouseFirst", 32},
                                         AloneCase{2, kLevels[2], 18}),
                         [](const testing::TestParamInfo<AloneCase>& info) {
                           return info.param.solution;
                         });

class EpisodeOneDeveloperKey : public testing::TestWithParam<size_t> {};

// The developer key E, pressed once the crane is handed over, wins the level as the player's win
// does: the goal's chime plays and the closing cutscene carries the mouse into the next level.
TEST_P(EpisodeOneDeveloperKey, WinsTheLevel) {
  size_t level = GetParam();
  const std::string& next = level + 1 < kLevels.size() ? kLevels[level + 1] : kWorkshop;
  Json script = {{"events", Json::array()}};
  script["events"].push_back(
      {{"frame", kHandOverWhenOpenedFirst + 30}, {"type", "key"}, {"key", "E"}});
  ProgramRun run = RunEpisodeLevel(kLevels[level], script, 16);
  ASSERT_EQ(run.status, 0) << run.output;
  EXPECT_NE(run.output.find(Activated(kLevels[level], next)), std::string::npos) << run.output;
  EXPECT_EQ(LevelReachedInEpisodeOne(run), static_cast<int>(level) + 1);
}

INSTANTIATE_TEST_SUITE_P(Levels, EpisodeOneDeveloperKey, testing::Values(0, 1, 2, 3),
                         [](const testing::TestParamInfo<size_t>& info) {
                           return kLevels[info.param];
                         });

Json KeyEvent(uint64_t frame, const std::string& type, const std::string& key) {
  return {{"frame", frame}, {"type", type}, {"key", key}};
}

// Held from the win until the next level is played, the key F runs the closing cutscene and the
// next level's intro ten times as fast: the crane is handed over in the next level far sooner,
// with the fast-forward sound playing meanwhile.
TEST(EpisodeOne, HoldingFFromTheWinBringsTheNextLevelsHandOverFarSooner) {
  uint64_t win = kHandOverWhenOpenedFirst + 30;
  Json plain = {{"events", Json::array({KeyEvent(win, "key", "E")})}};
  Json held = plain;
  held["events"].push_back(KeyEvent(win + 2, "keyDown", "F"));
  held["events"].push_back(KeyEvent(win + 600, "keyUp", "F"));
  ProgramRun slow = RunEpisodeLevel(kLevels[0], plain, 14);
  ProgramRun fast = RunEpisodeLevel(kLevels[0], held, 14);
  ASSERT_EQ(slow.status, 0) << slow.output;
  ASSERT_EQ(fast.status, 0) << fast.output;
  std::vector<uint64_t> slowHandOvers = FramesOfSound(slow, "crane_unfold");
  std::vector<uint64_t> fastHandOvers = FramesOfSound(fast, "crane_unfold");
  ASSERT_EQ(slowHandOvers.size(), 2u) << slow.output;
  ASSERT_EQ(fastHandOvers.size(), 2u) << fast.output;
  // The intro's 2.3 s and the closing cutscene's first 0.5 s, nine tenths of each saved.
  EXPECT_LT(fastHandOvers[1] + 140, slowHandOvers[1]);
  EXPECT_FALSE(FramesOfSound(fast, "skip_fast_forward").empty());
}

// One tap on the skip button while a level's intro plays hands the crane over within a few
// frames instead of at the intro's end.
TEST(EpisodeOne, OneTapOnTheSkipButtonSkipsALevelsIntro) {
  Json script = {{"events", Json::array()}};
  script["events"].push_back({{"frame", 140}, {"type", "tap"}, {"id", 0}, {"x", 1180}, {"y", 100}});
  ProgramRun run = RunEpisodeLevel(kLevels[0], script, 6);
  ASSERT_EQ(run.status, 0) << run.output;
  std::vector<uint64_t> handOvers = FramesOfSound(run, "crane_unfold");
  ASSERT_FALSE(handOvers.empty()) << run.output;
  EXPECT_LT(handOvers[0], 160u);
}

// Half of the crate level is not enough: with the mouse at home and the crate where it was, the
// goal's chime plays but the level stays.
TEST(EpisodeOne, TheCrateLevelIsNotWonByTheMouseAlone) {
  Json solution = ReadJson(SolutionFile(kLevels[1] + "_MouseFirst"));
  Json script = {{"events", Json::array()}};
  for (const Json& event : solution["events"]) {
    script["events"].push_back(event);
    if (event["type"] == "touchUp") break;
  }
  ProgramRun run = RunEpisodeLevel(kLevels[1], script, 30);
  ASSERT_EQ(run.status, 0) << run.output;
  EXPECT_FALSE(FramesOfSound(run, "jingle_collect").empty()) << "the mouse did not get home";
  EXPECT_EQ(run.output.find("Scene active, from: " + kLevels[1]), std::string::npos) << run.output;
  EXPECT_EQ(run.report.value("activeScene", ""), kLevels[1]);
}

// The episode's last level leads into the robot workshop, and reaching it marks the episode
// finished; the bath level is unloaded.
TEST(EpisodeOne, TheBathLevelsSolutionLeadsIntoTheRobotWorkshop) {
  Json script = {{"events", Json::array()}};
  AppendSolution(script, kLevels[3], 0);
  ProgramRun run = RunEpisodeLevel(kLevels[3], script, 30);
  ASSERT_EQ(run.status, 0) << run.output;
  EXPECT_NE(run.output.find(Activated(kLevels[3], kWorkshop)), std::string::npos) << run.output;
  EXPECT_EQ(run.report.value("activeScene", ""), kWorkshop);
  for (const Json& scene : run.report.value("scenes", Json::array()))
    EXPECT_NE(scene.get<std::string>(), kLevels[3]);
  EXPECT_EQ(run.prefs.value("ep1Finished", Json::object()).value("int", 0), 1);
}

// The finished robot leads into the closing scene, which after its short cutscene closes the
// mousehole and returns to the toolbox: no level is left open and nothing complains about a
// missing next level.
TEST(EpisodeOne, TheWorkshopsSolutionEndsTheEpisodeAtTheToolbox) {
  Json script = {{"events", Json::array()}};
  AppendSolution(script, kWorkshop, 0);
  ProgramRun run = RunEpisodeLevel(kWorkshop, script, 52);
  ASSERT_EQ(run.status, 0) << run.output;
  size_t closing = run.output.find(Activated(kWorkshop, kClosingScene));
  ASSERT_NE(closing, std::string::npos) << run.output;
  EXPECT_NE(run.output.find("LoadMainMenu ()", closing), std::string::npos) << run.output;
  EXPECT_EQ(run.output.find("failed to find next camera"), std::string::npos) << run.output;
  EXPECT_FALSE(FramesOfSound(run, "ui_select").empty()) << "the toolbox did not open";
  for (const Json& scene : run.report.value("scenes", Json::array()))
    EXPECT_NE(scene.get<std::string>().rfind("E01_", 0), 0u) << scene;
}

// The closing scene opened first needs no input: it leads back to the toolbox. (Reaching it
// through the level loader is what finishes the episode; see the bath level's test.)
TEST(EpisodeOne, TheClosingSceneOnItsOwnEndsTheEpisodeAtTheToolbox) {
  Json script = {{"events", Json::array()}};
  AppendSolution(script, kClosingScene, 0);
  ProgramRun run = RunEpisodeLevel(kClosingScene, script, 20);
  ASSERT_EQ(run.status, 0) << run.output;
  EXPECT_NE(run.output.find("LoadMainMenu ()"), std::string::npos) << run.output;
  std::vector<std::string> scenes;
  for (const Json& scene : run.report.value("scenes", Json::array())) scenes.push_back(scene);
  EXPECT_FALSE(FramesOfSound(run, "ui_select").empty()) << "the toolbox did not open";
  for (const std::string& scene : scenes) EXPECT_NE(scene.rfind("E01_", 0), 0u) << scene;
}

// Names of the lines that speak to the child: every spoken line but the mouse's own cries.
// Idle hints speak on their own clock, so they are left out here and tested by themselves.
std::vector<std::string> LinesToTheChild() {
  std::vector<std::string> names;
  for (const char* table : {"Speak_General", "Speak_Solo_E1"}) {
    std::string file =
        std::string(HOISTLING_SOURCE_DIR) + "/content/locales/en/speech/" + table + ".json";
    Json lines = ReadJson(file);
    for (const auto& entry : lines.items())
      if (entry.key().rfind("mouse_", 0) != 0 && entry.key().rfind("hint_", 0) != 0)
        names.push_back(entry.key());
  }
  return names;
}

// Seconds the longest of the line's three languages lasts, as built.
double LongestSpoken(const std::string& line) {
  double longest = 0;
  for (const char* locale : {"da", "en", "fr"}) {
    for (const char* table : {"Speak_General", "Speak_Solo_E1"}) {
      std::string file =
          engine::AudioClip::FindFile(std::string("speech/") + locale + "/" + table + "/" + line);
      if (file.empty()) continue;
      std::string error;
      auto clip = engine::AudioClip::LoadFile(file, error);
      EXPECT_TRUE(clip) << file << ": " << error;
      if (clip) longest = std::max<double>(longest, clip->length());
    }
  }
  return longest;
}

struct HeardSound {
  uint64_t frame;
  std::string clip;
};

// The sounds of the run that could be heard when they started, of the given names, in order.
std::vector<HeardSound> Heard(const ProgramRun& run, const std::vector<std::string>& names) {
  std::vector<HeardSound> heard;
  for (const Json& sound : run.report.value("sounds", Json::array())) {
    std::string clip = sound.value("clip", "");
    if (sound.value("gain", 0.0) <= 0) continue;
    if (std::find(names.begin(), names.end(), clip) == names.end()) continue;
    heard.push_back({sound["frame"].get<uint64_t>(), clip});
  }
  return heard;
}

std::vector<std::string> Clips(const std::vector<HeardSound>& sounds) {
  std::vector<std::string> clips;
  for (const HeardSound& s : sounds) clips.push_back(s.clip);
  return clips;
}

struct SpokenCase {
  size_t level;
  std::string solution;
  int seconds;
  // Every line heard, in order: the level's intro, what is said at its goals, and the next
  // level's intro once the mouse has come through the mousehole.
  std::vector<std::string> lines;
};

void PrintTo(const SpokenCase& c, std::ostream* os) {
  *os << c.solution;
}

class EpisodeOneSpoken : public testing::TestWithParam<SpokenCase> {};

// Each level tells the child what to do while it opens, praises the child on the frame a goal
// chimes, and nothing else is said: the episode's primer at every level load stays silent. No
// two lines overlap, in any language. The level music starts once and goes on through the
// mousehole into the next level.
TEST_P(EpisodeOneSpoken, EachLevelSaysItsOwnIntroAndPraise) {
  const SpokenCase& c = GetParam();
  Json script = {{"events", Json::array()}};
  AppendSolution(script, c.solution, 0);
  ProgramRun run = RunEpisodeLevel(kLevels[c.level], script, c.seconds);
  ASSERT_EQ(run.status, 0) << run.output;

  std::vector<HeardSound> lines = Heard(run, LinesToTheChild());
  ASSERT_EQ(Clips(lines), c.lines) << run.output;
  std::vector<uint64_t> handOvers = FramesOfSound(run, "crane_unfold");
  ASSERT_FALSE(handOvers.empty());
  EXPECT_LT(lines.front().frame, handOvers.front()) << "the intro line comes after the hand-over";
  // One voice at a time, in whichever language: a line is over before the next begins.
  for (size_t i = 0; i + 1 < lines.size(); ++i) {
    double ends = static_cast<double>(lines[i].frame) + LongestSpoken(lines[i].clip) * 60;
    EXPECT_GE(static_cast<double>(lines[i + 1].frame), ends)
        << lines[i + 1].clip << " starts while " << lines[i].clip << " is still said";
  }
  std::vector<uint64_t> chimes = FramesOfSound(run, "jingle_collect");
  for (size_t i = 1; i + 1 < lines.size(); ++i) {
    EXPECT_NE(std::find(chimes.begin(), chimes.end(), lines[i].frame), chimes.end())
        << lines[i].clip << " is not said with a goal's chime";
  }
  EXPECT_EQ(FramesOfSound(run, "music_loop_level").size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Levels, EpisodeOneSpoken,
    testing::Values(
        SpokenCase{0, kLevels[0], 15, {"E01_L1_intro", "E01_L1_outro", "E01_L2_intro"}},
        SpokenCase{
            1, kLevels[1], 27, {"E01_L2_intro", "well_done", "E01_L2_outro", "E01_L3_intro"}},
        SpokenCase{1,
                   kLevels[1] + "_MouseFirst",
                   32,
                   {"E01_L2_intro", "E01_L2_outro", "well_done", "E01_L3_intro"}},
        SpokenCase{2, kLevels[2], 18, {"E01_L3_intro", "E01_L3_outro", "E01_L4_intro"}}),
    [](const testing::TestParamInfo<SpokenCase>& info) { return info.param.solution; });

// The mouse lands in the bath with a splash, and the praise follows once it has climbed out.
TEST(EpisodeOne, TheBathSplashesBeforeThePraise) {
  Json script = {{"events", Json::array()}};
  AppendSolution(script, kLevels[3], 0);
  ProgramRun run = RunEpisodeLevel(kLevels[3], script, 26);
  ASSERT_EQ(run.status, 0) << run.output;
  std::vector<HeardSound> heard = Heard(run, {"splash", "splash_small", "E01_L4_outro"});
  ASSERT_GE(heard.size(), 2u) << run.output;
  EXPECT_NE(heard.front().clip, "E01_L4_outro") << "no splash before the praise";
  EXPECT_EQ(heard.back().clip, "E01_L4_outro");
}

// Pixels of `frame` within a few steps of `colour` in every channel.
int CountNear(const engine::Bitmap& frame, engine::Color32 colour) {
  int count = 0;
  for (int y = 0; y < frame.height(); ++y) {
    for (int x = 0; x < frame.width(); ++x) {
      engine::Color32 p = frame.GetPixel(x, y);
      if (std::abs(p.r - colour.r) <= 6 && std::abs(p.g - colour.g) <= 6 &&
          std::abs(p.b - colour.b) <= 6)
        ++count;
    }
  }
  return count;
}

class EpisodeOneScreenshot : public testing::TestWithParam<std::string> {};

// Five seconds in, once the intro has handed over, the level shows its crane (the cab's and
// arm's yellow) and its mouse (its fur).
TEST_P(EpisodeOneScreenshot, ShowsTheCraneAndTheMouse) {
  TempFolder folder;
  const std::string& dir = folder.Path();
  std::string command = std::string(HOISTLING_EXE) + " --headless --frames 300 --scene " +
                        GetParam() + " --screenshot-every 300 --screenshot-dir " + dir +
                        " --data-dir " + dir + " > " + dir + "/out.txt 2>&1";
  ASSERT_EQ(std::system(command.c_str()), 0)
      << engine::Files::ReadAllText(dir + "/out.txt").value_or("");
  std::string error;
  auto frame = engine::Bitmap::LoadPng(dir + "/frame_000300.png", error);
  ASSERT_TRUE(frame) << error;
  EXPECT_GT(CountNear(*frame, {0xff, 0xc2, 0x3a, 255}), 2000) << "no crane in the screenshot";
  EXPECT_GT(CountNear(*frame, {0xbd, 0xb5, 0xd0, 255}), 500) << "no mouse in the screenshot";
}

INSTANTIATE_TEST_SUITE_P(Levels, EpisodeOneScreenshot, testing::ValuesIn(kLevels),
                         [](const testing::TestParamInfo<std::string>& info) {
                           return info.param;
                         });

}  // namespace
}  // namespace velbrook::test
