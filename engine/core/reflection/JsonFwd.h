#pragma once

#include <nlohmann/json_fwd.hpp>

namespace velbrook::engine {

// Keys keep their insertion order, so written records follow declaration order. Headers that
// only pass values through include this; reading or building one needs Json.h.
using Json = nlohmann::ordered_json;

}  // namespace velbrook::engine
