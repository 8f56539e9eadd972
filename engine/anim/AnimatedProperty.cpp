/*
 * Turns the text name of an animated property into a channel, binds that channel to a live object,
 * and then reads or writes it as a plain float. Parse needs only the type registry, Resolve needs
 * a GameObject, and Read and Write work on what Resolve stored. The target is an untyped pointer,
 * so the channel alone decides the cast: Resolve must store exactly the pointer type that Read,
 * Write and ObjectOf cast back to. Read and Write use the target directly, so the owner must still
 * be alive when they are called.
 */
#include "engine/anim/AnimatedProperty.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <typeindex>

#include "engine/core/TweenTargets.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/reflection/Json.h"
#include "engine/core/reflection/TypeRegistry.h"

namespace velbrook::engine {
namespace {

struct NamedChannel {
  std::string_view name;
  AnimatedChannel channel;
};

constexpr NamedChannel kObjectChannels[] = {
    {"localPosition.x", AnimatedChannel::LocalPositionX},
    {"localPosition.y", AnimatedChannel::LocalPositionY},
    {"localPosition.z", AnimatedChannel::LocalPositionZ},
    {"localEulerAngles.x", AnimatedChannel::LocalEulerX},
    {"localEulerAngles.y", AnimatedChannel::LocalEulerY},
    {"localEulerAngles.z", AnimatedChannel::LocalEulerZ},
    {"localScale.x", AnimatedChannel::LocalScaleX},
    {"localScale.y", AnimatedChannel::LocalScaleY},
    {"localScale.z", AnimatedChannel::LocalScaleZ},
    {"active", AnimatedChannel::Active},
};

// Searched twice by Parse: with the whole text, and with what follows a component kind.
constexpr NamedChannel kComponentChannels[] = {
    {"color.r", AnimatedChannel::ColorR}, {"color.g", AnimatedChannel::ColorG},
    {"color.b", AnimatedChannel::ColorB}, {"color.a", AnimatedChannel::ColorA},
    {"alpha", AnimatedChannel::Alpha},
};

// Leaves out untouched when no name matches, so the tables can be tried one after another.
template <size_t N>
bool FindChannel(const NamedChannel (&table)[N], std::string_view name, AnimatedChannel& out) {
  for (const NamedChannel& c : table) {
    if (c.name == name) {
      out = c.channel;
      return true;
    }
  }
  return false;
}

// Compares exact types, so an unsigned field, for example, is not accepted.
bool IsScalar(const FieldInfo& f) {
  return f.type == typeid(float) || f.type == typeid(double) || f.type == typeid(int) ||
         f.type == typeid(bool);
}

// Holds only for the nine transform channels, and relies on the enum listing them first, in x, y,
// z triples. LocalEulerZ is 5 places after LocalPositionX, and 5 % 3 = 2, the z index.
int AxisOf(AnimatedChannel c) {
  return (static_cast<int>(c) - static_cast<int>(AnimatedChannel::LocalPositionX)) % 3;
}

// One context, built on first use and shared by every field write, so an animated field does not
// build a new one each frame.
LoadContext& WriteContext() {
  static LoadContext ctx = [] {
    LoadContext c("animation");
    c.quiet = true;
    return c;
  }();
  return ctx;
}

// The pointer must first go back to the interface it was stored as; only then can dynamic_cast
// find the Object around it, which may start at another address. Null for the other channels,
// whose owner Resolve sets itself.
Object* ObjectOf(void* anything, AnimatedChannel channel) {
  switch (channel) {
    case AnimatedChannel::ColorR:
    case AnimatedChannel::ColorG:
    case AnimatedChannel::ColorB:
    case AnimatedChannel::ColorA:
      return dynamic_cast<Object*>(static_cast<IColorTarget*>(anything));
    case AnimatedChannel::Alpha:
      return dynamic_cast<Object*>(static_cast<IAlphaTarget*>(anything));
    default:
      return nullptr;
  }
}

// Alpha falls to the default here and in SetColorChannel, so both expect one of the four colour
// channels.
float ColorChannel(const Color& c, AnimatedChannel channel) {
  switch (channel) {
    case AnimatedChannel::ColorR:
      return c.r;
    case AnimatedChannel::ColorG:
      return c.g;
    case AnimatedChannel::ColorB:
      return c.b;
    default:
      return c.a;
  }
}

void SetColorChannel(Color& c, AnimatedChannel channel, float v) {
  switch (channel) {
    case AnimatedChannel::ColorR:
      c.r = v;
      return;
    case AnimatedChannel::ColorG:
      c.g = v;
      return;
    case AnimatedChannel::ColorB:
      c.b = v;
      return;
    default:
      c.a = v;
      return;
  }
}

}  // namespace

// On failure out may already hold a component kind, so use it only when this returns true.
bool PropertyPath::Parse(std::string_view text, PropertyPath& out, std::string& error) {
  out = PropertyPath{};
  // Whole names go first, because "localPosition.x" has a dot too and would otherwise be split and
  // looked up as a component kind.
  if (FindChannel(kObjectChannels, text, out.channel)) return true;
  if (FindChannel(kComponentChannels, text, out.channel)) return true;
  // Splits at the first dot only: "Kind.color.a" gives the kind "Kind" and the rest "color.a",
  // which the component table knows.
  size_t dot = text.find('.');
  if (dot == std::string_view::npos) {
    error = fmt::format("\"{}\" is not a property that can be animated", text);
    return false;
  }
  std::string_view kind = text.substr(0, dot);
  std::string_view rest = text.substr(dot + 1);
  const TypeInfo* type = TypeRegistry::Instance().Find(kind);
  if (!type || type->kind != TypeKind::Component) {
    error =
        fmt::format("\"{}\" is no animatable property, and \"{}\" no component kind", text, kind);
    return false;
  }
  out.component = type;
  // Colour and alpha names win over a described field of the same name. Whether the component
  // really offers them is found out only in Resolve.
  if (FindChannel(kComponentChannels, rest, out.channel)) return true;
  const FieldInfo* field = type->FindField(rest);
  if (!field) {
    error = fmt::format("{} has no field \"{}\"", type->name, rest);
    return false;
  }
  if (!IsScalar(*field)) {
    error =
        fmt::format("{}.{} is not a number or a flag, so it cannot be animated", type->name, rest);
    return false;
  }
  out.channel = AnimatedChannel::Field;
  out.field = field;
  return true;
}

bool BoundProperty::Resolve(GameObject& object, const PropertyPath& path, BoundProperty& out,
                            std::string& error) {
  out = BoundProperty{};
  out.path = path;
  switch (path.channel) {
    case AnimatedChannel::Active:
      out.target = &object;
      out.owner = object.id();
      break;
    case AnimatedChannel::ColorR:
    case AnimatedChannel::ColorG:
    case AnimatedChannel::ColorB:
    case AnimatedChannel::ColorA: {
      Component* c = path.component ? object.GetComponent(*path.component) : nullptr;
      // A dynamic_cast of null gives null, so a missing component and one without the interface
      // end in the same error below.
      IColorTarget* target =
          path.component ? dynamic_cast<IColorTarget*>(c) : object.GetComponent<IColorTarget>();
      if (!target) {
        error = path.component ? fmt::format("{} has no colour to animate", path.component->name)
                               : "no component offers a colour";
        return false;
      }
      out.target = target;
      break;
    }
    case AnimatedChannel::Alpha: {
      Component* c = path.component ? object.GetComponent(*path.component) : nullptr;
      IAlphaTarget* target =
          path.component ? dynamic_cast<IAlphaTarget*>(c) : object.GetComponent<IAlphaTarget>();
      if (!target) {
        error = path.component ? fmt::format("{} has no alpha to animate", path.component->name)
                               : "no component offers an alpha";
        return false;
      }
      out.target = target;
      break;
    }
    case AnimatedChannel::Field: {
      Component* c = object.GetComponent(*path.component);
      if (!c) {
        error = fmt::format("there is no {} component", path.component->name);
        return false;
      }
      // The field's accessors take the pointer castObject returns, so the owner's id is taken from
      // the component itself.
      out.target = path.component->castObject(c);
      out.owner = c->id();
      break;
    }
    // The nine transform channels.
    default:
      out.target = &object.transform();
      out.owner = object.transform().id();
      break;
  }
  // Fills in the owner for colour and alpha; for other channels ObjectOf returns null and the
  // owner set above stays.
  if (Object* o = ObjectOf(out.target, path.channel)) out.owner = o->id();
  // Must come last, as Read depends on both the path and the target.
  out.defaultValue = out.Read();
  return true;
}

// The component kind is not compared: "color.a" and "Kind.color.a" are the same property when both
// resolved to one component.
bool BoundProperty::Same(const BoundProperty& other) const {
  return path.channel == other.path.channel && target == other.target &&
         path.field == other.path.field;
}

float BoundProperty::Read() const {
  AnimatedChannel c = path.channel;
  switch (c) {
    case AnimatedChannel::LocalPositionX:
    case AnimatedChannel::LocalPositionY:
    case AnimatedChannel::LocalPositionZ:
      return static_cast<Transform*>(target)->localPosition()[AxisOf(c)];
    case AnimatedChannel::LocalEulerX:
    case AnimatedChannel::LocalEulerY:
    case AnimatedChannel::LocalEulerZ:
      return static_cast<Transform*>(target)->localEulerAngles()[AxisOf(c)];
    case AnimatedChannel::LocalScaleX:
    case AnimatedChannel::LocalScaleY:
    case AnimatedChannel::LocalScaleZ:
      return static_cast<Transform*>(target)->localScale()[AxisOf(c)];
    case AnimatedChannel::Active:
      return static_cast<GameObject*>(target)->activeSelf() ? 1 : 0;
    case AnimatedChannel::ColorR:
    case AnimatedChannel::ColorG:
    case AnimatedChannel::ColorB:
    case AnimatedChannel::ColorA:
      return ColorChannel(static_cast<IColorTarget*>(target)->tweenColor(), c);
    case AnimatedChannel::Alpha:
      return static_cast<IAlphaTarget*>(target)->tweenAlpha();
    // Goes through the field's own JSON writer, so one path serves all scalar types; a flag reads
    // as 0 or 1.
    case AnimatedChannel::Field: {
      SaveContext ctx;
      Json j = path.field->write(target, ctx);
      if (j.is_boolean()) return j.get<bool>() ? 1 : 0;
      if (!j.is_number()) return 0;
      // A double field may hold more than a float can; casting that would be undefined.
      constexpr double kMax = std::numeric_limits<float>::max();
      return static_cast<float>(std::clamp(j.get<double>(), -kMax, kMax));
    }
  }
  return 0;
}

void BoundProperty::Write(float value) const {
  AnimatedChannel c = path.channel;
  switch (c) {
    case AnimatedChannel::LocalPositionX:
    case AnimatedChannel::LocalPositionY:
    case AnimatedChannel::LocalPositionZ: {
      auto* t = static_cast<Transform*>(target);
      Vector3 p = t->localPosition();
      // An unchanged value is not set again, which spares the transform a needless change.
      if (p[AxisOf(c)] == value) return;
      p[AxisOf(c)] = value;
      t->SetLocalPosition(p);
      return;
    }
    case AnimatedChannel::LocalEulerX:
    case AnimatedChannel::LocalEulerY:
    case AnimatedChannel::LocalEulerZ: {
      auto* t = static_cast<Transform*>(target);
      // All three angles are read and set together. Unlike position and scale, they are set even
      // when the value is equal.
      Vector3 e = t->localEulerAngles();
      e[AxisOf(c)] = value;
      t->SetLocalEulerAngles(e);
      return;
    }
    case AnimatedChannel::LocalScaleX:
    case AnimatedChannel::LocalScaleY:
    case AnimatedChannel::LocalScaleZ: {
      auto* t = static_cast<Transform*>(target);
      Vector3 s = t->localScale();
      if (s[AxisOf(c)] == value) return;
      s[AxisOf(c)] = value;
      t->SetLocalScale(s);
      return;
    }
    case AnimatedChannel::Active: {
      auto* g = static_cast<GameObject*>(target);
      bool on = value >= 0.5f;
      // Compares the object's own flag, so SetActive is called only when the value crosses 0.5:
      // going from 0.6 to 0.9 does nothing.
      if (g->activeSelf() != on) g->SetActive(on);
      return;
    }
    case AnimatedChannel::ColorR:
    case AnimatedChannel::ColorG:
    case AnimatedChannel::ColorB:
    case AnimatedChannel::ColorA: {
      auto* t = static_cast<IColorTarget*>(target);
      // The whole colour is read afresh for each channel, so writing r and then g keeps the new r.
      Color color = t->tweenColor();
      SetColorChannel(color, c, value);
      t->SetTweenColor(color);
      return;
    }
    case AnimatedChannel::Alpha:
      static_cast<IAlphaTarget*>(target)->SetTweenAlpha(value);
      return;
    case AnimatedChannel::Field: {
      const FieldInfo& f = *path.field;
      Json j;
      // The JSON value must suit the field's type: 0.5 becomes true for a flag, and 2.6 becomes 3
      // for an integer.
      if (f.type == typeid(bool)) {
        j = value >= 0.5f;
      } else if (f.type == typeid(int)) {
        // Rounded here; the field's reader refuses a value beyond an int.
        j = std::round(value);
      } else {
        j = value;
      }
      f.read(target, j, WriteContext());
      return;
    }
  }
}

}  // namespace velbrook::engine
