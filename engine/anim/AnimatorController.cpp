/*
 * Turns the JSON of an animator controller into an AnimatorController whose conditions,
 * transitions and default states refer to parameters, states and machines by index instead of by
 * name. Parameters are read first, then each layer is read in two passes: LayerReader fills the
 * states and machines while noting named destinations and defaults, and Resolve looks those names
 * up once the layer is complete. Names are compared as 32-bit hashes, which the Find functions
 * also use for lookups after loading. Problems go to the LoadContext and reading carries on, so
 * one load can report several of them. The loader and the validation check are both hooked in by
 * RegisterLoading.
 */
#include "engine/anim/AnimatorController.h"

#include <fmt/format.h>

#include "engine/anim/AnimationContent.h"
#include "engine/anim/StateMachineBehaviour.h"
#include "engine/core/files/Assets.h"
#include "engine/core/files/Validator.h"
#include "engine/core/reflection/Reflection.h"

namespace velbrook::engine {
namespace {

// Transitions name their destination by text until every state of the layer is known.
struct PendingTransition {
  // Points into the transition list of a state, a machine or the layer, so that list must not
  // reallocate before Resolve writes the destination through it.
  AnimatorStateTransition* transition;
  std::string to;
  // The origin as it appears in error messages, such as: from "Run".
  std::string where;
};

// Reads one layer and must finish with a single Resolve call. It holds references, so the
// controller, layer and context have to outlive it. Before any list is read, the controller's
// parameters must be complete, because conditions look them up at once, and layer.name must be
// set, because it goes into the full path hashes.
struct LayerReader {
  AnimatorController& controller;
  AnimatorControllerLayer& layer;
  LoadContext& ctx;
  std::vector<PendingTransition> pending;
  // Default state names by machine index, -1 for the layer itself.
  std::vector<std::pair<int, std::string>> pendingDefaults;

  // Callers return on false before they add anything, so an entry of the wrong JSON type leaves no
  // half-filled element behind.
  bool Expect(const Json& j, const char* what) {
    if (j.is_object()) return true;
    codec_detail::TypeError(ctx, what, j);
    return false;
  }

  // Adds the condition to the list only if its parameter exists and its mode suits that
  // parameter's type. An unknown field is reported but does not drop the condition.
  void Condition(const Json& j, std::vector<AnimatorCondition>& out) {
    if (!Expect(j, "a condition { parameter, mode, threshold }")) return;
    AnimatorCondition c;
    std::string parameter;
    bool hasMode = false;
    for (auto it = j.begin(); it != j.end(); ++it) {
      FieldScope scope(ctx, "." + it.key());
      if (it.key() == "parameter") {
        Codec<std::string>::Read(it.value(), parameter, ctx);
      } else if (it.key() == "mode") {
        Codec<AnimatorConditionMode>::Read(it.value(), c.mode, ctx);
        hasMode = true;
      } else if (it.key() == "threshold") {
        Codec<float>::Read(it.value(), c.threshold, ctx);
      } else {
        ctx.Error(fmt::format("a condition has no field \"{}\"", it.key()));
      }
    }
    // The lookup waits until the loop is done because the keys may come in any order. The
    // condition stores an index into the parameters, so their order must not change afterwards.
    c.parameter = controller.FindParameter(AnimatorHash(parameter));
    if (c.parameter < 0) {
      ctx.Error(fmt::format("the condition's parameter \"{}\" is not declared", parameter));
      return;
    }
    auto type = controller.parameters[c.parameter].type;
    bool isFlag = type == AnimatorControllerParameterType::Bool ||
                  type == AnimatorControllerParameterType::Trigger;
    // A number has to state its mode, and this is tested before the mode is judged, so that a
    // missing mode is reported as missing. A Bool or Trigger may leave it out and keeps the
    // default mode of AnimatorCondition, which still has to pass the next check.
    if (!hasMode && !isFlag) {
      ctx.Error(fmt::format("a condition on the number \"{}\" needs a \"mode\"", parameter));
      return;
    }
    // If and IfNot belong to Bool and Trigger, the other modes to numbers. If on a number gives
    // flagMode true and isFlag false, so the condition is refused.
    bool flagMode = c.mode == AnimatorConditionMode::If || c.mode == AnimatorConditionMode::IfNot;
    if (flagMode != isFlag) {
      ctx.Error(fmt::format("mode {} does not suit the parameter \"{}\"",
                            *EnumOf<AnimatorConditionMode>().NameOf(int64_t(c.mode)), parameter));
      return;
    }
    out.push_back(c);
  }

