#pragma once

#include <string>
#include <variant>

namespace velbrook::engine {

class Object;

enum class ValueKind { None, Bool, Int, Float, String, Object };

// An argument of a method called by name: scene-wired events, animation events, signals.
using Value = std::variant<std::monostate, bool, int, float, std::string, Object*>;

inline ValueKind KindOf(const Value& v) {
  return static_cast<ValueKind>(v.index());
}

const char* ValueKindName(ValueKind kind);

}  // namespace velbrook::engine
