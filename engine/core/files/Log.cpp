#include "engine/core/files/Log.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <algorithm>

namespace velbrook::engine {
namespace {

struct LogState {
#ifdef NDEBUG
  bool enabled = false;
#else
  bool enabled = true;
#endif
  bool capturing = false;
  std::vector<LogLine> captured;
  struct Entry {
    int token;
    Log::Listener fn;
    void* context;
  };
  std::vector<Entry> listeners;
  int nextToken = 1;
  std::shared_ptr<spdlog::logger> logger;
};

LogState& State() {
  static LogState state;
  return state;
}

spdlog::logger& Logger() {
  auto& s = State();
  if (!s.logger) {
    s.logger = spdlog::stderr_color_st("hoistling");
    s.logger->set_pattern("%^[%l]%$ %v");
  }
  return *s.logger;
}

}  // namespace

void Log::Info(std::string_view text) {
  Write(LogLevel::Info, text);
}
void Log::Warning(std::string_view text) {
  Write(LogLevel::Warning, text);
}
void Log::Error(std::string_view text) {
  Write(LogLevel::Error, text);
}

void Log::SetOutputEnabled(bool enabled) {
  State().enabled = enabled;
}
bool Log::OutputEnabled() {
  return State().enabled;
}

void Log::StartCapture() {
  State().capturing = true;
  State().captured.clear();
}
void Log::StopCapture() {
  State().capturing = false;
}
const std::vector<LogLine>& Log::Captured() {
  return State().captured;
}
void Log::ClearCaptured() {
  State().captured.clear();
}

bool Log::Contains(std::string_view text) {
  return Count(text) > 0;
}

size_t Log::Count(std::string_view text) {
  const auto& lines = State().captured;
  return std::count_if(lines.begin(), lines.end(),
                       [&](const LogLine& l) { return l.text.find(text) != std::string::npos; });
}

int Log::AddListener(Listener listener, void* context) {
  auto& s = State();
  s.listeners.push_back({s.nextToken, listener, context});
  return s.nextToken++;
}

void Log::RemoveListener(int token) {
  auto& l = State().listeners;
  l.erase(std::remove_if(l.begin(), l.end(), [&](const auto& e) { return e.token == token; }),
          l.end());
}

void Log::Write(LogLevel level, std::string_view text) {
  auto& s = State();
  LogLine line{level, std::string(text)};
  // Warnings and errors always reach stderr, so a release build never fails silently.
  if (s.enabled || level != LogLevel::Info) {
    auto lvl = level == LogLevel::Info      ? spdlog::level::info
               : level == LogLevel::Warning ? spdlog::level::warn
                                            : spdlog::level::err;
    Logger().log(lvl, "{}", line.text);
  }
  // A listener may log or remove itself; iterate over a copy.
  auto listeners = s.listeners;
  for (const auto& e : listeners) e.fn(e.context, line);
  if (s.capturing) s.captured.push_back(std::move(line));
}

}  // namespace velbrook::engine
