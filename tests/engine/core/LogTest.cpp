/*
 * Checks which log levels reach stderr, what capture keeps, and how listeners are called while
 * they change the listener list. Log is static state shared by the process, so the tests restore
 * the output switch, clear captured lines and remove their listeners.
 */
#include "engine/core/files/Log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velbrook::engine {
namespace {

// What one line at each level writes to stderr with info output switched on or off.
std::string StderrOf(bool outputEnabled, LogLevel level, const std::string& text) {
  // Remembered so that the switch is put back after the call and one row of a test cannot affect
  // the next.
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

// Capture is independent of the output switch, and captured lines stay readable after StopCapture
// until they are cleared.
TEST(Log, CaptureSeesInfoLinesThatAreNotWritten) {
  Log::StartCapture();
  StderrOf(false, LogLevel::Info, "quiet line");
  Log::StopCapture();
  EXPECT_TRUE(Log::Contains("quiet line"));
  Log::ClearCaptured();
}

// A listener that logs from inside its call and then leaves: the nested line reaches every
// listener, the leaver hears nothing after leaving, and the others keep hearing in order.
struct Heard {
  std::vector<std::string> lines;
  int token = 0;
  bool leaveOnNextLine = false;
};

void Note(void* context, const LogLine& line) {
  auto& heard = *static_cast<Heard*>(context);
  heard.lines.push_back(line.text);
  if (!heard.leaveOnNextLine) return;
  // Reset and removal come before the nested Info, so the leaver does not hear its own line.
  heard.leaveOnNextLine = false;
  Log::RemoveListener(heard.token);
  Log::Info("left at " + line.text);
}

TEST(Log, ListenersMayLogAndLeaveWhileHearing) {
  Heard leaver, stayer;
  leaver.token = Log::AddListener(&Note, &leaver);
  stayer.token = Log::AddListener(&Note, &stayer);
  leaver.leaveOnNextLine = true;
  Log::Info("a line long enough to live outside any small-string buffer");
  Log::Info("second");
  Log::RemoveListener(stayer.token);
  const std::string first = "a line long enough to live outside any small-string buffer";
  EXPECT_EQ(leaver.lines, (std::vector<std::string>{first}));
  // The leaver was added first and logs from inside its call, so the stayer hears the nested line
  // before the one that caused it.
  EXPECT_EQ(stayer.lines, (std::vector<std::string>{"left at " + first, first, "second"}));
}

}  // namespace
}  // namespace velbrook::engine
