#pragma once

#include <functional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/object/Ref.h"
#include "engine/core/object/Value.h"
#include "engine/core/reflection/Codec.h"
#include "engine/core/reflection/TypeInfo.h"

namespace velbrook::engine {

// A listener wired in scene data: a method of an object or component, with a fixed argument or
// the event's own one.
struct PersistentCall {
  Ref<Object> target;
  const TypeInfo* targetType = nullptr;
  const MethodInfo* method = nullptr;
  Value arg;
  // An object argument is held by reference, so a destroyed one reads as nothing.
  Ref<Object> objectArg;
  // A data asset argument ("asset:PATH") is kept loaded for as long as the listener is.
  std::shared_ptr<Asset> assetArg;
  bool hasArg = false;
};

class EventBase {
 public:
  std::vector<PersistentCall> persistent;
  size_t persistentCount() const { return persistent.size(); }

 protected:
  void InvokePersistent(const Value* eventArg) const;
};

namespace event_detail {
template <class A>
bool ToValue(A&& a, Value& out) {
  using B = std::remove_cvref_t<A>;
  if constexpr (std::is_same_v<B, bool>)
    out = a;
  else if constexpr (std::is_enum_v<B> || std::is_integral_v<B>)
    out = static_cast<int>(a);
  else if constexpr (std::is_floating_point_v<B>)
    out = static_cast<float>(a);
  else if constexpr (std::is_convertible_v<B, std::string>)
    out = std::string(a);
  else if constexpr (std::is_pointer_v<B> && std::is_base_of_v<Object, std::remove_pointer_t<B>>)
    out = static_cast<Object*>(a);
  else
    return false;
  return true;
}
}  // namespace event_detail

// Scene-wired listeners run first, in their order, then code listeners in the order added.
// Listeners added while the event runs are called from its next invocation on; listeners
// removed while it runs are not called any more. Copying an event copies only the scene-wired
// listeners.
template <class... Args>
class Event : public EventBase {
 public:
  using Listener = std::function<void(Args...)>;

  Event() = default;
  Event(const Event& other) : EventBase(other) {}
  Event& operator=(const Event& other) {
    persistent = other.persistent;
    return *this;
  }

  int AddListener(Listener listener) {
    listeners_.push_back({nextToken_, std::move(listener), false});
    return nextToken_++;
  }
  void RemoveListener(int token) {
    for (auto& e : listeners_) {
      if (e.token == token) e.removed = true;
    }
    Compact();
  }
  // Removes the code listeners; scene-wired ones stay.
  void RemoveAllListeners() {
    for (auto& e : listeners_) e.removed = true;
    Compact();
  }
  size_t listenerCount() const {
    size_t n = 0;
    for (const auto& e : listeners_) n += e.removed ? 0 : 1;
    return n;
  }

  void Invoke(Args... args) {
    if constexpr (sizeof...(Args) == 1) {
      Value v;
      bool has = (event_detail::ToValue(args, v), ...);
      InvokePersistent(has ? &v : nullptr);
    } else {
      InvokePersistent(nullptr);
    }
    ++invoking_;
    size_t count = listeners_.size();
    for (size_t i = 0; i < count; ++i) {
      if (listeners_[i].removed) continue;
      // Copied: the listener may add listeners and so move the vector.
      Listener fn = listeners_[i].fn;
      fn(args...);
    }
    --invoking_;
    Compact();
  }

 private:
  struct Entry {
    int token;
    Listener fn;
    bool removed;
  };
  void Compact() {
    if (invoking_ > 0) return;
    std::erase_if(listeners_, [](const Entry& e) { return e.removed; });
  }
  std::vector<Entry> listeners_;
  int nextToken_ = 1;
  int invoking_ = 0;
};

// A list of { "target": "ref:PATH#Type", "method": "Name", "arg": value }. One codec serves
// every event type, so a header that declares events needs no JSON library.
struct EventCodec {
  static void Read(const Json& j, EventBase& v, LoadContext& ctx);
  static Json Write(const EventBase& v, SaveContext& ctx);
  static void Remap(EventBase& v, const RemapTable& table);
};

template <class... Args>
struct Codec<Event<Args...>> : EventCodec {};

}  // namespace velbrook::engine
