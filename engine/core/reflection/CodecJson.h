/*
 * Defines how each built-in field type is read from JSON, written to it and, where it can hold
 * references, remapped after copying. Codecs nest: lists, maps and records hand each element or
 * field to its own codec, inside a FieldScope that carries the path for messages. A mistyped value
 * is reported on the context and reading goes on with its neighbours. Object references are not
 * resolved during Read, which only queues a callback holding the field's address. Whatever
 * contains such a field must therefore stay where it is until the callbacks have run.
 */
#pragma once

#include <fmt/format.h>

#include <limits>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/object/Ref.h"
#include "engine/core/reflection/Codec.h"
#include "engine/core/reflection/Json.h"
#include "engine/core/reflection/TypeInfo.h"

// The codecs of the built-in field types. Only files that read, write or describe fields
// include this (through Reflection.h); headers declare their codecs with Codec.h alone.
namespace velbrook::engine {

namespace codec_detail {
void TypeError(LoadContext& ctx, const char* expected, const Json& got);
Json WriteFloat(double value, bool singlePrecision);
bool ReadFloats(const Json& j, float* out, int count, LoadContext& ctx);

// The unary plus promotes char-sized types to int, so a uint8_t range prints as 0 to 255 and not
// as two characters. lowest() is used because min() of a floating type is its smallest positive
// normal value.
template <class T>
void RangeError(LoadContext& ctx, const Json& got) {
  ctx.Error(fmt::format("{} is out of range ({} to {})", got.dump(),
                        +std::numeric_limits<T>::lowest(), +std::numeric_limits<T>::max()));
}
}  // namespace codec_detail

template <>
struct Codec<bool> : NoRemap {
  static void Read(const Json& j, bool& v, LoadContext& ctx) {
    // Numbers do not pass as booleans: 0 and 1 are reported and `v` keeps its value.
    if (!j.is_boolean()) return codec_detail::TypeError(ctx, "a boolean", j);
    v = j.get<bool>();
  }
  static Json Write(const bool& v, SaveContext&) { return v; }
};

// Fractional numbers are accepted and cut by JsonNumber, so 2.7 reads as 2. A number outside T,
// such as 300 for a uint8_t, is reported and leaves the field unchanged.
template <class T>
struct Codec<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> : NoRemap {
  static void Read(const Json& j, T& v, LoadContext& ctx) {
    if (!j.is_number()) return codec_detail::TypeError(ctx, "a number", j);
    auto n = JsonNumber<T>(j);
    if (!n) return codec_detail::RangeError<T>(ctx, j);
    v = *n;
  }
  static Json Write(const T& v, SaveContext&) { return v; }
};

template <class T>
struct Codec<T, std::enable_if_t<std::is_floating_point_v<T>>> : NoRemap {
  static void Read(const Json& j, T& v, LoadContext& ctx) {
    // WriteFloat writes infinity as null, which is not a number, so reading it back reports an
    // error and keeps the field's value.
    if (!j.is_number()) return codec_detail::TypeError(ctx, "a number", j);
    auto n = JsonNumber<T>(j);
    if (!n) return codec_detail::RangeError<T>(ctx, j);
    v = *n;
  }
  static Json Write(const T& v, SaveContext&) {
    return codec_detail::WriteFloat(v, std::is_same_v<T, float>);
  }
};

template <>
struct Codec<std::string> : NoRemap {
  static void Read(const Json& j, std::string& v, LoadContext& ctx) {
    if (!j.is_string()) return codec_detail::TypeError(ctx, "a string", j);
    v = j.get<std::string>();
  }
  static Json Write(const std::string& v, SaveContext&) { return v; }
};

// Members are written by name, but integers are read too. An integer is checked only against the
// underlying type's range, not against the described members.
template <class E>
struct Codec<E, std::enable_if_t<DescribedEnum<E>>> : NoRemap {
  static void Read(const Json& j, E& v, LoadContext& ctx) {
    const EnumInfo& info = EnumOf<E>();
    // True for signed and unsigned integers but not for 1.0, which goes on to the name check and
    // is reported.
    if (j.is_number_integer()) {
      using Underlying = std::underlying_type_t<E>;
      auto n = JsonNumber<Underlying>(j);
      if (!n) return codec_detail::RangeError<Underlying>(ctx, j);
      v = static_cast<E>(*n);
      return;
    }
    if (!j.is_string()) return codec_detail::TypeError(ctx, "an enumeration name", j);
    const int64_t* value = info.ValueOf(j.get<std::string>());
    if (!value) {
      ctx.Error(fmt::format("unknown {} member \"{}\"", info.name, j.get<std::string>()));
      return;
    }
    v = static_cast<E>(*value);
  }
  static Json Write(const E& v, SaveContext&) {
    const std::string* name = EnumOf<E>().NameOf(static_cast<int64_t>(v));
    if (name) return *name;
    // A value without a described name is written as its number, which Read accepts.
    return static_cast<int64_t>(v);
  }
};

template <int N, class V>
struct VectorCodec : NoRemap {
  static void Read(const Json& j, V& v, LoadContext& ctx) {
    float f[N];
    // Seeded from the current value so a short list changes only the leading components: [1, 2]
    // read into (5, 6, 7) gives (1, 2, 7).
    for (int i = 0; i < N; ++i) f[i] = v[i];
    if (!codec_detail::ReadFloats(j, f, N, ctx)) return;
    for (int i = 0; i < N; ++i) v[i] = f[i];
  }
  static Json Write(const V& v, SaveContext&) {
    Json a = Json::array();
    for (int i = 0; i < N; ++i) a.push_back(codec_detail::WriteFloat(v[i], true));
    return a;
  }
};
template <>
struct Codec<Vector2> : VectorCodec<2, Vector2> {};
template <>
struct Codec<Vector3> : VectorCodec<3, Vector3> {};
template <>
struct Codec<Vector4> : VectorCodec<4, Vector4> {};

// Rotations are written as Euler angles in degrees.
template <>
struct Codec<Quaternion> : NoRemap {
  static void Read(const Json& j, Quaternion& v, LoadContext& ctx);
  static Json Write(const Quaternion& v, SaveContext& ctx);
};

// Colours: [r, g, b] or [r, g, b, a] floats 0..1, or "#RRGGBB" / "#RRGGBBAA".
template <>
struct Codec<Color> : NoRemap {
  static void Read(const Json& j, Color& v, LoadContext& ctx);
  static Json Write(const Color& v, SaveContext& ctx);
};

template <>
struct Codec<Color32> : NoRemap {
  static void Read(const Json& j, Color32& v, LoadContext& ctx);
  static Json Write(const Color32& v, SaveContext& ctx);
};

template <>
struct Codec<Rect> : NoRemap {
  static void Read(const Json& j, Rect& v, LoadContext& ctx);
  static Json Write(const Rect& v, SaveContext& ctx);
};

// A list replaces the whole vector, and elements start from T{}, so nothing of the old contents
// shows through. An element that fails to read keeps its place, so later indices do not shift. Do
// not resize the vector while deferred references into it are pending.
template <class T>
struct Codec<std::vector<T>> {
  static void Read(const Json& j, std::vector<T>& v, LoadContext& ctx) {
    if (!j.is_array()) return codec_detail::TypeError(ctx, "a list", j);
    // Sized before reading so deferred references can point at the elements.
    v.assign(j.size(), T{});
    for (size_t i = 0; i < j.size(); ++i) {
      FieldScope scope(ctx, fmt::format("[{}]", i));
      Codec<T>::Read(j[i], v[i], ctx);
    }
  }
  static Json Write(const std::vector<T>& v, SaveContext& ctx) {
    Json a = Json::array();
    for (const T& item : v) a.push_back(Codec<T>::Write(item, ctx));
    return a;
  }
  // Elements may be references or contain them, so the table is passed down to each one.
  static void Remap(std::vector<T>& v, const RemapTable& table) {
    for (T& item : v) Codec<T>::Remap(item, table);
  }
};

// An object replaces the whole map, so keys it lacks are gone afterwards, while any other JSON
// leaves the map as it was. Writing follows std::map's sorted key order, not the order in the text
// that was read.
template <class T>
struct Codec<std::map<std::string, T>> {
  static void Read(const Json& j, std::map<std::string, T>& v, LoadContext& ctx) {
    if (!j.is_object()) return codec_detail::TypeError(ctx, "an object", j);
    v.clear();
    // Inserted first, read second: map nodes never move, so deferred references stay valid.
    for (auto it = j.begin(); it != j.end(); ++it) v[it.key()];
    for (auto it = j.begin(); it != j.end(); ++it) {
      FieldScope scope(ctx, "[" + it.key() + "]");
      Codec<T>::Read(it.value(), v[it.key()], ctx);
    }
  }
  static Json Write(const std::map<std::string, T>& v, SaveContext& ctx) {
    Json o = Json::object();
    for (const auto& [k, item] : v) o[k] = Codec<T>::Write(item, ctx);
    return o;
  }
  static void Remap(std::map<std::string, T>& v, const RemapTable& table) {
    for (auto& [k, item] : v) Codec<T>::Remap(item, table);
  }
};

namespace codec_detail {
// Splits "ref:PATH#Type" and reports malformed text; returns false when the value is empty.
bool ParseRefText(const Json& j, std::string& text, LoadContext& ctx);
std::string WrongTypeMessage(const TypeInfo& wanted, Object* target);
}  // namespace codec_detail

// "ref:PATH" or "ref:PATH#Type"; null or "" for none. Resolved once the whole tree exists.
template <class T>
struct Codec<Ref<T>> {
  static void Read(const Json& j, Ref<T>& v, LoadContext& ctx) {
    // Cleared before parsing, so malformed or empty text leaves no reference rather than the
    // previous one.
    v.Reset();
    std::string text;
    if (!codec_detail::ParseRefText(j, text, ctx)) return;
    Ref<T>* slot = &v;
    const TypeInfo* wanted = &TypeOf<T>();
    // The callback returns an error message, or an empty string on success. It captures the
    // field's address, not a copy, because it runs after this Read has returned.
    ctx.DeferRef(text, wanted, [slot, wanted](Object* target) -> std::string {
      // Casting a null target yields null as well, so a missing object and one of the wrong type
      // share the message below.
      T* typed = dynamic_cast<T*>(target);
      if (!typed) return codec_detail::WrongTypeMessage(*wanted, target);
      *slot = typed;
      return {};
    });
  }
  static Json Write(const Ref<T>& v, SaveContext&) {
    if (!v) return nullptr;
    auto* object = dynamic_cast<Object*>(v.get());
    // Only the name is written, without the optional "#Type".
    return "ref:" + object->name();
  }
  static void Remap(Ref<T>& v, const RemapTable& table) {
    if (!v) return;
    // Objects absent from the table were not remapped, so a reference to one keeps pointing at the
    // original.
    if (Object* copy = table.Find(v.id())) v = dynamic_cast<T*>(copy);
  }
};

namespace codec_detail {
std::shared_ptr<Asset> LoadAssetForField(const Json& j, const TypeInfo& wanted, LoadContext& ctx);
Json WriteAssetPath(const Asset* asset);
}  // namespace codec_detail

// "asset:PATH" names an asset; loaded through the asset database by type.
template <class T>
struct Codec<std::shared_ptr<T>, std::enable_if_t<std::is_base_of_v<Asset, T>>> : NoRemap {
  static void Read(const Json& j, std::shared_ptr<T>& v, LoadContext& ctx) {
    // Loaded at once, unlike a Ref. The result is assigned even when it is null, so malformed text
    // or an asset of another type clears the field.
    v = std::dynamic_pointer_cast<T>(codec_detail::LoadAssetForField(j, TypeOf<T>(), ctx));
  }
  static Json Write(const std::shared_ptr<T>& v, SaveContext&) {
    return codec_detail::WriteAssetPath(v.get());
  }
};

// Plain records that describe themselves.
template <class T>
struct Codec<T, std::enable_if_t<Describable<T> && !std::is_base_of_v<Object, T>>> {
  // Walks the keys of the JSON, not the fields of the type, so a field that is absent keeps its
  // current value.
  static void Read(const Json& j, T& v, LoadContext& ctx) {
    if (!j.is_object()) return codec_detail::TypeError(ctx, "an object", j);
    const TypeInfo& info = TypeOf<T>();
    for (auto it = j.begin(); it != j.end(); ++it) {
      const FieldInfo* field = info.FindField(it.key());
      // Opened before the field is checked so that the unknown-field error carries the path too.
      FieldScope scope(ctx, "." + it.key());
      if (!field) {
        ctx.Error(fmt::format("{} has no field \"{}\"", info.name, it.key()));
        continue;
      }
      // FieldInfo works on untyped addresses, so `v` must be exactly the type that `info`
      // describes.
      field->read(&v, it.value(), ctx);
    }
  }
  // Every described field is written, in the order of `fields`, whatever its value.
  static Json Write(const T& v, SaveContext& ctx) {
    Json o = Json::object();
    for (const FieldInfo& f : TypeOf<T>().fields) o[f.name] = f.write(&v, ctx);
    return o;
  }
  static void Remap(T& v, const RemapTable& table) {
    for (const FieldInfo& f : TypeOf<T>().fields) f.remap(&v, table);
  }
};

}  // namespace velbrook::engine
