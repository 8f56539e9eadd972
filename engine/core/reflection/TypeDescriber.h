#pragma once

#include <string>
#include <tuple>
#include <type_traits>
#include <utility>

#include "engine/core/object/Ref.h"
#include "engine/core/object/Value.h"
#include "engine/core/reflection/Codec.h"
#include "engine/core/reflection/TypeInfo.h"

namespace velbrook::engine {

namespace describe_detail {

template <class P>
using Bare = std::remove_cvref_t<P>;

template <class P>
struct IsRef : std::false_type {};
template <class X>
struct IsRef<Ref<X>> : std::true_type {
  using Target = X;
};

template <class P>
constexpr ValueKind ParamKind() {
  using B = Bare<P>;
  if constexpr (std::is_same_v<B, bool>)
    return ValueKind::Bool;
  else if constexpr (std::is_integral_v<B> || std::is_enum_v<B>)
    return ValueKind::Int;
  else if constexpr (std::is_floating_point_v<B>)
    return ValueKind::Float;
  else if constexpr (std::is_same_v<B, std::string> || std::is_same_v<B, std::string_view>)
    return ValueKind::String;
  else if constexpr (std::is_pointer_v<B> || IsRef<B>::value)
    return ValueKind::Object;
  else
    static_assert(sizeof(B) == 0, "unsupported method parameter type");
}

template <class P>
Bare<P> FromValue(const Value& v) {
  using B = Bare<P>;
  if constexpr (std::is_same_v<B, bool>) {
    if (auto* b = std::get_if<bool>(&v)) return *b;
    if (auto* i = std::get_if<int>(&v)) return *i != 0;
    return false;
  } else if constexpr (std::is_integral_v<B> || std::is_enum_v<B> || std::is_floating_point_v<B>) {
    if (auto* i = std::get_if<int>(&v)) return static_cast<B>(*i);
    if (auto* f = std::get_if<float>(&v)) return static_cast<B>(*f);
    if (auto* b = std::get_if<bool>(&v)) return static_cast<B>(*b ? 1 : 0);
    return B{};
  } else if constexpr (std::is_same_v<B, std::string> || std::is_same_v<B, std::string_view>) {
    if (auto* s = std::get_if<std::string>(&v)) return B(*s);
    return B{};
  } else if constexpr (std::is_pointer_v<B>) {
    auto* o = std::get_if<Object*>(&v);
    return o && *o ? dynamic_cast<B>(*o) : nullptr;
  } else {
    using X = typename IsRef<B>::Target;
    auto* o = std::get_if<Object*>(&v);
    return B(o && *o ? dynamic_cast<X*>(*o) : nullptr);
  }
}

// A base's field as a field of a derived type; `up` turns the derived object's address into
// its base's. Out of line, so registering a kind that only inherits a description needs no JSON.
FieldInfo Rebase(const FieldInfo& baseField, void* (*up)(void*),
                 const void* (*upConst)(const void*));

template <class P>
void DescribeParam(MethodInfo& m) {
  using B = Bare<P>;
  m.param = ParamKind<P>();
  if constexpr (DescribedEnum<B>) m.enumInfo = &EnumOf<B>();
  if constexpr (std::is_pointer_v<B>)
    m.objectType = &TypeOf<std::remove_cv_t<std::remove_pointer_t<B>>>();
  if constexpr (IsRef<B>::value) m.objectType = &TypeOf<typename IsRef<B>::Target>();
}

}  // namespace describe_detail

// Describes a type's fields and callable methods once; scene loading, copying, JSON and the
// validator all work from this description. Describing a field needs its codec: a file with a
// Describe includes Reflection.h.
template <class T>
class TypeDescriber {
 public:
  explicit TypeDescriber(TypeInfo& info) : info_(info) {}

  // A stored value, read and written directly.
  template <class C, class M>
  TypeDescriber& Field(std::string name, M C::*member) {
    static_assert(std::is_base_of_v<C, T> || std::is_same_v<C, T>);
    FieldInfo f;
    f.name = std::move(name);
    f.type = typeid(M);
    f.read = [member](void* o, const Json& j, LoadContext& ctx) {
      Codec<M>::Read(j, static_cast<T*>(o)->*member, ctx);
    };
    f.write = [member](const void* o, SaveContext& ctx) {
      return Codec<M>::Write(static_cast<const T*>(o)->*member, ctx);
    };
    f.copy = [member](const void* src, void* dst) {
      static_cast<T*>(dst)->*member = static_cast<const T*>(src)->*member;
    };
    f.remap = [member](void* o, const RemapTable& table) {
      Codec<M>::Remap(static_cast<T*>(o)->*member, table);
    };
    Add(std::move(f));
    return *this;
  }

