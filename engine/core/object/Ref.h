#pragma once

#include <cstddef>
#include <type_traits>

#include "engine/core/object/Object.h"

namespace velbrook::engine {

// A reference to an object or component (or an interface a component implements) that reads as
// empty once its target is destroyed. Resolving costs a table lookup; no ownership.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) { Assign(target); }
  template <class U>
  requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) { Assign(other.get()); }

  Ref& operator=(T* target) {
    Assign(target);
    return *this;
  }

  T* get() const { return ObjectTable::IsAlive(id_) ? ptr_ : nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  operator T*() const { return get(); }

  ObjectId id() const { return id_; }
  void Reset() {
    id_ = {};
    ptr_ = nullptr;
  }

  friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
  friend bool operator==(const Ref& a, std::nullptr_t) { return a.get() == nullptr; }
  // Taking T* (not const T*) keeps this an exact match, so it wins over the C++20 reversed
  // candidates that go through the conversions to and from T*.
  friend bool operator==(const Ref& a, T* b) { return a.get() == b; }

 private:
  void Assign(T* target) {
    ptr_ = target;
    id_ = {};
    if (!target) return;
    if constexpr (std::is_base_of_v<Object, T>) {
      id_ = static_cast<const Object*>(target)->id();
    } else {
      // An interface: its object is found through the dynamic type.
      if (auto* object = dynamic_cast<const Object*>(target)) id_ = object->id();
    }
  }

  ObjectId id_{};
  T* ptr_ = nullptr;
};

}  // namespace velbrook::engine
