#pragma once

#include <fmt/format.h>

#include <string>
#include <string_view>
#include <vector>

namespace velbrook::engine {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
  LogLevel level;
  std::string text;
};

// The platform log. Lines are plain English. Warnings and errors always go to stderr; info lines
// only when output is enabled (debug builds, or --log). Capture works regardless, so tests can
// read every line the game produced.
class Log {
 public:
  static void Info(std::string_view text);
  static void Warning(std::string_view text);
  static void Error(std::string_view text);

  template <class... A>
  static void Infof(fmt::format_string<A...> f, A&&... a) {
    Info(fmt::format(f, std::forward<A>(a)...));
  }
  template <class... A>
  static void Warningf(fmt::format_string<A...> f, A&&... a) {
    Warning(fmt::format(f, std::forward<A>(a)...));
  }
  template <class... A>
  static void Errorf(fmt::format_string<A...> f, A&&... a) {
    Error(fmt::format(f, std::forward<A>(a)...));
  }

  // Whether info lines are written too.
  static void SetOutputEnabled(bool enabled);
  static bool OutputEnabled();

  // Captured lines are kept in memory from StartCapture until StopCapture.
  static void StartCapture();
  static void StopCapture();
  static const std::vector<LogLine>& Captured();
  static void ClearCaptured();
  static bool Contains(std::string_view text);
  static size_t Count(std::string_view text);

  // Listeners see every line, enabled or not (on-screen diagnostics use this).
  using Listener = void (*)(void* context, const LogLine& line);
  static int AddListener(Listener listener, void* context);
  static void RemoveListener(int token);

 private:
  static void Write(LogLevel level, std::string_view text);
};

}  // namespace velbrook::engine