  // Appends a transition whose destination stays open until Resolve. With `entry` set, it may have
  // neither conditions nor an exit time, since it is chosen when a machine is entered.
  void Transition(const Json& j, std::vector<AnimatorStateTransition>& out,
                  const std::string& where, bool entry) {
    if (!Expect(j, "a transition { to, conditions, duration }")) return;
    AnimatorStateTransition& t = out.emplace_back();
    std::string to;
    for (auto it = j.begin(); it != j.end(); ++it) {
      FieldScope scope(ctx, "." + it.key());
      const std::string& k = it.key();
      if (k == "to") {
        Codec<std::string>::Read(it.value(), to, ctx);
      } else if (k == "conditions") {
        if (!it.value().is_array()) {
          codec_detail::TypeError(ctx, "a list", it.value());
          continue;
        }
        for (size_t i = 0; i < it.value().size(); ++i) {
          FieldScope item(ctx, fmt::format("[{}]", i));
          Condition(it.value()[i], t.conditions);
        }
      } else if (k == "duration") {
        Codec<float>::Read(it.value(), t.duration, ctx);
      } else if (k == "fixedDuration") {
        Codec<bool>::Read(it.value(), t.hasFixedDuration, ctx);
      } else if (k == "offset") {
        Codec<float>::Read(it.value(), t.offset, ctx);
      } else if (k == "exitTime") {
        Codec<float>::Read(it.value(), t.exitTime, ctx);
        // Set by the presence of the key, so an exitTime of 0 still counts as an exit time.
        t.hasExitTime = true;
      } else if (k == "canTransitionToSelf") {
        Codec<bool>::Read(it.value(), t.canTransitionToSelf, ctx);
      } else {
        ctx.Error(fmt::format("a transition has no field \"{}\"", k));
      }
    }
    // Tests the conditions that were accepted, not those written. A transition whose only
    // condition names an undeclared parameter is therefore reported here as well.
    if (!entry && !t.hasExitTime && t.conditions.empty()) {
      ctx.Error(fmt::format("the transition {} to \"{}\" has neither conditions nor an exit time",
                            where, to));
    }
    // Queued even after an error above, so that a wrong destination is reported in the same load.
    pending.push_back({&t, to, where});
  }

  void Transitions(const Json& j, std::vector<AnimatorStateTransition>& out,
                   const std::string& where, bool entry = false) {
    if (!j.is_array()) return codec_detail::TypeError(ctx, "a list of transitions", j);
    // Reserved: pending entries point into the list.
    out.reserve(out.size() + j.size());
    for (size_t i = 0; i < j.size(); ++i) {
      FieldScope scope(ctx, fmt::format("[{}]", i));
      Transition(j[i], out, where, entry);
    }
  }

  // Keeps the JSON of the entries that could be created; an entry that fails is left out of the
  // list.
  void Behaviours(const Json& j, std::vector<Json>& out) {
    if (!j.is_array()) return codec_detail::TypeError(ctx, "a list of behaviours", j);
    for (size_t i = 0; i < j.size(); ++i) {
      FieldScope scope(ctx, fmt::format("[{}]", i));
      // Made once here so the data is checked; animators make their own copies.
      if (StateMachineBehaviours::Create(j[i], ctx)) out.push_back(j[i]);
    }
  }

