#include "engine/core/files/Log.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <deque>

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
  // Lines being sent to listeners, one per nesting level (a listener may log), kept so that a
  // line in a steady frame does not allocate.
  std::deque<LogLine> sending;
  size_t depth = 0;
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
  auto& s = State();
  auto it = std::find_if(s.listeners.begin(), s.listeners.end(),
                         [&](const auto& e) { return e.token == token; });
  if (it == s.listeners.end()) return;
  // While a line is being sent the list keeps its places; it is compacted once sending ends.
  if (s.depth > 0)
    it->fn = nullptr;
  else
    s.listeners.erase(it);
}

void Log::Write(LogLevel level, std::string_view text) {
  auto& s = State();
  // Warnings and errors always reach stderr, so a release build never fails silently.
  if (s.enabled || level != LogLevel::Info) {
    auto lvl = level == LogLevel::Info      ? spdlog::level::info
               : level == LogLevel::Warning ? spdlog::level::warn
                                            : spdlog::level::err;
    Logger().log(lvl, "{}", text);
  }
  if (s.depth == s.sending.size()) s.sending.emplace_back();
  LogLine& line = s.sending[s.depth];
  line.level = level;
  line.text.assign(text);
  // A listener may log, add or remove listeners: those added hear the next line.
  ++s.depth;
  size_t count = s.listeners.size();
  for (size_t i = 0; i < count; ++i) {
    LogState::Entry e = s.listeners[i];
    if (e.fn) e.fn(e.context, line);
  }
  if (--s.depth == 0) std::erase_if(s.listeners, [](const LogState::Entry& e) { return !e.fn; });
  if (s.capturing) s.captured.push_back(line);
}

}  // namespace velbrook::engine
