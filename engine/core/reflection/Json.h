#pragma once

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/reflection/JsonFwd.h"

namespace velbrook::engine {

// Parses JSON with comments allowed; on failure returns nothing and fills `error`. A key repeated
// in one object keeps its last value, as JSON readers do; `repeatedKeys` collects each such key
// (as "outer/inner/key") so content checks can name the value that was silently dropped.
std::optional<Json> ParseJson(std::string_view text, std::string* error = nullptr,
                              std::vector<std::string>* repeatedKeys = nullptr);

// A JSON number as T; nothing when it is not a number or lies beyond T's range, where a cast
// would be undefined. For an integer type a fraction is cut towards zero.
template <class T>
std::optional<T> JsonNumber(const Json& j) {
  using Limits = std::numeric_limits<T>;
  if (!j.is_number()) return std::nullopt;
  if constexpr (std::is_floating_point_v<T>) {
    double d = j.get<double>();
    if (std::fabs(d) > static_cast<double>(Limits::max())) return std::nullopt;
    return static_cast<T>(d);
  } else {
    if (j.is_number_unsigned()) {
      uint64_t n = j.get<uint64_t>();
      if (n > static_cast<uint64_t>(Limits::max())) return std::nullopt;
      return static_cast<T>(n);
    }
    if (j.is_number_integer()) {
      int64_t n = j.get<int64_t>();
      if (n < static_cast<int64_t>(Limits::min())) return std::nullopt;
      if (n > 0 && static_cast<uint64_t>(n) > static_cast<uint64_t>(Limits::max()))
        return std::nullopt;
      return static_cast<T>(n);
    }
    // max() + 1 is a power of two, exact as a double where max() itself may round up.
    double d = j.get<double>();
    double limit = static_cast<double>(Limits::max() / 2 + 1) * 2.0;
    if (!(d > static_cast<double>(Limits::min()) - 1.0 && d < limit)) return std::nullopt;
    return static_cast<T>(d);
  }
}

}  // namespace velbrook::engine
