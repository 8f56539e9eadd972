/*
 * Runs the built program headless through the shell and judges page turns from the JSON report it
 * writes. The exit status is checked first, then the report is parsed, and only then are its
 * scenes and sounds read. Flip sounds are gathered into one list, which is then scanned once for
 * each press, so the order of down and up flips is compared within a single page turn.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/core/files/Files.h"
#include "engine/core/reflection/Json.h"
#include "tests/support/TempFolder.h"

namespace velbrook::test {
namespace {

struct Sound {
  uint64_t frame;
  std::string clip;
};

bool EndsWith(const std::string& s, const std::string& end) {
  // The size test comes first because the unsigned subtraction would wrap around when the ending
  // is longer than the text.
  return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
}

// Opens the first test level directly, presses N twice, and reads what the run ended with.
TEST(LevelPages, NextTwiceFoldsEachPageDownBeforeTheNextStandsUp) {
  TempFolder folder;
  const std::string& dir = folder.Path();
  std::string report = dir + "/report.json";
  std::string command = std::string(HOISTLING_EXE) +
                        " --headless --seconds 14 --scene E10_010_PopUpMeadow --script " +
                        HOISTLING_SOURCE_DIR + "/tests/e2e/next_level_twice.json --data-dir " +
                        dir + " --report " + report + " > " + dir + "/out.txt 2>&1";
  ASSERT_EQ(std::system(command.c_str()), 0)
      << engine::Files::ReadAllText(dir + "/out.txt").value_or("");
  auto json = engine::ParseJson(engine::Files::ReadAllText(report).value_or(""));
  ASSERT_TRUE(json);
  EXPECT_EQ((*json)["activeScene"], "E10_012_PopUpCastle");
  std::vector<std::string> levels;
  for (const auto& s : (*json)["scenes"]) {
    std::string name = s.get<std::string>();
    // With a start position of 0, rfind can match only at the beginning, so this is a prefix test.
    if (name.rfind("E10_", 0) == 0) levels.push_back(name);
  }
  EXPECT_EQ(levels, std::vector<std::string>{"E10_012_PopUpCastle"})
      << "the first two are unloaded";

  std::vector<Sound> flips;
  for (const auto& s : (*json)["sounds"]) {
    std::string clip = s["clip"].get<std::string>();
    if (clip.rfind("flip_", 0) == 0) flips.push_back({s["frame"].get<uint64_t>(), clip});
  }
  // Each press turns a page: the old level's objects lie down, then the new one's stand up.
  for (uint64_t pressed : {240u, 600u}) {
    // The first window covers frames 240 to 599, the second everything from 600 on.
    uint64_t end = pressed == 240 ? 600 : ~0ull;
    // These starting values would pass the order check with no flips at all, so the two counts
    // must be checked as well.
    uint64_t lastDown = 0, firstUp = ~0ull;
    int downs = 0, ups = 0;
    for (const Sound& f : flips) {
      if (f.frame < pressed || f.frame >= end) continue;
      if (EndsWith(f.clip, "_down")) {
        ++downs;
        lastDown = std::max(lastDown, f.frame);
      } else if (EndsWith(f.clip, "_up")) {
        ++ups;
        firstUp = std::min(firstUp, f.frame);
      }
    }
    EXPECT_GT(downs, 5) << "page turned at frame " << pressed;
    EXPECT_GT(ups, 5) << "page turned at frame " << pressed;
    EXPECT_LT(lastDown, firstUp) << "page turned at frame " << pressed;
  }
}

}  // namespace
}  // namespace velbrook::test