  // Appends a state to the layer's single flat list. `machine` is the index of the state machine
  // that owns it, or -1 for a state directly in the layer.
  void State(const Json& j, int machine) {
    if (!Expect(j, "a state { name, clip }")) return;
    AnimatorState& s = layer.states.emplace_back();
    s.machine = machine;
    const Json* transitions = nullptr;
    for (auto it = j.begin(); it != j.end(); ++it) {
      FieldScope scope(ctx, "." + it.key());
      const std::string& k = it.key();
      if (k == "name") {
        Codec<std::string>::Read(it.value(), s.name, ctx);
      } else if (k == "clip") {
        std::string path;
        Codec<std::string>::Read(it.value(), path, ctx);
        // A starts-with test: rfind from position 0 can only match there. "asset:hero/run" becomes
        // "hero/run", and a path without the prefix is used as it is.
        if (path.rfind("asset:", 0) == 0) path = path.substr(6);
        // An empty path loads nothing. The cast also gives null for an asset of another type, and
        // Length then falls back to the state's own `length`.
        if (!path.empty())
          s.clip = std::dynamic_pointer_cast<AnimationClip>(
              Assets::Load(path, TypeOf<AnimationClip>(), ctx));
      } else if (k == "length") {
        Codec<float>::Read(it.value(), s.length, ctx);
      } else if (k == "speed") {
        Codec<float>::Read(it.value(), s.speed, ctx);
      } else if (k == "loop") {
        bool loop = false;
        Codec<bool>::Read(it.value(), loop, ctx);
        // Written only when the key is present. 0 and 1 override the clip's loop setting, and a
        // negative value leaves the choice to the clip, see Loops.
        s.loopMode = loop ? 1 : 0;
      } else if (k == "tag") {
        Codec<std::string>::Read(it.value(), s.tag, ctx);
      } else if (k == "transitions") {
        transitions = &it.value();
      } else if (k == "behaviours") {
        Behaviours(it.value(), s.behaviours);
      } else {
        ctx.Error(fmt::format("a state has no field \"{}\"", k));
      }
    }
    // The state stays in the list even without a name.
    if (s.name.empty()) ctx.Error("a state needs a \"name\"");
    // Hashed after the loop, when the name has been read wherever its key stood. In layer "Base",
    // the state "Run" can then be found as "Run" or as "Base.Run".
    s.nameHash = AnimatorHash(s.name);
    s.fullPathHash = AnimatorHash(layer.name + "." + s.name);
    s.tagHash = AnimatorHash(s.tag);
    // Held back until here so that error messages can name the state the transitions start from.
    if (transitions) {
      FieldScope scope(ctx, ".transitions");
      Transitions(*transitions, s.transitions, fmt::format("from \"{}\"", s.name));
    }
  }

  void States(const Json& j, int machine) {
    if (!j.is_array()) return codec_detail::TypeError(ctx, "a list of states", j);
    for (size_t i = 0; i < j.size(); ++i) {
      FieldScope scope(ctx, fmt::format("[{}]", i));
      State(j[i], machine);
    }
  }

  // Reads a state machine along with its states. Machines do not nest: the states go into the
  // layer's list and carry the machine's index. `m` stays valid meanwhile because reading states
  // adds nothing to layer.machines.
  void Machine(const Json& j) {
    if (!Expect(j, "a state machine { name, states }")) return;
    // Taken before the element is added, so it equals the new machine's position: 0 for the first,
    // 1 for the second.
    int index = static_cast<int>(layer.machines.size());
    AnimatorStateMachine& m = layer.machines.emplace_back();
    std::string defaultState;
    for (auto it = j.begin(); it != j.end(); ++it) {
      FieldScope scope(ctx, "." + it.key());
      const std::string& k = it.key();
      if (k == "name") {
        Codec<std::string>::Read(it.value(), m.name, ctx);
      } else if (k == "defaultState") {
        Codec<std::string>::Read(it.value(), defaultState, ctx);
      } else if (k == "states") {
        States(it.value(), index);
      } else if (k == "entryTransitions") {
        Transitions(it.value(), m.entryTransitions, "into \"" + m.name + "\"", true);
      } else if (k == "behaviours") {
        Behaviours(it.value(), m.behaviours);
      } else {
        ctx.Error(fmt::format("a state machine has no field \"{}\"", k));
      }
    }
    m.nameHash = AnimatorHash(m.name);
    m.fullPathHash = AnimatorHash(layer.name + "." + m.name);
    // Queued even when no default is named; Resolve then leaves the slot at -1 and picks the
    // machine's first state.
    pendingDefaults.emplace_back(index, defaultState);
  }

