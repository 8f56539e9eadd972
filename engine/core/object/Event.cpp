/*
 * Runs the listeners wired in scene data and converts them from and to JSON. Reading goes from
 * EventCodec::Read through ReadCall, which picks a method by name and argument kind, to ReadArg,
 * which stores the argument. Object references are filled in later by callbacks that hold pointers
 * into event.persistent, so that vector must not reallocate until they have run. A listener that
 * ReadCall rejects keeps an empty target and is skipped when the event runs.
 */
#include "engine/core/object/Event.h"

#include "engine/core/object/GameObject.h"
#include "engine/core/reflection/CodecJson.h"
#include "engine/core/reflection/TypeRegistry.h"

namespace velbrook::engine {

void EventBase::InvokePersistent(const Value* eventArg) const {
  // Indexed: a listener may not add scene-wired listeners, but must not trip the loop if it did.
  for (size_t i = 0; i < persistent.size(); ++i) {
    const PersistentCall& call = persistent[i];
    Object* target = call.target.get();
    if (!target || !call.method) continue;
    void* self = call.targetType->castObject(target);
    if (!self) continue;
    // A fixed argument wins over the event's own.
    if (call.hasArg) {
      call.method->invoke(
          self, call.method->param == ValueKind::Object ? Value(call.objectArg.get()) : call.arg);
    } else if (call.method->param != ValueKind::None && eventArg) {
      call.method->invoke(self, *eventArg);
    } else {
      // Reached when the method takes no parameter, or when Invoke had no value to pass, as with
      // an event of two arguments.
      call.method->invoke(self, Value{});
    }
  }
}

namespace event_detail {
namespace {

bool IsObjectPath(const std::string& text) {
  return text.rfind("ref:", 0) == 0 || text.rfind("asset:", 0) == 0;
}

ValueKind KindOfJson(const Json& j) {
  if (j.is_boolean()) return ValueKind::Bool;
  // Integers are tested first because is_number is true for them too: 3 becomes Int and 3.0 Float,
  // and PickMethod will not give a Float to an int parameter.
  if (j.is_number_integer()) return ValueKind::Int;
  if (j.is_number()) return ValueKind::Float;
  if (j.is_string() && IsObjectPath(j.get_ref<const std::string&>())) return ValueKind::Object;
  if (j.is_string()) return ValueKind::String;
  return ValueKind::None;
}

// Tries the exact JSON kind first, so for plain text a string overload beats an enumeration one;
// the looser matches come only when that fails. Without an argument the name alone decides.
const MethodInfo* PickMethod(const TypeInfo& type, const std::string& name, const Json* arg) {
  if (!arg) return type.FindMethod(name);
  ValueKind kind = KindOfJson(*arg);
  if (const MethodInfo* m = type.FindMethod(name, kind)) return m;
  // Whole numbers may go to a float parameter; names to an enumeration parameter; an asset path
  // may be plain text to a string parameter.
  if (kind == ValueKind::Int) return type.FindMethod(name, ValueKind::Float);
  if (kind == ValueKind::Object) return type.FindMethod(name, ValueKind::String);
  if (kind == ValueKind::String) {
    // An enumeration parameter is recorded as Int with enumInfo set; a plain int parameter does
    // not accept text.
    const MethodInfo* m = type.FindMethod(name, ValueKind::Int);
    if (m && m->enumInfo) return m;
  }
  return nullptr;
}

template <class T>
bool ReadNumberArg(const Json& j, PersistentCall& call, LoadContext& ctx) {
  auto n = JsonNumber<T>(j);
  if (!n) {
    codec_detail::RangeError<T>(ctx, j);
    return false;
  }
  call.arg = *n;
  return true;
}

bool ReadArg(const Json& j, PersistentCall& call, LoadContext& ctx) {
  const MethodInfo& m = *call.method;
  call.hasArg = true;
  switch (m.param) {
    case ValueKind::Bool:
      call.arg = j.get<bool>();
      return true;
    case ValueKind::Int:
      // Text gets this far only for an enumeration parameter, as PickMethod turned down the rest;
      // ValueOf maps the member name to its number.
      if (j.is_string()) {
        const int64_t* v = m.enumInfo ? m.enumInfo->ValueOf(j.get<std::string>()) : nullptr;
        if (!v) {
          ctx.Error(fmt::format("unknown {} member \"{}\"", m.enumInfo ? m.enumInfo->name : "?",
                                j.get<std::string>()));
          return false;
        }
        call.arg = static_cast<int>(*v);
        return true;
      }
      return ReadNumberArg<int>(j, call, ctx);
    case ValueKind::Float:
      return ReadNumberArg<float>(j, call, ctx);
    case ValueKind::String:
      call.arg = j.get<std::string>();
      return true;
    case ValueKind::Object: {
      PersistentCall* slot = &call;
      const TypeInfo* wanted = m.objectType;
      if (wanted->kind == TypeKind::Asset) {
        // An asset is loaded right away: assetArg keeps it alive and objectArg points at it, so
        // InvokePersistent can treat it like any other object.
        call.assetArg = codec_detail::LoadAssetForField(j, *wanted, ctx);
        call.objectArg = call.assetArg.get();
        return call.assetArg != nullptr;
      }
      ctx.DeferRef(j.get<std::string>(), wanted, [slot, wanted](Object* t) -> std::string {
        if (!wanted->IsInstance(t)) return codec_detail::WrongTypeMessage(*wanted, t);
        slot->objectArg = t;
        return {};
      });
      return true;
    }
    case ValueKind::None:
      call.hasArg = false;
      return true;
  }
  return false;
}

void ReadCall(const Json& e, PersistentCall& call, LoadContext& ctx) {
  if (!e.is_object() || !e.contains("target") || !e.contains("method") ||
      !e["target"].is_string() || !e["method"].is_string()) {
    ctx.Error("a listener needs \"target\": \"ref:PATH#Type\" and \"method\": NAME");
    return;
  }
  for (auto it = e.begin(); it != e.end(); ++it) {
    if (it.key() != "target" && it.key() != "method" && it.key() != "arg")
      ctx.Error(fmt::format("unknown listener key \"{}\"", it.key()));
  }
  std::string target = e["target"].get<std::string>();
  if (target.rfind("ref:", 0) != 0) {
    ctx.Error(fmt::format("expected a target \"ref:PATH#Type\", found \"{}\"", target));
    return;
  }
  size_t hash = target.find('#');
  // Without a type after '#' the target is the game object itself: "ref:Door" looks for a
  // GameObject method, "ref:Door#Light" for one of Light.
  std::string typeName = hash == std::string::npos ? "" : target.substr(hash + 1);
  const TypeInfo* type =
      typeName.empty() ? &TypeOf<GameObject>() : TypeRegistry::Instance().Find(typeName);
  if (!type) {
    ctx.Error(fmt::format("unknown type \"{}\"", typeName));
    return;
  }
  std::string method = e["method"].get<std::string>();
  const Json* arg = e.contains("arg") ? &e["arg"] : nullptr;
  call.method = PickMethod(*type, method, arg);
  if (!call.method) {
    const MethodInfo* named = type->FindMethod(method);
    if (!named) {
      ctx.Error(fmt::format("{} has no method \"{}\"", type->name, method));
    } else {
      // Here arg cannot be null: without one, PickMethod does this same lookup by name, and it
      // would have succeeded.
      ctx.Error(fmt::format("method \"{}\" of {} takes {}, not {}", method, type->name,
                            ValueKindName(named->param), ValueKindName(KindOfJson(*arg))));
    }
    return;
  }
  if (arg && !ReadArg(*arg, call, ctx)) return;
  call.targetType = type;
  PersistentCall* slot = &call;
  ctx.DeferRef(target, type, [slot](Object* t) -> std::string {
    slot->target = t;
    return {};
  });
}

}  // namespace
}  // namespace event_detail

void EventCodec::Read(const Json& j, EventBase& event, LoadContext& ctx) {
  if (!j.is_array()) {
    codec_detail::TypeError(ctx, "a list of listeners", j);
    return;
  }
  // Sized once up front, which keeps each element's address fixed for the deferred callbacks;
  // assigning blanks also drops listeners from an earlier read.
  event.persistent.assign(j.size(), PersistentCall{});
  for (size_t i = 0; i < j.size(); ++i) {
    FieldScope scope(ctx, fmt::format("[{}]", i));
    event_detail::ReadCall(j[i], event.persistent[i], ctx);
  }
}

Json EventCodec::Write(const EventBase& event, SaveContext&) {
  Json list = Json::array();
  for (const PersistentCall& c : event.persistent) {
    Json e = Json::object();
    Object* t = c.target.get();
    e["target"] = t ? "ref:" + t->name() : "";
    e["method"] = c.method ? c.method->name : "";
    list.push_back(e);
  }
  return list;
}

void EventCodec::Remap(EventBase& event, const RemapTable& table) {
  for (PersistentCall& c : event.persistent) {
    // Only objects with a copy in the table are replaced; a listener aimed at an object outside
    // the copied tree goes on pointing there.
    if (Object* copy = table.Find(c.target.id())) c.target = copy;
    if (Object* copy = table.Find(c.objectArg.id())) c.objectArg = copy;
  }
}

}  // namespace velbrook::engine
