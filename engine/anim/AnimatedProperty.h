#pragma once

#include <string>
#include <string_view>

#include "engine/core/object/Object.h"

namespace velbrook::engine {

class GameObject;
struct FieldInfo;
struct TypeInfo;

enum class AnimatedChannel : uint8_t {
  LocalPositionX,
  LocalPositionY,
  LocalPositionZ,
  LocalEulerX,
  LocalEulerY,
  LocalEulerZ,
  LocalScaleX,
  LocalScaleY,
  LocalScaleZ,
  Active,
  ColorR,
  ColorG,
  ColorB,
  ColorA,
  Alpha,
  Field,
};

// The name of a property a clip animates, as written in clip data:
//   "localPosition.x" (y, z), "localEulerAngles.z" (x, y), "localScale.x" (y, z)
//   "active"                       the object's active flag (on at 0.5 and above)
//   "color.r" .. "color.a"         the first component offering a colour (IColorTarget)
//   "alpha"                        the first component offering an alpha (IAlphaTarget)
//   "Kind.color.a", "Kind.alpha"   the same of the component of that kind
//   "Kind.field"                   a described float, integer or bool field of a component
struct PropertyPath {
  AnimatedChannel channel = AnimatedChannel::LocalPositionX;
  // For colour, alpha and field channels: the component kind, or null for the first match.
  const TypeInfo* component = nullptr;
  const FieldInfo* field = nullptr;

  // False with a reason when the text names nothing animatable.
  static bool Parse(std::string_view text, PropertyPath& out, std::string& error);
};

// A property of a live object that a clip writes. Resolved once; writes check that the owner
// still lives.
struct BoundProperty {
  PropertyPath path;
  ObjectId owner{};
  void* target = nullptr;
  // The value when it was bound: what layers blend from.
  float defaultValue = 0;

  // The object may lack the component or field; false with a reason then.
  static bool Resolve(GameObject& object, const PropertyPath& path, BoundProperty& out,
                      std::string& error);
  bool IsAlive() const { return ObjectTable::IsAlive(owner); }
  bool Same(const BoundProperty& other) const;
  float Read() const;
  void Write(float value) const;
};

}  // namespace velbrook::engine
