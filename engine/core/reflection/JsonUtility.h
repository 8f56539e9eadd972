#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/reflection/CodecJson.h"
#include "engine/core/reflection/TypeRegistry.h"

namespace velbrook::engine {

// JSON of plain described records, as save files use it: compact, fields in declaration order,
// floats in their shortest exact form. Reading is tolerant: any JSON number fits a numeric
// field, unknown and mistyped fields are skipped, absent fields keep their value.
class JsonUtility {
 public:
  template <class T>
  static std::string ToJson(const T& value, bool pretty = false) {
    SaveContext ctx;
    Json j = Codec<T>::Write(value, ctx);
    return pretty ? j.dump(4) : j.dump();
  }

  // False when the text is not JSON (the value is then left as it was).
  template <class T>
  static bool FromJsonOverwrite(std::string_view text, T& value) {
    auto json = ParseJson(text);
    if (!json) return false;
    LoadContext ctx("json");
    ctx.quiet = true;
    Codec<T>::Read(*json, value, ctx);
    ctx.deferred().clear();
    return true;
  }

  template <class T>
  static std::optional<T> FromJson(std::string_view text) {
    T value{};
    if (!FromJsonOverwrite(text, value)) return std::nullopt;
    return value;
  }
};

}  // namespace velbrook::engine
