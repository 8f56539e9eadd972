/*
 * Runs the whole program twice in one data folder to check that a language picked with the
 * keyboard survives a restart. Start writes the input script, runs the program and gathers its
 * exit status, output, sound report and preferences. The preferences file left by the first run is
 * what carries the choice into the second, so the order of the two runs matters.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/files/Files.h"
#include "tests/e2e/LevelRun.h"
#include "tests/support/TempFolder.h"

namespace velbrook::test {
namespace {

using engine::Json;

// One start of the whole program in a data folder that outlives it, as on a device.
ProgramRun Start(const std::string& dir, const Json& script) {
  // EXPECT rather than ASSERT, since gtest's ASSERT macros cannot be used in a function that
  // returns a value.
  EXPECT_TRUE(engine::Files::WriteAllText(dir + "/script.json", script.dump()));
  ProgramOutput program =
      RunProgram("--headless --log --frames 1100 --data-dir " + dir + " --report " + dir +
                 "/report.json --script " + dir + "/script.json");
  ProgramRun run;
  run.status = program.status;
  run.output = program.output;
  // Both starts write to the same path, so an earlier run's report may still lie here; callers
  // assert the status before relying on it.
  run.report = ReadJson(dir + "/report.json");
  run.prefs = ReadJson(dir + "/prefs/prefs.json");
  return run;
}

Json Event(int frame, const char* type, const char* key = nullptr) {
  Json e = {{"frame", frame}, {"type", type}};
  // Without a key the field is left out altogether instead of being written as null.
  if (key) e["key"] = key;
  return e;
}

// The intro's skip button, bottom right at 1280x720.
Json SkipIntro() {
  // The script's y counts upwards from the bottom edge, so 80 of 720 is near the bottom.
  return {{"frame", 400}, {"type", "tap"}, {"id", 0}, {"x", 1200}, {"y", 80}};
}

std::vector<std::string> SoundsPlayed(const ProgramRun& run) {
  std::vector<std::string> clips;
  for (const Json& s : run.report["sounds"]) clips.push_back(s["clip"].get<std::string>());
  return clips;
}

bool Has(const std::vector<std::string>& list, const std::string& item) {
  return std::find(list.begin(), list.end(), item) != list.end();
}

size_t Where(const std::string& output, const std::string& line) {
  return output.find(line);
}

TEST(FirstStart, TheLanguageChosenByKeysIsStoredAndUsedAtTheNextStart) {
  TempFolder folder;
  Json keys = {SkipIntro(), Event(600, "key", "RightArrow"), Event(660, "key", "LeftArrow"),
               Event(720, "key", "Return")};
  ProgramRun first = Start(folder.Path(), {{"events", keys}});
  ASSERT_EQ(first.status, 0) << first.output;
  EXPECT_EQ(first.prefs["game_language"]["string"], "French");
  std::vector<std::string> heard = SoundsPlayed(first);
  EXPECT_TRUE(Has(heard, "language_name")) << "each flag says its language's name";
  EXPECT_TRUE(Has(heard, "language_confirm"));
  size_t switched = Where(first.output, "LanguageManager -> Localization was set to fr");
  ASSERT_NE(switched, std::string::npos) << first.output;
  auto at = [&heard](const std::string& clip) {
    return std::find(heard.begin(), heard.end(), clip) - heard.begin();
  };
  // Must be checked apart from the order below: a clip never heard gets the position heard.size(),
  // so with 5 sounds and the confirmation at 3, a missing ambience would still pass as 3 < 5.
  EXPECT_TRUE(Has(heard, "home_ambience")) << "the main menu opens after the choice";
  EXPECT_LT(at("language_confirm"), at("home_ambience"));
  for (const Json& scene : first.report["scenes"]) EXPECT_NE(scene, "LanguageSelection");

  // No key events this time, so French can only come from what the first start stored.
  ProgramRun second = Start(folder.Path(), {{"events", Json::array({SkipIntro()})}});
  ASSERT_EQ(second.status, 0) << second.output;
  EXPECT_NE(Where(second.output, "LanguageManager -> Localization was set to fr"),
            std::string::npos);
  EXPECT_EQ(Where(second.output, "LocalizationInitializer: Language is not set"),
            std::string::npos);
  heard = SoundsPlayed(second);
  EXPECT_FALSE(Has(heard, "language_name")) << "no language screen at the second start";
  EXPECT_TRUE(Has(heard, "home_ambience"));
  EXPECT_EQ(second.prefs["game_language"]["string"], "French");
}

}  // namespace
}  // namespace velbrook::test
