#include "engine/core/Json.h"

#include <fmt/format.h>

namespace velbrook::engine {
namespace {

// Reading, writing and destroying values recurse, so a deep text would overflow the stack.
constexpr int kMaxJsonDepth = 256;

size_t SkipComment(std::string_view text, size_t i) {
  if (i + 1 >= text.size()) return i;
  if (text[i + 1] == '/') {
    size_t end = text.find('\n', i);
    return end == std::string_view::npos ? text.size() : end;
  }
  if (text[i + 1] == '*') {
    size_t end = text.find("*/", i + 2);
    return end == std::string_view::npos ? text.size() : end + 1;
  }
  return i;
}

// The offset where nesting first goes beyond the limit, if it does.
std::optional<size_t> TooDeepAt(std::string_view text) {
  int depth = 0;
  bool inString = false;
  for (size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (inString) {
      if (c == '\\') ++i;
      if (c == '"') inString = false;
      continue;
    }
    if (c == '"') inString = true;
    if (c == '/') i = SkipComment(text, i);
    if (c == '[' || c == '{') {
      if (++depth > kMaxJsonDepth) return i;
    }
    if (c == ']' || c == '}') --depth;
  }
  return std::nullopt;
}

}  // namespace

std::optional<Json> ParseJson(std::string_view text, std::string* error) {
  if (auto at = TooDeepAt(text)) {
    if (error)
      *error = fmt::format("nested more than {} levels deep at byte {}", kMaxJsonDepth, *at);
    return std::nullopt;
  }
  try {
    return Json::parse(text, nullptr, true, true);
  } catch (const Json::exception& e) {
    // Not only syntax: a number beyond a double's range is an out_of_range error.
    if (error) *error = e.what();
    return std::nullopt;
  }
}

}  // namespace velbrook::engine
