/*
 * Adapts a base class's field description so it works on a pointer to the derived object.
 */
#include "engine/core/reflection/TypeDescriber.h"

#include "engine/core/reflection/Json.h"

namespace velbrook::engine::describe_detail {

FieldInfo Rebase(const FieldInfo& baseField, void* (*up)(void*),
                 const void* (*upConst)(const void*)) {
  FieldInfo f = baseField;
  // Each lambda owns a copy of the base function, so `baseField` need not outlive the result. `up`
  // adjusts the address, since a base may not start where the derived object does.
  f.read = [inner = baseField.read, up](void* o, const Json& j, LoadContext& ctx) {
    inner(up(o), j, ctx);
  };
  f.write = [inner = baseField.write, upConst](const void* o, SaveContext& ctx) {
    return inner(upConst(o), ctx);
  };
  f.copy = [inner = baseField.copy, up, upConst](const void* s, void* d) {
    inner(upConst(s), up(d));
  };
  f.remap = [inner = baseField.remap, up](void* o, const RemapTable& t) { inner(up(o), t); };
  return f;
}

}  // namespace velbrook::engine::describe_detail
