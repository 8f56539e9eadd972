/*
 * Keeps a table of named behaviour kinds and builds behaviours from controller data. Register
 * stores a type description, a factory and a cast under a name; Create looks that name up, makes
 * the object and fills its described fields from the remaining JSON keys. A kind has to be
 * registered before data naming it is loaded.
 */
#include "engine/anim/StateMachineBehaviour.h"

#include <fmt/format.h>

#include <map>

#include "engine/core/reflection/CodecJson.h"

namespace velbrook::engine {
namespace {

struct Kind {
  const TypeInfo* type;
  StateMachineBehaviours::Factory make;
  StateMachineBehaviours::Self self;
};

std::map<std::string, Kind, std::less<>>& Kinds() {
  static std::map<std::string, Kind, std::less<>> kinds;
  return kinds;
}

}  // namespace

void StateMachineBehaviours::Register(std::string name, const TypeInfo& type, Factory make,
                                      Self self) {
  Kinds()[std::move(name)] = {&type, std::move(make), std::move(self)};
}

std::shared_ptr<StateMachineBehaviour> StateMachineBehaviours::Create(const Json& data,
                                                                      LoadContext& ctx) {
  if (!data.is_object() || !data.contains("type") || !data["type"].is_string()) {
    ctx.Error("a behaviour needs \"type\": KIND");
    return nullptr;
  }
  const std::string& name = data["type"].get_ref<const std::string&>();
  auto it = Kinds().find(name);
  if (it == Kinds().end()) {
    ctx.Error(fmt::format("unknown state machine behaviour \"{}\"", name));
    return nullptr;
  }
  const Kind& kind = it->second;
  std::shared_ptr<StateMachineBehaviour> made = kind.make();
  // Field readers get an untyped pointer to the concrete class, whose address can differ from the
  // base's under multiple inheritance.
  void* self = kind.self(*made);
  for (auto f = data.begin(); f != data.end(); ++f) {
    if (f.key() == "type") continue;
    FieldScope scope(ctx, "." + f.key());
    const FieldInfo* field = kind.type->FindField(f.key());
    if (!field) {
      // A bad key does not stop the load: the other fields are still read and the behaviour is
      // returned.
      ctx.Error(fmt::format("{} has no field \"{}\"", name, f.key()));
      continue;
    }
    field->read(self, f.value(), ctx);
  }
  return made;
}

}  // namespace velbrook::engine
