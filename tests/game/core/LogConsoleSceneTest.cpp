/*
 * Feeds the log console equal-length lines until its text shrinks, then checks the length that is
 * kept and that the newest line stands first.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/files/Log.h"
#include "game/core/LogConsole.h"
#include "tests/support/GameTestWorld.h"

namespace velbrook::test {
namespace {

using hoistling::LogConsole;

TEST(LogConsole, KeepsTheNewestLinesFirstAndCutsTo4000PastTheLimit) {
  GameTestWorld w;
  LogConsole& console = w.CreateWith<LogConsole>("LogConsole");
  w.RunFrames(1);
  // Release builds start with the console deaf; the cut is the same once it listens.
  console.recieveLog = true;
  // The text is static and shared by all consoles, so earlier log lines are cleared out.
  LogConsole::myLog.clear();
  std::string line(99, 'x');
  size_t before = 0;
  std::string last;
  for (int lines = 0; LogConsole::myLog.size() >= before; ++lines) {
    ASSERT_LT(lines, 1000) << "the console never cut its text";
    before = LogConsole::myLog.size();
    // One digit and 99 x's make the 100 characters compared at the end, and the digit helps tell
    // neighbouring lines apart.
    last = std::to_string(before / 100 % 10) + line;
    Log::Info(last);
    ASSERT_LE(LogConsole::myLog.size(), LogConsole::kMaxLength);
  }
  EXPECT_EQ(LogConsole::myLog.size(), LogConsole::kKeptLength);
  EXPECT_EQ(LogConsole::myLog.substr(0, 100), last)
      << "the line that pushed it past the limit comes first";
}

}  // namespace
}  // namespace velbrook::test
