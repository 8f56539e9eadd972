#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>

namespace velbrook::engine {

// Keys keep their insertion order, so written records follow declaration order.
using Json = nlohmann::ordered_json;

// Parses JSON with comments allowed; on failure returns nothing and fills `error`.
std::optional<Json> ParseJson(std::string_view text, std::string* error = nullptr);

}  // namespace velbrook::engine
