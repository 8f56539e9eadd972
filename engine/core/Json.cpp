/*
 * Wraps the library's parser with exceptions on and comments allowed, turning a parse error into
 * an empty optional.
 */
#include "engine/core/Json.h"

namespace velbrook::engine {

std::optional<Json> ParseJson(std::string_view text, std::string* error) {
  try {
    return Json::parse(text, nullptr, true, true);
  } catch (const Json::parse_error& e) {
    if (error) *error = e.what();
    return std::nullopt;
  }
}

}  // namespace velbrook::engine
