#pragma once

#include <cstdint>

#include "engine/core/reflection/TypeInfo.h"

#define VELBROOK_PARENS ()
// 4^4 = 256 rescans: enough for enumerations of a few hundred members.
#define VELBROOK_EXPAND(...) \
  VELBROOK_EXPAND4(VELBROOK_EXPAND4(VELBROOK_EXPAND4(VELBROOK_EXPAND4(__VA_ARGS__))))
#define VELBROOK_EXPAND4(...) \
  VELBROOK_EXPAND3(VELBROOK_EXPAND3(VELBROOK_EXPAND3(VELBROOK_EXPAND3(__VA_ARGS__))))
#define VELBROOK_EXPAND3(...) \
  VELBROOK_EXPAND2(VELBROOK_EXPAND2(VELBROOK_EXPAND2(VELBROOK_EXPAND2(__VA_ARGS__))))
#define VELBROOK_EXPAND2(...) \
  VELBROOK_EXPAND1(VELBROOK_EXPAND1(VELBROOK_EXPAND1(VELBROOK_EXPAND1(__VA_ARGS__))))
#define VELBROOK_EXPAND1(...) __VA_ARGS__
#define VELBROOK_FOR_EACH(macro, a, ...) \
  __VA_OPT__(VELBROOK_EXPAND(VELBROOK_FOR_EACH_HELPER(macro, a, __VA_ARGS__)))
#define VELBROOK_FOR_EACH_HELPER(macro, a, first, ...) \
  macro(a, first) __VA_OPT__(VELBROOK_FOR_EACH_AGAIN VELBROOK_PARENS(macro, a, __VA_ARGS__))
#define VELBROOK_FOR_EACH_AGAIN() VELBROOK_FOR_EACH_HELPER

#define VELBROOK_ENUM_MEMBER(Type, member) {#member, static_cast<int64_t>(Type::member)},

// Describes an enumeration's members by name, next to the enumeration, in its namespace:
//   enum class ControlState { Normal, Locked };
//   VELBROOK_ENUM(ControlState, Normal, Locked)
#define VELBROOK_ENUM(Type, ...)                                              \
  inline const ::velbrook::engine::EnumInfo& DescribeEnum(Type*) {            \
    static const ::velbrook::engine::EnumInfo info{                           \
        #Type, {VELBROOK_FOR_EACH(VELBROOK_ENUM_MEMBER, Type, __VA_ARGS__)}}; \
    return info;                                                              \
  }
