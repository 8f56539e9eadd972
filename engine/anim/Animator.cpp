/*
 * Plays an AnimatorController on one object. EnsureRuntime binds the clips and StartOver sets
 * parameters and layers to their defaults; Play, the fades and transitions then change states
 * through StartState. Update advances the times, takes transitions, writes the blended pose, sends
 * clip events, ends finished blends and runs the state hooks, in that order. Events and hooks can
 * call back into the animator, so the loops around them compare epoch_, which StartOver raises,
 * and a layer's changes count, which each state start raises, and stop when these have moved on.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/AnimationSystem.h"
#include "engine/core/files/Log.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/reflection/Reflection.h"

namespace velbrook::engine {

namespace {

// Exact at both ends.
float Mix(float a, float b, float t) {
  return t >= 1 ? b : a * (1 - t) + b * t;
}

// Stops hooks that keep starting new states from holding up the frame; what is still queued at the
// limit is dropped.
constexpr int kMaxHooksPerRun = 1000;

}  // namespace

bool AnimatorStateInfo::IsName(std::string_view name) const {
  // Accepts both the short name and the full path.
  int hash = AnimatorHash(name);
  return hash == shortNameHash || hash == fullPathHash;
}

bool AnimatorStateInfo::IsTag(std::string_view tag) const {
  return AnimatorHash(tag) == tagHash;
}

// The methods described here can also be called by name from a clip's events.
void Animator::Describe(TypeDescriber<Animator>& d) {
  d.Base<Behaviour>()
      .Property("controller", &Animator::runtimeAnimatorController,
                &Animator::SetRuntimeAnimatorController)
      .Field("speed", &Animator::speed)
      .Field("updateMode", &Animator::updateMode)
      .Field("keepAnimatorStateOnDisable", &Animator::keepAnimatorStateOnDisable)
      .Method(
          "Play", +[](Animator& a, std::string state) { a.Play(state); })
      .Method(
          "SetTrigger", +[](Animator& a, std::string name) { a.SetTrigger(name); })
      .Method(
          "ResetTrigger", +[](Animator& a, std::string name) { a.ResetTrigger(name); })
      .Method("Rebind", &Animator::Rebind);
}

void Animator::SetRuntimeAnimatorController(std::shared_ptr<AnimatorController> controller) {
  controller_ = std::move(controller);
  // Bound again on first use: this may run while the object is only being built.
  built_ = nullptr;
}

void Animator::OnEnable() {
  // A fresh runtime has just been through StartOver inside EnsureRuntime; a second one would call
  // the machine enter hooks twice.
  bool fresh = built_ != controller_.get() || !controller_;
  if (EnsureRuntime() && startOverOnEnable_ && !fresh) StartOver();
  startOverOnEnable_ = false;
  AnimationSystem::Current()->Add(*this);
}

void Animator::OnDisable() {
  AnimationSystem::Current()->Remove(*this);
  // The restart waits for the next OnEnable, so the state can still be asked for while the
  // animator is disabled.
  startOverOnEnable_ = !keepAnimatorStateOnDisable;
}

void Animator::Rebind() {
  // Makes EnsureRuntime build everything again: the tree is searched anew, parameters return to
  // their defaults, and behaviours added at run time are lost.
  built_ = nullptr;
  EnsureRuntime();
}

// Each key is logged once per animator, so a wrong name used every frame gives a single line.
void Animator::Warn(int key, const std::string& text) const {
  if (std::find(warned_.begin(), warned_.end(), key) != warned_.end()) return;
  warned_.push_back(key);
  Log::Warningf("Animator on \"{}\": {}", gameObject().Path(), text);
}

// Builds the runtime on first use or after a controller change, and returns at once when it is up
// to date. False means there is no controller, and callers must then leave the layers alone.
bool Animator::EnsureRuntime() {
  if (!controller_) {
    built_ = nullptr;
    layers_.clear();
    return false;
  }
  if (built_ == controller_.get()) return true;
  // Set before the work is done, because StartOver calls machine hooks that may call Play or
  // SetTrigger; those must find the runtime present and not build it again.
  built_ = controller_.get();
  const AnimatorController& c = *controller_;
  bindings_.Reset(&gameObject());
  LoadContext quiet(c.assetPath());
  quiet.quiet = true;
  stateBehaviours_.assign(c.layers.size(), {});
  machineBehaviours_.assign(c.layers.size(), {});
  for (size_t l = 0; l < c.layers.size(); ++l) {
    const AnimatorControllerLayer& layer = c.layers[l];
    stateBehaviours_[l].resize(layer.states.size());
    machineBehaviours_[l].resize(layer.machines.size());
    for (size_t s = 0; s < layer.states.size(); ++s) {
      for (const Json& data : layer.states[s].behaviours) {
        if (auto b = StateMachineBehaviours::Create(data, quiet))
          stateBehaviours_[l][s].push_back(b);
      }
      // Everything a state animates is bound now, so the defaults are the values of this moment.
      if (layer.states[s].clip) bindings_.Bind(*layer.states[s].clip);
    }
    for (size_t m = 0; m < layer.machines.size(); ++m) {
      for (const Json& data : layer.machines[m].behaviours) {
        if (auto b = StateMachineBehaviours::Create(data, quiet))
          machineBehaviours_[l][m].push_back(b);
      }
    }
  }
  // Removes pose values whose indices belong to the old bindings; StartOver makes the layers anew.
  layers_.clear();
  FitArrays();
  StartOver();
  return true;
}

void Animator::StartOver() {
  const AnimatorController& c = *controller_;
  // Tells the loops in RunHooks, SendEvents and Update that what they were working on is gone.
  ++epoch_;
  hooks_.clear();
  params_.clear();
  for (const AnimatorControllerParameter& p : c.parameters) {
    // All kinds of parameter are kept as floats: an int default of 2.6 becomes 3, and a bool or
    // trigger default of 0.5 becomes 1.
    float v = p.type == AnimatorControllerParameterType::Float ? p.defaultValue
              : p.type == AnimatorControllerParameterType::Int
                  ? std::round(p.defaultValue)
                  : (p.defaultValue != 0 ? 1.0f : 0.0f);
    params_.push_back({p.type, v});
  }
  layers_.resize(c.layers.size());
  for (size_t l = 0; l < c.layers.size(); ++l) {
    LayerPlay& L = layers_[l];
    L.weight = c.layers[l].defaultWeight;
    L.current = {};
    L.next = {};
    L.inTransition = false;
    L.fromFrozen = false;
    // With no current machine, SetMachine calls the enter hooks even if the same machine was
    // active before, and no exit hooks.
    L.machine = -1;
    ++L.changes;
    int s = c.layers[l].defaultState;
    // A layer without a default state plays nothing until a call starts one.
    if (s < 0) continue;
    SetMachine(static_cast<int>(l), c.layers[l].states[s].machine);
    L.current.state = s;
    QueueHook(HookKind::Enter, static_cast<int>(l), L.current);
  }
  // The layers are new or resized by now, so their pose arrays can be fitted to the bound
  // properties.
  FitArrays();
}

const AnimatorControllerLayer* Animator::LayerDef(int layer) const {
  if (!built_ || layer < 0 || layer >= static_cast<int>(built_->layers.size())) return nullptr;
  return &built_->layers[layer];
}

bool Animator::ValidLayer(int layer) const {
  if (LayerDef(layer) && layer < static_cast<int>(layers_.size())) return true;
  Warn(layer * 7919 + 13, fmt::format("layer {} does not exist", layer));
  return false;
}

bool Animator::FindTarget(int hash, int& layer, int& state, int& machine) const {
  // A negative layer searches from the base layer upwards and writes the first layer with a match
  // back to the caller. Within a layer a state comes before a machine. After success exactly one
  // of state and machine is 0 or more.
  int first = layer < 0 ? 0 : layer;
  int last = layer < 0 ? static_cast<int>(layers_.size()) - 1 : layer;
  for (int l = first; l <= last; ++l) {
    const AnimatorControllerLayer* def = LayerDef(l);
    if (!def) continue;
    state = def->FindState(hash);
    machine = state < 0 ? def->FindMachine(hash) : -1;
    if (state >= 0 || machine >= 0) {
      layer = l;
      return true;
    }
  }
  return false;
}

int Animator::FindParam(std::string_view name) const {
  return built_ ? built_->FindParameter(AnimatorHash(name)) : -1;
}

// The setters come through here, so they build the runtime and warn about unknown names. The
// getters use FindParam, which does neither.
int Animator::ParamFor(std::string_view name) {
  if (!EnsureRuntime()) {
    Warn(0, "it has no controller");
    return -1;
  }
  int index = FindParam(name);
  if (index < 0) Warn(AnimatorHash(name), fmt::format("parameter \"{}\" does not exist", name));
  return index;
}

void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
  PlayHash(AnimatorHash(stateName), layer, normalizedTime, stateName);
}

void Animator::Play(int hash, int layer, float normalizedTime) {
  PlayHash(hash, layer, normalizedTime, fmt::format("with the hash {}", hash));
}

void Animator::PlayHash(int hash, int layer, float normalizedTime, std::string_view name) {
  if (!EnsureRuntime()) {
    Warn(0, "it has no controller");
    return;
  }
  int l = layer;
  // Besides an unknown name, -1 can mean that the state is already running and no time was given,
  // so Play without a time does not restart it.
  int s = StateToPlay(hash, l, normalizedTime == kNoTime, name);
  if (s < 0) return;
  // Turns the share of the state into seconds: 0.5 of a state of 2 seconds starts at 1.
  float time =
      normalizedTime == kNoTime ? 0 : normalizedTime * built_->layers[l].states[s].Length();
  StartState(l, s, time, 0, 0);
  // The hooks run before Play returns, unless Play was itself called by a hook; the outer RunHooks
  // then gets to them.
  RunHooks();
}

int Animator::StateToPlay(int hash, int& layer, bool keepRunning, std::string_view name) {
  int requested = layer, s = -1, m = -1;
  if (!FindTarget(hash, layer, s, m)) {
    Warn(hash, fmt::format("no state or state machine \"{}\" on layer {}", name, requested));
    return -1;
  }
  const LayerPlay& L = layers_[layer];
  if (s >= 0 && keepRunning && L.current.state == s && !L.inTransition) return -1;
  // Entering a machine has effects of its own: it calls machine hooks and may use up triggers. It
  // therefore comes after the checks that can still give up.
  return m >= 0 ? EnterMachine(layer, m) : s;
}

void Animator::PlayInFixedTime(std::string_view stateName, int layer, float fixedTime) {
  if (!EnsureRuntime()) return;
  int l = layer;
  int s = StateToPlay(AnimatorHash(stateName), l, fixedTime == kNoTime, stateName);
  if (s < 0) return;
  StartState(l, s, fixedTime == kNoTime ? 0 : std::max(0.0f, fixedTime), 0, 0);
  RunHooks();
}

void Animator::CrossFade(std::string_view stateName, float normalizedTransitionDuration, int layer,
                         float normalizedTimeOffset, float normalizedTransitionTime) {
  if (!EnsureRuntime()) return;
  int l = layer, s = -1, m = -1;
  int hash = AnimatorHash(stateName);
  if (!FindTarget(hash, l, s, m)) {
    Warn(hash, fmt::format("no state or state machine \"{}\" on layer {}", stateName, layer));
    return;
  }
  LayerPlay& L = layers_[l];
  if (s >= 0 && normalizedTimeOffset == kNoTime) {
    // A fade without an offset does nothing if its target is where the layer is already going.
    // During a blend the next state counts, so fading back to the state being left is still a new
    // fade.
    if (!L.inTransition && L.current.state == s) return;
    if (L.inTransition && L.next.state == s) return;
  }
  const AnimatorControllerLayer& def = built_->layers[l];
  // Read before EnterMachine, whose hooks may put another state in place. A duration of 0.25 from
  // a state of 2 seconds blends for 0.5 seconds; with no source state it is 0, which switches at
  // once.
  float sourceLength = L.current.state >= 0 ? def.states[L.current.state].Length() : 0;
  if (m >= 0) s = EnterMachine(l, m);
  if (s < 0) return;
  float offset =
      normalizedTimeOffset == kNoTime ? 0 : normalizedTimeOffset * def.states[s].Length();
  StartState(l, s, offset, normalizedTransitionDuration * sourceLength, normalizedTransitionTime);
  RunHooks();
}

void Animator::CrossFadeInFixedTime(std::string_view stateName, float fixedTransitionDuration,
                                    int layer, float fixedTimeOffset,
                                    float normalizedTransitionTime) {
  if (!EnsureRuntime()) return;
  int l = layer;
  int s = StateToPlay(AnimatorHash(stateName), l, false, stateName);
  if (s < 0) return;
  // The duration is already in seconds, so the length of the source state plays no part.
  StartState(l, s, std::max(0.0f, fixedTimeOffset), fixedTransitionDuration,
             normalizedTransitionTime);
  RunHooks();
}

void Animator::StartState(int layer, int state, float time, float blendSeconds,
                          float blendProgress) {
  LayerPlay& L = layers_[layer];
  SetMachine(layer, built_->layers[layer].states[state].machine);
  // Events fire after eventTime and up to time. Starting at 0 sets it to -1, so an event at time 0
  // still fires; starting at 0.5 counts everything up to 0.5 as passed.
  StatePlay play{state, time, time > 0 ? time : -1};
  // Lets SendEvents notice that a receiver has started a state, even if it is the same one again.
  ++L.changes;
  L.finishing = false;
  // With no blend time or nothing to blend from, the layer switches at once. In a running blend
  // both states have been entered, so both get an exit hook before the new one is entered.
  if (blendSeconds <= 0 || L.current.state < 0) {
    if (L.inTransition) QueueHook(HookKind::Exit, layer, L.next);
    if (L.current.state >= 0) QueueHook(HookKind::Exit, layer, L.current);
    L.current = play;
    L.next = {};
    L.inTransition = false;
    L.fromFrozen = false;
    QueueHook(HookKind::Enter, layer, play);
    return;
  }
  if (L.inTransition) {
    // Interrupted: the new blend starts from the pose this one had reached.
    L.frozen = L.out;
    L.frozenHas = L.outHas;
    L.fromFrozen = true;
    QueueHook(HookKind::Exit, layer, L.current);
    // The former target becomes the source: its time, events and hooks go on, while its share of
    // the pose comes from the frozen values.
    L.current = L.next;
  } else {
    L.fromFrozen = false;
  }
  L.next = play;
  L.inTransition = true;
  L.duration = blendSeconds;
  // A progress of 0.5 in a blend of 0.4 seconds starts 0.2 seconds in.
  L.elapsed = std::clamp(blendProgress, 0.0f, 1.0f) * blendSeconds;
  QueueHook(HookKind::Enter, layer, play);
}

// Machine hooks are called right here, while state hooks are queued. Staying in the same machine
// calls none.
void Animator::SetMachine(int layer, int machine) {
  LayerPlay& L = layers_[layer];
  if (L.machine == machine) return;
  int old = L.machine;
  // Stored before the hooks run, so a hook that starts a state compares against the new machine.
  L.machine = machine;
  const AnimatorControllerLayer& def = built_->layers[layer];
  // Copies: a hook may add behaviours.
  if (old >= 0) {
    Behaviours hooks = machineBehaviours_[layer][old];
    for (auto& b : hooks) b->OnStateMachineExit(*this, def.machines[old].fullPathHash);
  }
  if (machine >= 0) {
    Behaviours hooks = machineBehaviours_[layer][machine];
    for (auto& b : hooks) b->OnStateMachineEnter(*this, def.machines[machine].fullPathHash);
  }
}

// Takes the first entry transition whose conditions hold, in list order, else the default state.
// The result can be negative, so callers check it before starting a state.
int Animator::EnterMachine(int layer, int machine) {
  SetMachine(layer, machine);
  const AnimatorStateMachine& m = built_->layers[layer].machines[machine];
  for (const AnimatorStateTransition& t : m.entryTransitions) {
    if (t.destinationState < 0 || !ConditionsMet(t)) continue;
    ConsumeTriggers(t);
    return t.destinationState;
  }
  return m.defaultState;
}

void Animator::FinishTransition(int layer) {
  LayerPlay& L = layers_[layer];
  // The enter hook of the target was queued when the blend began, so the exit hook is the one
  // still owed.
  QueueHook(HookKind::Exit, layer, L.current);
  L.current = L.next;
  L.next = {};
  L.inTransition = false;
  L.fromFrozen = false;
}

// All conditions must hold. A transition without conditions passes, which leaves its exit time, if
// it has one, to decide.
bool Animator::ConditionsMet(const AnimatorStateTransition& t) const {
  for (const AnimatorCondition& c : t.conditions) {
    // StartOver fills params_ in the controller's own order, so the condition's index fits both
    // lists.
    float v = params_[c.parameter].value;
    bool met = false;
    switch (c.mode) {
      case AnimatorConditionMode::If:
        met = v != 0;
        break;
      case AnimatorConditionMode::IfNot:
        met = v == 0;
        break;
      case AnimatorConditionMode::Greater:
        met = v > c.threshold;
        break;
      case AnimatorConditionMode::Less:
        met = v < c.threshold;
        break;
      case AnimatorConditionMode::Equals:
        met = v == c.threshold;
        break;
      case AnimatorConditionMode::NotEqual:
        met = v != c.threshold;
        break;
    }
    if (!met) return false;
  }
  return true;
}

// One SetTrigger thus drives one transition, while other parameter kinds keep their values. It is
// called for a transition that is taken, not for one merely tested.
void Animator::ConsumeTriggers(const AnimatorStateTransition& t) {
  for (const AnimatorCondition& c : t.conditions) {
    if (params_[c.parameter].type == AnimatorControllerParameterType::Trigger) {
      params_[c.parameter].value = 0;
    }
  }
}

bool Animator::ExitTimeReached(int layer, const AnimatorStateTransition& t,
                               const StatePlay& play) const {
  const AnimatorState& s = built_->layers[layer].states[play.state];
  float length = s.Length();
  // A state without length has no exit point to wait for, and the divisions below need a length
  // above 0.
  if (length <= 0) return true;
  // eventTime still holds the time of the previous update here, since SendEvents moves it on later
  // in Update. The two values span what this update played.
  float before = play.eventTime < 0 ? -1 : play.eventTime / length;
  float now = play.time / length;
  float e = t.exitTime;
  // This exit point is passed a single time, so it counts just in the update that crosses it: for
  // 0.75, going from 0.7 to 0.8 is a hit and going from 0.8 to 0.9 is not.
  if (!s.Loops() || e >= 1) return before < e && e <= now;
  // Every loop: the first loop whose exit point lies after `before`.
  float loop = std::max(0.0f, std::floor(before - e) + 1);
  // With an exit time of 0.25 and a step from 1.5 to 2.3, loop is floor(1.25) + 1 = 2, and 2.25
  // lies within the step. A step ending at 1.9 would miss it.
  return loop + e <= now;
}

void Animator::TakeTransition(int layer, const AnimatorStateTransition& t) {
  // Used up before EnterMachine, so the entry transitions of the target machine no longer see
  // these triggers.
  ConsumeTriggers(t);
  LayerPlay& L = layers_[layer];
  const AnimatorControllerLayer& def = built_->layers[layer];
  // Taken now, because the machine hooks inside EnterMachine may change the current state.
  float sourceLength = def.states[L.current.state].Length();
  int destination =
      t.destinationState >= 0 ? t.destinationState : EnterMachine(layer, t.destinationMachine);
  if (destination < 0) return;
  // A relative duration is a share of the source: 0.25 of 2 seconds gives 0.5. The offset below is
  // a share of the destination instead.
  float seconds = t.hasFixedDuration ? t.duration : t.duration * sourceLength;
  StartState(layer, destination, t.offset * def.states[destination].Length(), seconds, 0);
}

// Takes at most one transition per layer and update, those from any state first, then those of the
// current state, each in list order. The layer must have a current state.
void Animator::CheckTransitions(int layer) {
  LayerPlay& L = layers_[layer];
  const AnimatorControllerLayer& def = built_->layers[layer];
  for (const AnimatorStateTransition& t : def.anyStateTransitions) {
    // Without this, a condition that stays true would start the same state again on every update.
    if (t.destinationState == L.current.state && !t.canTransitionToSelf) continue;
    if (!ConditionsMet(t)) continue;
    if (t.hasExitTime && !ExitTimeReached(layer, t, L.current)) continue;
    TakeTransition(layer, t);
    return;
  }
  for (const AnimatorStateTransition& t : def.states[L.current.state].transitions) {
    if (!ConditionsMet(t)) continue;
    if (t.hasExitTime && !ExitTimeReached(layer, t, L.current)) continue;
    TakeTransition(layer, t);
    return;
  }
}

float Animator::StateSpeed(int layer, int state) const {
  return built_->layers[layer].states[state].speed;
}

AnimatorStateInfo Animator::Info(int layer, const StatePlay& play) const {
  AnimatorStateInfo info;
  const AnimatorControllerLayer* def = LayerDef(layer);
  if (!def || play.state < 0) return info;
  const AnimatorState& s = def->states[play.state];
  float length = s.Length();
  info.fullPathHash = s.fullPathHash;
  info.shortNameHash = s.nameHash;
  info.tagHash = s.tagHash;
  info.speed = s.speed;
  info.speedMultiplier = 1;
  // The length as played: a clip of 2 seconds at speed 2 or -2 reports 1. normalizedTime is not
  // wrapped, so 1.5 means halfway through the second loop.
  info.length = s.speed != 0 ? length / std::fabs(s.speed) : length;
  info.normalizedTime = length > 0 ? play.time / length : 0;
  info.loop = s.Loops();
  return info;
}

void Animator::QueueHook(HookKind kind, int layer, const StatePlay& play) {
  if (play.state < 0 || stateBehaviours_[layer][play.state].empty()) return;
  // Info is copied now, so an exit hook still sees the state as it was left, although the layer
  // has moved on by the time it runs.
  hooks_.push_back({kind, layer, play.state, Info(layer, play)});
}

void Animator::RunHooks() {
  // A hook that calls Play ends up here again; the loop already running picks up what it queued,
  // so hooks do not nest.
  if (runningHooks_) return;
  runningHooks_ = true;
  uint32_t epoch = epoch_;
  // By index: hooks may change states, which queues more hooks.
  for (size_t i = 0; i < hooks_.size() && i < kMaxHooksPerRun && epoch == epoch_; ++i) {
    // Copied because the hooks below may queue more and move the vector. The behaviour list is
    // copied for the same reason, as a hook may add to it.
    PendingHook h = hooks_[i];
    Behaviours behaviours = stateBehaviours_[h.layer][h.state];
    for (auto& b : behaviours) {
      if (!IsAlive() || epoch != epoch_) break;
      switch (h.kind) {
        case HookKind::Enter:
          b->OnStateEnter(*this, h.info, h.layer);
          break;
        case HookKind::Update:
          b->OnStateUpdate(*this, h.info, h.layer);
          break;
        case HookKind::Exit:
          b->OnStateExit(*this, h.info, h.layer);
          break;
      }
    }
  }
  // After a start over, the queue already holds the enter hooks of the new run; they must stay for
  // the next call.
  if (epoch == epoch_) hooks_.clear();
  runningHooks_ = false;
}

// The arrays grow and do not shrink, and bound properties keep their index until the bindings are
// reset, so values already stored stay with their property. New flags start at 0, meaning no
// value.
void Animator::FitArrays() {
  size_t n = static_cast<size_t>(bindings_.size());
  if (pose_.size() < n) {
    pose_.resize(n);
    srcValue_.resize(n);
    dstValue_.resize(n);
    srcHas_.resize(n, 0);
    dstHas_.resize(n, 0);
    written_.resize(n, 0);
  }
  for (LayerPlay& L : layers_) {
    if (L.out.size() >= n) continue;
    L.out.resize(n);
    L.outHas.resize(n, 0);
    L.frozen.resize(n);
    L.frozenHas.resize(n, 0);
  }
}

void Animator::Sample(int layer, const StatePlay& play, bool additive, bool intoDestination) {
  const AnimatorState& s = built_->layers[layer].states[play.state];
  if (!s.clip) return;
  // Normally just a lookup. A clip changed since the last bind is bound again here and can add
  // properties, so the arrays are fitted right after.
  const std::vector<int>& map = bindings_.Bind(*s.clip);
  FitArrays();
  float length = s.Length();
  // A loop wraps, so 2.5 in a clip of 2 seconds samples 0.5; other clips hold their first or last
  // frame outside their range.
  float t = s.Loops() && length > 0 ? math::Repeat(play.time, length)
                                    : std::clamp(play.time, 0.0f, length);
  std::vector<float>& values = intoDestination ? dstValue_ : srcValue_;
  std::vector<uint8_t>& has = intoDestination ? dstHas_ : srcHas_;
  const std::vector<CurveBinding>& curves = s.clip->curves();
  for (size_t i = 0; i < curves.size() && i < map.size(); ++i) {
    int p = map[i];
    if (p < 0) continue;
    float v = curves[i].curve.Evaluate(t);
    // Additive layers add how far the clip has moved from its first frame.
    if (additive) v -= curves[i].curve.Evaluate(0);
    // Tested before the flag is set, so a property sampled by both source and target is listed
    // once.
    if (!srcHas_[p] && !dstHas_[p]) layerTouched_.push_back(p);
    values[p] = v;
    has[p] = 1;
  }
}

void Animator::EvaluatePose() {
  touched_.clear();
  for (int l = 0; l < static_cast<int>(layers_.size()); ++l) {
    LayerPlay& L = layers_[l];
    const AnimatorControllerLayer& def = built_->layers[l];
    // A layer skipped below is left with no stored pose, so a later interruption cannot freeze
    // values from an earlier frame.
    std::fill(L.outHas.begin(), L.outHas.end(), 0);
    // The base layer counts in full, whatever weight is stored for it.
    float w = l == 0 ? 1 : std::clamp(L.weight, 0.0f, 1.0f);
    if (w <= 0 || L.current.state < 0) continue;
    bool additive = l > 0 && def.blendingMode == AnimatorLayerBlendingMode::Additive;
    layerTouched_.clear();
    if (L.inTransition && L.fromFrozen) {
      for (int p = 0; p < static_cast<int>(L.frozenHas.size()); ++p) {
        if (!L.frozenHas[p]) continue;
        layerTouched_.push_back(p);
        // Frozen values were stored before the layer weight, and for additive layers as offsets,
        // so they can stand in for a sample as they are.
        srcValue_[p] = L.frozen[p];
        srcHas_[p] = 1;
      }
    } else {
      Sample(l, L.current, additive, false);
    }
    if (L.inTransition) Sample(l, L.next, additive, true);
    float blend = !L.inTransition  ? 0
                  : L.duration > 0 ? std::clamp(L.elapsed / L.duration, 0.0f, 1.0f)
                                   : 1;
    for (int p : layerTouched_) {
      // The first layer to touch a property starts from the value found at binding, not from last
      // frame's result, so additive offsets do not pile up.
      if (!written_[p]) {
        written_[p] = 1;
        pose_[p] = bindings_.property(p).defaultValue;
        touched_.push_back(p);
      }
      float below = pose_[p];
      // A side that does not animate the property counts as the value from the layers below, or as
      // no offset. With 1 below, a source of 3, no target value and a blend of 0.25, v is 2.5; at
      // weight 0.5 the pose gets 1.75.
      float base = additive ? 0 : below;
      float s = srcHas_[p] ? srcValue_[p] : base;
      float d = dstHas_[p] ? dstValue_[p] : base;
      float v = L.inTransition ? Mix(s, d, blend) : s;
      pose_[p] = additive ? below + v * w : Mix(below, v, w);
      L.out[p] = v;
      L.outHas[p] = 1;
      // Cleared per property for the next layer, which shares these arrays.
      srcHas_[p] = 0;
      dstHas_[p] = 0;
    }
  }
  // Each property is written once, after all layers, so its object does not see values from
  // halfway through. Properties no layer touched are not written.
  for (int p : touched_) {
    written_[p] = 0;
    const BoundProperty& property = bindings_.property(p);
    if (property.IsAlive()) property.Write(pose_[p]);
  }
}

// Fires the clip events between the last sent time and now. False means a receiver destroyed the
// object, started over or started another state on this layer, so the rest of the step is out of
// date.
bool Animator::SendEvents(int layer, StatePlay& play) {
  const AnimatorState& s = built_->layers[layer].states[play.state];
  float from = play.eventTime;
  float to = play.time;
  // Moved on first: a receiver may start this state again.
  play.eventTime = to;
  if (!s.clip) return true;
  uint32_t epoch = epoch_;
  uint32_t changes = layers_[layer].changes;
  // Keeps the clip alive through the loop even if a receiver replaces the controller that owns it.
  std::shared_ptr<AnimationClip> clip = s.clip;
  bool goOn = true;
  ForEachPassedEvent(*clip, from, to, s.Loops(), [&](const AnimationEvent& e) {
    if (!SendAnimationEvent(gameObject(), e)) {
      Warn(AnimatorHash(e.functionName) ^ clip->id().index,
           fmt::format("the event \"{}\" of clip \"{}\" reached no method of that name",
                       e.functionName, clip->name()));
    }
    goOn = IsAlive() && epoch == epoch_ && layers_[layer].changes == changes;
    return goOn;
  });
  return goOn;
}

void Animator::Update(float deltaTime) {
  if (!EnsureRuntime()) return;
  // Hooks still waiting from enabling or a start over come first, so a state is entered before it
  // is updated.
  RunHooks();
  float dt = deltaTime * speed;
  for (int l = 0; l < static_cast<int>(layers_.size()); ++l) {
    LayerPlay& L = layers_[l];
    if (L.current.state < 0) continue;
    L.current.time += dt * StateSpeed(l, L.current.state);
    if (L.inTransition) {
      L.next.time += dt * StateSpeed(l, L.next.state);
      L.elapsed += dt;
      // Ends after this frame's pose, so the blend's last step (all destination) is written.
      L.finishing = L.elapsed >= L.duration;
    } else {
      // Looked for outside a blend only, so a running blend can be interrupted by a call such as
      // Play, but not by another transition.
      CheckTransitions(l);
    }
  }
  // The pose is written before events are sent, so receivers see the object as it looks this
  // frame.
  EvaluatePose();
  uint32_t epoch = epoch_;
  for (int l = 0; l < static_cast<int>(layers_.size()) && IsAlive() && epoch == epoch_; ++l) {
    LayerPlay& L = layers_[l];
    if (L.current.state < 0) continue;
    if (l > 0 && L.weight <= 0) {
      // A silent layer sends no events; they count as passed.
      L.current.eventTime = L.current.time;
      if (L.inTransition) L.next.eventTime = L.next.time;
      continue;
    }
    // Remembered before events go out: the next state's events are sent just when this blend was
    // running before and still is.
    bool inTransition = L.inTransition;
    if (!SendEvents(l, L.current) || epoch != epoch_) continue;
    if (inTransition && layers_[l].inTransition) SendEvents(l, layers_[l].next);
  }
  if (epoch != epoch_ || !IsAlive()) return;
  for (int l = 0; l < static_cast<int>(layers_.size()); ++l) {
    LayerPlay& L = layers_[l];
    // StartState clears finishing, so a blend begun by an event just now is not ended in place of
    // the old one.
    if (L.finishing && L.inTransition && L.elapsed >= L.duration) FinishTransition(l);
    L.finishing = false;
  }
  for (int l = 0; l < static_cast<int>(layers_.size()); ++l) {
    // Queued after blends have ended, so a state that was just left gets its exit hook and no
    // further update.
    QueueHook(HookKind::Update, l, layers_[l].current);
    if (layers_[l].inTransition) QueueHook(HookKind::Update, l, layers_[l].next);
  }
  RunHooks();
}

int Animator::layerCount() const {
  return static_cast<int>(layers_.size());
}

std::string_view Animator::GetLayerName(int layer) const {
  const AnimatorControllerLayer* def = LayerDef(layer);
  return def ? std::string_view(def->name) : std::string_view();
}

int Animator::GetLayerIndex(std::string_view name) const {
  if (!built_) return -1;
  for (int l = 0; l < static_cast<int>(built_->layers.size()); ++l) {
    if (built_->layers[l].name == name) return l;
  }
  return -1;
}

float Animator::GetLayerWeight(int layer) const {
  if (!ValidLayer(layer)) return 0;
  return layer == 0 ? 1 : layers_[layer].weight;
}

void Animator::SetLayerWeight(int layer, float weight) {
  // Builds the runtime first, so a weight can be set before the animator is enabled. StartOver
  // puts the controller's default weight back.
  EnsureRuntime();
  if (!ValidLayer(layer)) return;
  layers_[layer].weight = std::clamp(weight, 0.0f, 1.0f);
}

bool Animator::HasState(int layer, int stateNameHash) const {
  const AnimatorControllerLayer* def = LayerDef(layer);
  return def && def->FindState(stateNameHash) >= 0;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
  if (!ValidLayer(layer)) return {};
  return Info(layer, layers_[layer].current);
}

AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int layer) const {
  // Outside a blend this is an empty info without a warning, as asking then is normal.
  if (!ValidLayer(layer) || !layers_[layer].inTransition) return {};
  return Info(layer, layers_[layer].next);
}

bool Animator::IsInTransition(int layer) const {
  return ValidLayer(layer) && layers_[layer].inTransition;
}

AnimatorTransitionInfo Animator::GetAnimatorTransitionInfo(int layer) const {
  if (!ValidLayer(layer) || !layers_[layer].inTransition) return {};
  const LayerPlay& L = layers_[layer];
  return {L.duration > 0 ? std::clamp(L.elapsed / L.duration, 0.0f, 1.0f) : 1, L.duration};
}

void Animator::SetTrigger(std::string_view name) {
  int p = ParamFor(name);
  // Stays set over any number of updates until a transition uses it or ResetTrigger clears it.
  if (p >= 0) params_[p].value = 1;
}

void Animator::ResetTrigger(std::string_view name) {
  int p = ParamFor(name);
  if (p >= 0) params_[p].value = 0;
}

void Animator::SetBool(std::string_view name, bool value) {
  int p = ParamFor(name);
  if (p >= 0) params_[p].value = value ? 1 : 0;
}

bool Animator::GetBool(std::string_view name) const {
  int p = FindParam(name);
  // The index comes from the controller, and built_ is set before StartOver fills params_, so the
  // size is checked as well.
  return p >= 0 && p < static_cast<int>(params_.size()) && params_[p].value != 0;
}

void Animator::SetFloat(std::string_view name, float value) {
  int p = ParamFor(name);
  if (p < 0) return;
  // Rounded so that an int parameter holds a whole number, which the exact Equals and NotEqual
  // conditions need: 2.6 is stored as 3.
  params_[p].value =
      params_[p].type == AnimatorControllerParameterType::Int ? std::round(value) : value;
}

float Animator::GetFloat(std::string_view name) const {
  int p = FindParam(name);
  return p >= 0 && p < static_cast<int>(params_.size()) ? params_[p].value : 0;
}

void Animator::SetInteger(std::string_view name, int value) {
  int p = ParamFor(name);
  if (p >= 0) params_[p].value = static_cast<float>(value);
}

int Animator::GetInteger(std::string_view name) const {
  return static_cast<int>(std::lround(GetFloat(name)));
}

bool Animator::AddStateBehaviour(int layer, std::string_view stateName,
                                 std::shared_ptr<StateMachineBehaviour> behaviour) {
  if (!EnsureRuntime() || !behaviour) return false;
  const AnimatorControllerLayer* def = LayerDef(layer);
  int s = def ? def->FindState(AnimatorHash(stateName)) : -1;
  if (s < 0) return false;
  // Added to this animator's own list, not to the controller. It outlasts a start over, but not a
  // rebuild by Rebind or a new controller.
  stateBehaviours_[layer][s].push_back(std::move(behaviour));
  return true;
}

bool Animator::AddStateMachineBehaviour(int layer, std::string_view machineName,
                                        std::shared_ptr<StateMachineBehaviour> behaviour) {
  if (!EnsureRuntime() || !behaviour) return false;
  const AnimatorControllerLayer* def = LayerDef(layer);
  int m = def ? def->FindMachine(AnimatorHash(machineName)) : -1;
  if (m < 0) return false;
  machineBehaviours_[layer][m].push_back(std::move(behaviour));
  return true;
}

}  // namespace velbrook::engine
