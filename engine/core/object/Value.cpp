/*
 * Maps each value kind to a noun phrase with its article, to fit into a sentence; a number outside
 * the enumeration gives "?".
 */
#include "engine/core/object/Value.h"

namespace velbrook::engine {

const char* ValueKindName(ValueKind kind) {
  switch (kind) {
    case ValueKind::None:
      return "nothing";
    case ValueKind::Bool:
      return "a boolean";
    case ValueKind::Int:
      return "an integer";
    case ValueKind::Float:
      return "a number";
    case ValueKind::String:
      return "a string";
    case ValueKind::Object:
      return "an object reference";
  }
  return "?";
}

}  // namespace velbrook::engine
