#pragma once

#include <string>
#include <type_traits>

#include "engine/core/object/GameObject.h"
#include "engine/core/object/Ref.h"
#include "engine/core/reflection/Codec.h"

namespace velbrook::engine {

// A scene object or one of its components, as a director binds it to a track:
// "ref:PATH" names the object, "ref:PATH#Type" a component of it.
struct BindingRef {
  Ref<Object> target;
};

// What a bound object is for a track that needs a T: the object itself when it is one, the
// object of a bound component, or the T on the bound object. Null when there is none.
template <class T>
T* BindingAs(Object* bound) {
  if (!bound) return nullptr;
  if (auto* typed = dynamic_cast<T*>(bound)) return typed;
  auto* object = dynamic_cast<GameObject*>(bound);
  if (auto* component = dynamic_cast<Component*>(bound)) object = &component->gameObject();
  if constexpr (std::is_same_v<T, GameObject>) {
    return object;
  } else {
    return object ? object->GetComponent<T>() : nullptr;
  }
}

template <>
struct Codec<BindingRef> {
  static void Read(const Json& j, BindingRef& v, LoadContext& ctx);
  static Json Write(const BindingRef& v, SaveContext& ctx);
  static void Remap(BindingRef& v, const RemapTable& table);
};

}  // namespace velbrook::engine
