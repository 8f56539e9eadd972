/*
 * Builds the description of a C++ type the first time it is asked for. TypeOf goes through
 * GetOrCreate, which inserts an empty TypeInfo under the type's short name and then calls Fill to
 * set the kind, factories, cast, hooks, fields and bases. Describing a base calls TypeOf for that
 * base, so one request can fill a whole chain of types. Register does the same and then replaces
 * the short name with the given one.
 */
#pragma once

#include <cxxabi.h>

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/files/Asset.h"
#include "engine/core/object/Behaviour.h"
#include "engine/core/object/Component.h"
#include "engine/core/object/Transform.h"
#include "engine/core/reflection/TypeDescriber.h"
#include "engine/core/reflection/TypeInfo.h"

namespace velbrook::engine {

class Asset;
class GameObject;
class Transform;

// Adds a new component to an object and runs its lifecycle as the object's state demands.
Component* AttachComponent(GameObject& object, std::unique_ptr<Component> component,
                           const TypeInfo& type);

// Every described type, by C++ type and by name.
class TypeRegistry {
 public:
  static TypeRegistry& Instance();

  template <class T>
  TypeInfo& GetOrCreate();
  // Makes a type findable by name (scene files, the validator).
  template <class T>
  void Register(std::string name) {
    TypeInfo& info = GetOrCreate<T>();
    // The short name given at creation stops finding this type, unless the two are equal. If
    // another type already holds the new name, the later registration takes it over.
    Rename(info, std::move(name));
  }

  const TypeInfo* Find(std::string_view name) const;
  const TypeInfo* Find(std::type_index type) const;
  std::vector<const TypeInfo*> All() const;

  static std::string ShortName(const std::type_info& type);

 private:
  void Rename(TypeInfo& info, std::string name);
  template <class T>
  static void Fill(TypeInfo& info);

  // Held by pointer so that a TypeInfo keeps its address when the map grows; bases, the name index
  // and TypeOf all hold such addresses.
  std::unordered_map<std::type_index, std::unique_ptr<TypeInfo>> byType_;
  std::unordered_map<std::string, TypeInfo*> byName_;
};

namespace registry_detail {
template <class T>
concept HasExecutionOrder = requires {
  T::kExecutionOrder;
};

template <class T, class B>
void AddBase(TypeInfo& info) {
  if constexpr (std::is_base_of_v<B, T> && !std::is_same_v<B, T>) {
    const TypeInfo* base = &TypeOf<B>();
    for (const TypeInfo* b : info.bases) {
      // A base already linked, directly or through another base, is not linked twice. Only the
      // link is added here, no fields or methods.
      if (b->IsA(*base)) return;
    }
    info.bases.push_back(base);
  }
}

// A kind without a Describe of its own inherits its base's; the base is read off the signature.
template <class T, class B>
void CallDescribe(TypeDescriber<T>& d, void (*)(TypeDescriber<B>&)) {
  // If Derived has no Describe, &Derived::Describe names the one of Base, whose parameter is
  // TypeDescriber<Base>&. B is then Base, not T, and the description is taken over through
  // Base<B>().
  if constexpr (std::is_same_v<T, B>) {
    T::Describe(d);
  } else {
    d.template Base<B>();
  }
}
}  // namespace registry_detail

template <class T>
void TypeRegistry::Fill(TypeInfo& info) {
  // The first matching branch wins, so a component or asset is not classed as a plain object or
  // interface.
  if constexpr (std::is_base_of_v<Component, T>) {
    info.kind = TypeKind::Component;
    // An abstract kind, or one without a default constructor, is still described but its factory
    // stays empty, so test it before calling.
    if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>) {
      info.addComponent = [](GameObject& g) -> Component* {
        return AttachComponent(g, std::make_unique<T>(), TypeOf<T>());
      };
    }
  } else if constexpr (std::is_base_of_v<Asset, T>) {
    info.kind = TypeKind::Asset;
    if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>) {
      info.createAsset = [] { return std::static_pointer_cast<Asset>(std::make_shared<T>()); };
    }
  } else if constexpr (std::is_base_of_v<Object, T>) {
    info.kind = TypeKind::Object;
  } else if constexpr (std::is_polymorphic_v<T>) {
    info.kind = TypeKind::Interface;
  } else {
    info.kind = TypeKind::Record;
    if constexpr (std::is_default_constructible_v<T>) {
      // The shared_ptr<void> still destroys the value as a T, since the deleter is fixed by
      // make_shared.
      info.createRecord = [] { return std::static_pointer_cast<void>(std::make_shared<T>()); };
    }
  }
  if constexpr (std::is_polymorphic_v<T>) {
    // The cast must end at T* before it becomes void*, because the field accessors cast the void*
    // straight back to T*.
    info.castObject = [](Object* o) -> void* { return o ? dynamic_cast<T*>(o) : nullptr; };
  }
  if constexpr (std::is_base_of_v<Behaviour, T>) info.hookMask = HookMaskOf<T>();
  if constexpr (registry_detail::HasExecutionOrder<T>) info.executionOrder = T::kExecutionOrder;
  if constexpr (requires { &T::Describe; }) {
    TypeDescriber<T> d(info);
    registry_detail::CallDescribe(d, &T::Describe);
  }
  // The core kinds are known bases even when a description does not name them.
  registry_detail::AddBase<T, Component>(info);
  registry_detail::AddBase<T, Behaviour>(info);
  registry_detail::AddBase<T, Transform>(info);
  registry_detail::AddBase<T, Asset>(info);
  registry_detail::AddBase<T, DataAsset>(info);
}

template <class T>
TypeInfo& TypeRegistry::GetOrCreate() {
  std::type_index key(typeid(T));
  auto it = byType_.find(key);
  // A type that is still being filled is also returned here, so a nested request may see it
  // incomplete.
  if (it != byType_.end()) return *it->second;
  auto owned = std::make_unique<TypeInfo>();
  TypeInfo& info = *owned;
  info.type = key;
  info.name = ShortName(typeid(T));
  byType_.emplace(key, std::move(owned));
  // Does not overwrite: if two types have the same short name, the first keeps it.
  byName_.emplace(info.name, &info);
  // Filled after insertion: a description may refer back to its own type.
  Fill<T>(info);
  return info;
}

template <class T>
const TypeInfo& TypeOf() {
  // The const and volatile forms of a type share one description, and the static spares later
  // calls the map lookup.
  static const TypeInfo& info = TypeRegistry::Instance().GetOrCreate<std::remove_cv_t<T>>();
  return info;
}

}  // namespace velbrook::engine
