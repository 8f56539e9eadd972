#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"
#include "game/core/LogConsole.h"
#include "tests/support/GameTestWorld.h"

namespace velbrook::test {
namespace {

using hoistling::LogConsole;

TEST(LogConsole, KeepsTheNewestLinesFirstAndCutsTo4000PastTheLimit) {
  GameTestWorld w;
  w.CreateWith<LogConsole>("LogConsole");
  w.RunFrames(1);
  LogConsole::myLog.clear();
  std::string line(99, 'x');
  size_t before = 0;
  std::string last;
  while (LogConsole::myLog.size() >= before) {
    before = LogConsole::myLog.size();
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
