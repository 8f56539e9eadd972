#include "engine/core/files/Log.h"

#include <gtest/gtest.h>

#include <string>

namespace velbrook::engine {
namespace {

// What one line at each level writes to stderr with info output switched on or off.
std::string StderrOf(bool outputEnabled, LogLevel level, const std::string& text) {
  bool before = Log::OutputEnabled();
  Log::SetOutputEnabled(outputEnabled);
  testing::internal::CaptureStderr();
  switch (level) {
    case LogLevel::Info:
      Log::Info(text);
      break;
    case LogLevel::Warning:
      Log::Warning(text);
      break;
    case LogLevel::Error:
      Log::Error(text);
      break;
  }
  std::string written = testing::internal::GetCapturedStderr();
  Log::SetOutputEnabled(before);
  return written;
}

TEST(Log, WarningsAndErrorsReachStderrEvenWithOutputOff) {
  struct Case {
    bool outputEnabled;
    LogLevel level;
    bool written;
  };
  const Case cases[] = {
      {false, LogLevel::Info, false},  {false, LogLevel::Warning, true},
      {false, LogLevel::Error, true},  {true, LogLevel::Info, true},
      {true, LogLevel::Warning, true}, {true, LogLevel::Error, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << "output " << c.outputEnabled << ", level " << static_cast<int>(c.level));
    std::string written = StderrOf(c.outputEnabled, c.level, "The store was moved aside.");
    EXPECT_EQ(written.find("The store was moved aside.") != std::string::npos, c.written)
        << written;
  }
}

TEST(Log, CaptureSeesInfoLinesThatAreNotWritten) {
  Log::StartCapture();
  StderrOf(false, LogLevel::Info, "quiet line");
  Log::StopCapture();
  EXPECT_TRUE(Log::Contains("quiet line"));
  Log::ClearCaptured();
}

}  // namespace
}  // namespace velbrook::engine