  // A value behind a getter and a setter; the setter runs when data is applied.
  template <class C, class G, class S>
  TypeDescriber& Property(std::string name, G (C::*getter)() const, void (C::*setter)(S)) {
    using M = std::remove_cvref_t<G>;
    FieldInfo f;
    f.name = std::move(name);
    f.type = typeid(M);
    f.read = [getter, setter](void* o, const Json& j, LoadContext& ctx) {
      T* t = static_cast<T*>(o);
      M value = (t->*getter)();
      Codec<M>::Read(j, value, ctx);
      (t->*setter)(value);
    };
    f.write = [getter](const void* o, SaveContext& ctx) {
      return Codec<M>::Write((static_cast<const T*>(o)->*getter)(), ctx);
    };
    f.copy = [getter, setter](const void* src, void* dst) {
      (static_cast<T*>(dst)->*setter)((static_cast<const T*>(src)->*getter)());
    };
    f.remap = [](void*, const RemapTable&) {};
    Add(std::move(f));
    return *this;
  }

  template <class C, class R, class... P>
  TypeDescriber& Method(std::string name, R (C::*fn)(P...)) {
    return AddMethod<P...>(std::move(name),
                           [fn](void* o, auto&&... args) { (static_cast<T*>(o)->*fn)(args...); });
  }
  template <class C, class R, class... P>
  TypeDescriber& Method(std::string name, R (C::*fn)(P...) const) {
    return AddMethod<P...>(std::move(name), [fn](void* o, auto&&... args) {
      (static_cast<const T*>(o)->*fn)(args...);
    });
  }
  // A static function, called by name like a method of this type.
  template <class R, class... P>
  TypeDescriber& Method(std::string name, R (*fn)(P...)) {
    return AddMethod<P...>(std::move(name), [fn](void*, auto&&... args) { fn(args...); });
  }
  // A function of an object of this type, such as `+[](T& t) { t.Overloaded(); }`, for
  // operations with overloads or default arguments.
  template <class R, class... P>
  TypeDescriber& Method(std::string name, R (*fn)(T&, P...)) {
    return AddMethod<P...>(std::move(name),
                           [fn](void* o, auto&&... args) { fn(*static_cast<T*>(o), args...); });
  }

  // Takes over every field and method of a described base.
  template <class B>
  TypeDescriber& Base() {
    static_assert(std::is_base_of_v<B, T>);
    const TypeInfo& base = TypeOf<B>();
    info_.bases.push_back(&base);
    for (const FieldInfo& bf : base.fields) Add(Rebased<B>(bf));
    for (const MethodInfo& bm : base.methods) {
      MethodInfo m = bm;
      m.invoke = [inner = bm.invoke](void* o, const Value& v) { inner(Up<B>(o), v); };
      info_.methods.push_back(std::move(m));
    }
    return *this;
  }

 private:
  template <class... P, class Call>
  TypeDescriber& AddMethod(std::string name, Call call) {
    static_assert(sizeof...(P) <= 1, "described methods take at most one argument");
    MethodInfo m;
    m.name = std::move(name);
    if constexpr (sizeof...(P) == 0) {
      m.invoke = [call](void* o, const Value&) { call(o); };
    } else {
      using P0 = std::tuple_element_t<0, std::tuple<P...>>;
      describe_detail::DescribeParam<P0>(m);
      m.invoke = [call](void* o, const Value& v) { call(o, describe_detail::FromValue<P0>(v)); };
    }
    info_.methods.push_back(std::move(m));
    return *this;
  }

  template <class B>
  static void* Up(void* o) {
    return static_cast<B*>(static_cast<T*>(o));
  }
  template <class B>
  static const void* Up(const void* o) {
    return static_cast<const B*>(static_cast<const T*>(o));
  }

  template <class B>
  static FieldInfo Rebased(const FieldInfo& bf) {
    return describe_detail::Rebase(bf, &Up<B>, &Up<B>);
  }

  // A later field of the same name (a derived type's) replaces the earlier one.
  void Add(FieldInfo f) {
    for (FieldInfo& existing : info_.fields) {
      if (existing.name == f.name) {
        existing = std::move(f);
        return;
      }
    }
    info_.fields.push_back(std::move(f));
  }

  TypeInfo& info_;
};

}  // namespace velbrook::engine
