/*
 * Checks the program from the outside, by its exit status, the text it prints and the preference
 * file it leaves behind. Most tests go through RunProgram, which returns once the program has
 * ended; the signal test forks its own child because it needs the process id while the program is
 * still running. Googletest builds a new fixture for each test, so no test sees another's folder.
 * Command lines that must fail are kept in a table that feeds one parameterised test.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "engine/core/files/Files.h"
#include "tests/e2e/LevelRun.h"
#include "tests/support/TempFolder.h"

namespace velbrook::test {
namespace {

namespace fs = std::filesystem;
using engine::Files;

class ProgramTest : public ::testing::Test {
 protected:
  // A missing store reads as empty text, so a search in it fails the test instead of throwing.
  std::string Prefs() const { return Files::ReadAllText(dir_ + "/prefs/prefs.json").value_or(""); }
  TempFolder folder_;
  // Must stay declared after folder_, since members are initialised in declaration order and this
  // one reads the folder's path.
  const std::string dir_ = folder_.Path();
};

TEST_F(ProgramTest, AllContentValidates) {
  ProgramOutput r = RunProgram("--validate");
  EXPECT_EQ(r.status, 0) << r.output;
  EXPECT_NE(r.output.find("validate: all content is valid"), std::string::npos) << r.output;
}

TEST_F(ProgramTest, HelpAndVersionAnswerOnStandardOutputAndSucceed) {
  ProgramOutput help = RunProgram("--help");
  EXPECT_EQ(help.status, 0) << help.output;
  // Finding the text at position 0 means the usage line comes first, with nothing printed before
  // it.
  EXPECT_EQ(help.output.rfind("usage: hoistling [options]\n", 0), 0u) << help.output;
  EXPECT_NE(help.output.find("--version"), std::string::npos) << help.output;

  ProgramOutput version = RunProgram("--version");
  EXPECT_EQ(version.status, 0) << version.output;
  EXPECT_EQ(version.output.rfind("hoistling 0.1.0 (build ", 0), 0u) << version.output;
}

TEST_F(ProgramTest, AHeadlessFirstRunLeavesTheLanguageUnknownInTheStore) {
  ProgramOutput r = RunProgram("--headless --seconds 5 --data-dir " + dir_);
  ASSERT_EQ(r.status, 0) << r.output;
  // The match is on raw text, so it also depends on the spacing with which the store is written.
  EXPECT_NE(Prefs().find("\"game_language\": {\"string\": \"Unknown\"}"), std::string::npos)
      << Prefs();
}

TEST_F(ProgramTest, ACorruptPreferenceFileIsKeptAsideAndTheGameStillStarts) {
  fs::create_directories(dir_ + "/prefs");
  // The JSON breaks off after the colon, as a half-written file would.
  Files::WriteAllText(dir_ + "/prefs/prefs.json", "{ \"game_language\": ");
  ProgramOutput r = RunProgram("--headless --seconds 3 --log --data-dir " + dir_);
  ASSERT_EQ(r.status, 0) << r.output;
  // The copy set aside must hold the same broken text, character for character.
  EXPECT_EQ(Files::ReadAllText(dir_ + "/prefs/prefs.json.corrupt").value_or(""),
            "{ \"game_language\": ");
  EXPECT_NE(Prefs().find("Unknown"), std::string::npos);
  EXPECT_NE(r.output.find("prefs.json"), std::string::npos) << "the problem is reported";
}

TEST_F(ProgramTest, TwoRunsWithTheSameSeedAndScriptEndInTheSameState) {
  std::string script = dir_ + "/skip.json";
  Files::WriteAllText(script, R"({ "events": [
    { "frame": 320, "type": "tap", "x": 1180, "y": 70 },
    { "frame": 400, "type": "mouseMove", "x": 300, "y": 300 } ] })");
  // Both runs share the seed and script but get separate data folders, so the second does not
  // start from preferences saved by the first.
  std::string args = "--headless --seconds 9 --seed 4 --hash --script " + script;
  ProgramOutput a = RunProgram(args + " --data-dir " + dir_ + "/a");
  ProgramOutput b = RunProgram(args + " --data-dir " + dir_ + "/b");
  ASSERT_EQ(a.status, 0) << a.output;
  size_t at = a.output.find("hash: ");
  ASSERT_NE(at, std::string::npos) << a.output;
  // Takes the 6 characters of "hash: " and the 16 after them, which the second run's output must
  // contain as well.
  std::string hashA = a.output.substr(at, 22);
  EXPECT_NE(b.output.find(hashA), std::string::npos) << a.output << "\n---\n" << b.output;
}

struct FailingRun {
  const char* name;
  // DIR stands for the test's own folder.
  std::string args;
  int status;
  std::string says;
  // Googletest finds this by argument lookup and prints the command line when it describes a
  // failing case.
  friend void PrintTo(const FailingRun& c, std::ostream* os) { *os << c.args; }
};

class FailingRunTest : public ProgramTest, public ::testing::WithParamInterface<FailingRun> {
 protected:
  // Replaces each DIR in turn. The search starts again from the beginning every time, so the
  // folder's path must not contain DIR itself.
  static std::string Expand(std::string text, const std::string& dir) {
    for (size_t at; (at = text.find("DIR")) != std::string::npos;) text.replace(at, 3, dir);
    return text;
  }
};

// Usage errors exit 2 before the game starts; a run that fails exits 1; each says why.
TEST_P(FailingRunTest, ExitsNonZeroWithAClearMessage) {
  const FailingRun& c = GetParam();
  // A plain file, so no folder can be created beneath it.
  ASSERT_TRUE(Files::WriteAllText(dir_ + "/in-the-way", ""));
  // 1e400 is past the largest double, about 1.8e308.
  ASSERT_TRUE(Files::WriteAllText(dir_ + "/huge.json",
                                  R"({"events":[{"frame":1,"type":"quit","x":1e400}]})"));
  // The frame is 2^64 - 1, the largest value a uint64_t can hold.
  ASSERT_TRUE(Files::WriteAllText(
      dir_ + "/late.json",
      R"({"events":[{"frame":18446744073709551615,"type":"tap","x":1,"y":1}]})"));
  // The three files above are written for every case, whether or not its arguments name them. Both
  // the arguments and the expected message are expanded, because the program reports the real
  // path.
  ProgramOutput r = RunProgram(Expand(c.args, dir_) + " --data-dir " + dir_ + "/data");
  EXPECT_EQ(r.status, c.status) << r.output;
  EXPECT_NE(r.output.find(Expand(c.says, dir_)), std::string::npos) << r.output;
}

// The names become part of the test names, so they must be unique and made of letters, digits or
// underscores. In the expected limits, 5184000 frames is 86400 seconds at 60 frames each.
INSTANTIATE_TEST_SUITE_P(
    CommandLines, FailingRunTest,
    ::testing::Values(
        FailingRun{"UnknownOption", "--bogus", 2, "unknown option \"--bogus\"\nusage: hoistling"},
        FailingRun{"SecondsNotANumber", "--headless --seconds nan", 2,
                   "--seconds needs a number of seconds from 0 to 86400, not \"nan\""},
        FailingRun{"SecondsForEver", "--headless --seconds inf", 2, "not \"inf\""},
        FailingRun{"FramesBeyondADay", "--headless --frames 99999999999", 2,
                   "--frames needs a whole number from 0 to 5184000"},
        FailingRun{"SizeTooLarge", "--headless --size 100000x100000", 2,
                   "--size takes WIDTHxHEIGHT up to 8192x8192"},
        FailingRun{"SceneNotInTheProject", "--headless --frames 2 --scene nonexistent", 1,
                   "there is no scene \"nonexistent\""},
        FailingRun{
            "ScreenshotFolderCannotBeMade",
            "--headless --frames 2 --screenshot-every 1 --screenshot-dir DIR/in-the-way/shots", 1,
            "--screenshot-dir: cannot make the folder DIR/in-the-way/shots"},
        FailingRun{"ReportCannotBeWritten", "--headless --frames 2 --report DIR/no/report.json", 1,
                   "could not write the report DIR/no/report.json"},
        FailingRun{"RecordingCannotBeWritten", "--headless --frames 2 --record DIR/no/rec.json", 1,
                   "could not write the recording DIR/no/rec.json"},
        FailingRun{"ScriptNumberBeyondADouble", "--headless --script DIR/huge.json", 1,
                   "DIR/huge.json: malformed JSON: "},
        FailingRun{"ScriptEventAtTheEndOfTime", "--headless --script DIR/late.json", 1,
                   "DIR/late.json: event 0: needs \"frame\""}),
    [](const auto& info) { return std::string(info.param.name); });

// Forks and executes the program directly, with no shell in between, so that the signal goes to
// the program itself.
TEST_F(ProgramTest, SigtermLeavesThroughTheQuitPath) {
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    std::string data = dir_;
    execl(HOISTLING_EXE, HOISTLING_EXE, "--headless", "--seconds", "600", "--data-dir",
          data.c_str(), static_cast<char*>(nullptr));
    // Reached only when execl fails. _exit ends the child at once, so that it does not go on
    // running the tests as a second copy of the test program.
    _exit(127);
  }
  // Give it time to start and to store its first preferences in memory.
  for (int i = 0; i < 50 && !fs::exists(dir_ + "/prefs"); ++i) usleep(100 * 1000);
  // The loop above waits at most 50 times 100 ms, 5 seconds, for the folder to appear; this pause
  // follows in either case.
  usleep(1500 * 1000);
  // Sent long before the 600 seconds are up, so the run's own end cannot be what stops the
  // program.
  kill(child, SIGTERM);
  int status = 0;
  waitpid(child, &status, 0);
  // A process killed by the signal's default action has not exited in this sense, which tells a
  // handled SIGTERM from a fatal one.
  ASSERT_TRUE(WIFEXITED(status)) << "it did not leave on its own";
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_NE(Prefs().find("game_language"), std::string::npos)
      << "the store was saved on the way out";
}

}  // namespace
}  // namespace velbrook::test
