#pragma once

#include <concepts>
#include <type_traits>

#include "engine/core/reflection/JsonFwd.h"
#include "engine/core/reflection/TypeInfo.h"

namespace velbrook::engine {

template <class T>
class TypeDescriber;

// How a field type is read from and written to JSON, and how references inside it are remapped
// when an object tree is copied. The built-in types are specialised in CodecJson.h, which needs
// the whole JSON library; records that describe themselves use their description.
template <class T, class Enable = void>
struct Codec;

template <class T>
concept Describable = requires(TypeDescriber<T>& d) {
  T::Describe(d);
};

// Enumerations describe their members with VELBROOK_ENUM, found by argument-dependent lookup.
template <class E>
concept DescribedEnum = std::is_enum_v<E> && requires(E* e) {
  { DescribeEnum(e) } -> std::same_as<const EnumInfo&>;
};

template <class T>
const EnumInfo& EnumOf() {
  return DescribeEnum(static_cast<T*>(nullptr));
}

struct NoRemap {
  template <class T>
  static void Remap(T&, const RemapTable&) {}
};

}  // namespace velbrook::engine