  // Runs once, after all lists of the layer are read, so a transition may name a state that comes
  // later. It fills in the transitions first, then the named defaults, then the defaults of
  // machines that still have none.
  void Resolve() {
    for (PendingTransition& p : pending) {
      int hash = AnimatorHash(p.to);
      // States are searched before machines, so a name shared by both means the state.
      p.transition->destinationState = layer.FindState(hash);
      if (p.transition->destinationState < 0) {
        p.transition->destinationMachine = layer.FindMachine(hash);
      }
      if (p.transition->destinationState < 0 && p.transition->destinationMachine < 0) {
        ctx.Error(fmt::format("layer \"{}\": the transition {} goes to \"{}\", which is no state",
                              layer.name, p.where, p.to));
      }
    }
    for (auto& [machine, name] : pendingDefaults) {
      int& slot = machine < 0 ? layer.defaultState : layer.machines[machine].defaultState;
      // The name is searched in the whole layer. An unknown one is reported and leaves -1, which
      // the fallbacks for machines and for the layer then replace where they can.
      slot = name.empty() ? -1 : layer.FindState(AnimatorHash(name));
      if (!name.empty() && slot < 0) {
        ctx.Error(
            fmt::format("layer \"{}\": the default state \"{}\" does not exist", layer.name, name));
      }
    }
    for (AnimatorStateMachine& m : layer.machines) {
      if (m.defaultState >= 0) continue;
      for (int i = 0; i < static_cast<int>(layer.states.size()); ++i) {
        // The pointer difference is the machine's index. If the states' owners are -1, -1, 0, 0,
        // machine 0 gets state 2 as its default.
        if (layer.states[i].machine == static_cast<int>(&m - layer.machines.data())) {
          m.defaultState = i;
          break;
        }
      }
      if (m.defaultState < 0) {
        ctx.Error(fmt::format("layer \"{}\": the state machine \"{}\" has no states", layer.name,
                              m.name));
      }
    }
  }
};

// Adds the valid parameters in file order. One without a name or with a name already taken is
// reported and skipped, so the first declaration wins.
void ReadParameters(const Json& j, AnimatorController& c, LoadContext& ctx) {
  if (!j.is_array()) return codec_detail::TypeError(ctx, "a list of parameters", j);
  for (size_t i = 0; i < j.size(); ++i) {
    FieldScope scope(ctx, fmt::format("[{}]", i));
    const Json& p = j[i];
    if (!p.is_object()) {
      codec_detail::TypeError(ctx, "a parameter { name, type }", p);
      continue;
    }
    AnimatorControllerParameter param;
    for (auto it = p.begin(); it != p.end(); ++it) {
      FieldScope field(ctx, "." + it.key());
      if (it.key() == "name") {
        Codec<std::string>::Read(it.value(), param.name, ctx);
      } else if (it.key() == "type") {
        Codec<AnimatorControllerParameterType>::Read(it.value(), param.type, ctx);
      } else if (it.key() == "default") {
        // Defaults are kept as floats for every type: true becomes 1, false 0, and anything else
        // is read as a number.
        if (it.value().is_boolean()) {
          param.defaultValue = it.value().get<bool>() ? 1 : 0;
        } else {
          Codec<float>::Read(it.value(), param.defaultValue, ctx);
        }
      } else {
        ctx.Error(fmt::format("a parameter has no field \"{}\"", it.key()));
      }
    }
    if (param.name.empty()) {
      ctx.Error("a parameter needs a \"name\"");
      continue;
    }
    param.nameHash = AnimatorHash(param.name);
    // Compares hashes, as the lookups do, so two parameters with the same hash can never both be
    // in the list.
    if (c.FindParameter(param.nameHash) >= 0) {
      ctx.Error(fmt::format("the parameter \"{}\" is declared twice", param.name));
      continue;
    }
    c.parameters.push_back(param);
  }
}

// Reads one layer, resolves its names and settles its default state. JSON of the wrong type adds
// no layer.
void ReadLayer(const Json& j, AnimatorController& c, LoadContext& ctx) {
  if (!j.is_object()) return codec_detail::TypeError(ctx, "a layer { name, states }", j);
  AnimatorControllerLayer& layer = c.layers.emplace_back();
  // The size already includes this layer, so the first one gets weight 1 and later ones 0 unless
  // "weight" says otherwise.
  layer.defaultWeight = c.layers.size() == 1 ? 1 : 0;
  // Read ahead of the loop because states and machines hash the layer's name into their full
  // paths, and their lists may come before the "name" key.
  if (j.contains("name") && j["name"].is_string()) layer.name = j["name"].get<std::string>();
  LayerReader reader{c, layer, ctx, {}, {}};
  std::string defaultState;
  const Json* anyState = nullptr;
  for (auto it = j.begin(); it != j.end(); ++it) {
    FieldScope scope(ctx, "." + it.key());
    const std::string& k = it.key();
    if (k == "name") {
      continue;
    } else if (k == "weight") {
      Codec<float>::Read(it.value(), layer.defaultWeight, ctx);
    } else if (k == "blending") {
      Codec<AnimatorLayerBlendingMode>::Read(it.value(), layer.blendingMode, ctx);
    } else if (k == "defaultState") {
      Codec<std::string>::Read(it.value(), defaultState, ctx);
    } else if (k == "states") {
      reader.States(it.value(), -1);
    } else if (k == "machines") {
      if (!it.value().is_array()) {
        codec_detail::TypeError(ctx, "a list of state machines", it.value());
        continue;
      }
      for (size_t i = 0; i < it.value().size(); ++i) {
        FieldScope item(ctx, fmt::format("[{}]", i));
        reader.Machine(it.value()[i]);
      }
    } else if (k == "anyStateTransitions") {
      anyState = &it.value();
    } else {
      ctx.Error(fmt::format("a layer has no field \"{}\"", k));
    }
  }
  if (anyState) {
    FieldScope scope(ctx, ".anyStateTransitions");
    reader.Transitions(*anyState, layer.anyStateTransitions, "from any state");
  }
  // Has to be queued before Resolve, which handles the layer's own default under index -1.
  reader.pendingDefaults.emplace_back(-1, defaultState);
  reader.Resolve();
  // Must follow Resolve, which sets the slot to -1 when no default is named or the name is
  // unknown. The fallback is the first state read, even if it belongs to a machine.
  if (layer.defaultState < 0 && !layer.states.empty()) layer.defaultState = 0;
}

// Gives null only when the JSON could not be read. A controller with errors in its content is
// still returned.
std::shared_ptr<Asset> LoadController(const std::string& path, const TypeInfo&, LoadContext& ctx) {
  std::string file = anim_content::FileFor(path, ".controller.json");
  auto json = anim_content::ReadJsonFile(file, ctx);
  if (!json) return nullptr;
  // Problems in the content are reported to a context made for this file, while failures to read
  // it go to the caller's.
  LoadContext inner(file);
  auto controller = AnimatorController::FromJson(*json, inner);
  controller->SetName(anim_content::NameOf(path));
  return controller;
}

// The loaded assets are not kept; the loads are done for their error reports, with a new context
// for each path.
void CheckAnimation() {
  // Loading reports every problem of a file; clips also load through the controllers.
  for (const std::string& path : anim_content::PathsWithSuffix(".clip.json")) {
    LoadContext ctx(path);
    Assets::Load(path, TypeOf<AnimationClip>(), ctx);
  }
  for (const std::string& path : anim_content::PathsWithSuffix(".controller.json")) {
    LoadContext ctx(path);
    Assets::Load(path, TypeOf<AnimatorController>(), ctx);
  }
}

}  // namespace

// CheckAnimation loads controllers through Assets, so it relies on the loader registered here.
void AnimatorController::RegisterLoading() {
  Assets::RegisterLoader(TypeOf<AnimatorController>(), LoadController);
  Validator::Register("animation", CheckAnimation);
}

// 32-bit FNV-1a over the bytes of the name; upper and lower case give different hashes. The
// multiplication wraps in unsigned arithmetic, and the cast to int often gives negative values:
// "a" gives 0xE40C292C, which is -468965076. A negative hash is therefore valid and must not be
// used to mean "none".
int AnimatorHash(std::string_view name) {
  uint32_t h = 2166136261u;
  for (char c : name) {
    // The cast keeps bytes from 128 up from being sign-extended where char is signed, so the hash
    // is the same on every platform.
    h ^= static_cast<unsigned char>(c);
    h *= 16777619u;
  }
  return static_cast<int>(h);
}

// A clip's length takes precedence over the `length` field, even when it is 0. Negative and NaN
// lengths fail the comparison and become 0, so callers that divide by the result must handle 0.
float AnimatorState::Length() const {
  float l = clip ? clip->length() : length;
  return l > 0 ? l : 0;
}

// An explicit loopMode decides first, then the clip. A state with neither does not loop.
bool AnimatorState::Loops() const {
  if (loopMode >= 0) return loopMode == 1;
  return clip && clip->loop;
}

// Accepts the hash of the short name or of the full path and returns the first match, so of two
// states with the same name only the earlier is found by it.
int AnimatorControllerLayer::FindState(int hash) const {
  for (int i = 0; i < static_cast<int>(states.size()); ++i) {
    if (states[i].nameHash == hash || states[i].fullPathHash == hash) return i;
  }
  return -1;
}

int AnimatorControllerLayer::FindMachine(int hash) const {
  for (int i = 0; i < static_cast<int>(machines.size()); ++i) {
    if (machines[i].nameHash == hash || machines[i].fullPathHash == hash) return i;
  }
  return -1;
}

int AnimatorController::FindParameter(int hash) const {
  for (int i = 0; i < static_cast<int>(parameters.size()); ++i) {
    if (parameters[i].nameHash == hash) return i;
  }
  return -1;
}

// Never returns null: data that is no object gives an empty controller and an error. Callers learn
// of problems through the context, not from the result.
std::shared_ptr<AnimatorController> AnimatorController::FromJson(const Json& data,
                                                                 LoadContext& ctx) {
  auto c = std::make_shared<AnimatorController>();
  if (!data.is_object()) {
    codec_detail::TypeError(ctx, "a controller { parameters, layers }", data);
    return c;
  }
  // Parameters first: conditions name them.
  if (data.contains("parameters")) {
    FieldScope scope(ctx, "parameters");
    ReadParameters(data["parameters"], *c, ctx);
  }
  for (auto it = data.begin(); it != data.end(); ++it) {
    if (it.key() == "parameters") continue;
    FieldScope scope(ctx, it.key());
    if (it.key() != "layers") {
      ctx.Error(fmt::format("a controller has no field \"{}\"", it.key()));
      continue;
    }
    if (!it.value().is_array()) {
      codec_detail::TypeError(ctx, "a list of layers", it.value());
      continue;
    }
    // Layers are reserved up front: readers keep pointers into them.
    c->layers.reserve(it.value().size());
    for (size_t i = 0; i < it.value().size(); ++i) {
      FieldScope item(ctx, fmt::format("[{}]", i));
      ReadLayer(it.value()[i], *c, ctx);
    }
  }
  // Also reached when "layers" is absent, is no list, or holds only entries that were refused.
  if (c->layers.empty()) ctx.Error("a controller needs at least one layer");
  return c;
}

}  // namespace velbrook::engine
