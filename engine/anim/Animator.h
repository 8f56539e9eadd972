#pragma once

#include <limits>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationBindings.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/StateMachineBehaviour.h"
#include "engine/core/object/Behaviour.h"
#include "engine/core/reflection/Enum.h"

namespace velbrook::engine {

template <class T>
class TypeDescriber;

// What GetCurrentAnimatorStateInfo reports about a layer's state.
struct AnimatorStateInfo {
  int fullPathHash = 0;
  int shortNameHash = 0;
  int tagHash = 0;
  // Seconds the state takes at its speed (the clip's length over the speeds).
  float length = 0;
  // Loops done in the whole part, the position in the current one in the fraction; keeps
  // growing past 1 on a state that does not loop.
  float normalizedTime = 0;
  float speed = 1;
  float speedMultiplier = 1;
  bool loop = false;

  // The short name or "Layer.State".
  bool IsName(std::string_view name) const;
  bool IsTag(std::string_view tag) const;
};

struct AnimatorTransitionInfo {
  // How far the blend has come, 0..1.
  float normalizedTime = 0;
  // Seconds.
  float duration = 0;
};

enum class AnimatorUpdateMode { Normal, UnscaledTime };
VELBROOK_ENUM(AnimatorUpdateMode, Normal, UnscaledTime)

// Plays an animator controller on its object: per layer one state (two while a transition or
// cross-fade blends them), weighted layers on top of each other, parameters and triggers that
// drive transitions, events of the clips, and state hooks.
//
// When things take effect: Play, CrossFade and the parameter setters change the state machine
// at once (GetCurrentAnimatorStateInfo reports the new state right away); the pose is written
// and events are sent in the animation phase, every frame, for every active and enabled
// animator, in the order they were enabled, after the tweens. Properties are written only while
// some state animates them (with a weight above 0); a property no state animates any more keeps
// its last value. Events of a clip run exactly once each time the play head passes them, also
// when a long frame passes several at once, and at the end of a clip that does not loop.
// Disabling the animator (or its object) stops it; enabling it again starts its layers over
// from their default states unless `keepAnimatorStateOnDisable`.
class Animator : public Behaviour {
 public:
  // "Not given" for the time arguments: Play and CrossFade then leave a state that is already
  // playing alone, and start any other one from its beginning.
  static constexpr float kNoTime = -std::numeric_limits<float>::infinity();

  float speed = 1;
  AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;
  bool keepAnimatorStateOnDisable = false;

  const std::shared_ptr<AnimatorController>& runtimeAnimatorController() const {
    return controller_;
  }
  // A new controller starts over: layers at their default states, parameters at their
  // defaults, properties bound again.
  void SetRuntimeAnimatorController(std::shared_ptr<AnimatorController> controller);

  // `layer` -1: the first layer that has the state. A state machine's name enters it.
  void Play(std::string_view stateName, int layer = -1, float normalizedTime = kNoTime);
  void Play(int stateNameHash, int layer = -1, float normalizedTime = kNoTime);
  void PlayInFixedTime(std::string_view stateName, int layer = -1, float fixedTime = kNoTime);
  // Blends from what the layer shows now to the state over a fraction of the current state's
  // length; normalizedTransitionTime starts part of the way into the blend.
  void CrossFade(std::string_view stateName, float normalizedTransitionDuration, int layer = -1,
                 float normalizedTimeOffset = kNoTime, float normalizedTransitionTime = 0);
  // The same with the blend and the offset in seconds.
  void CrossFadeInFixedTime(std::string_view stateName, float fixedTransitionDuration,
                            int layer = -1, float fixedTimeOffset = 0,
                            float normalizedTransitionTime = 0);

  int layerCount() const;
  std::string_view GetLayerName(int layer) const;
  int GetLayerIndex(std::string_view name) const;
  // Layer 0 always counts as 1.
  float GetLayerWeight(int layer) const;
  void SetLayerWeight(int layer, float weight);
  bool HasState(int layer, int stateNameHash) const;

  AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
  // The state a transition heads for; empty when none.
  AnimatorStateInfo GetNextAnimatorStateInfo(int layer) const;
  bool IsInTransition(int layer) const;
  AnimatorTransitionInfo GetAnimatorTransitionInfo(int layer) const;

  // Unknown names are reported once each as a warning.
  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);
  void SetBool(std::string_view name, bool value);
  bool GetBool(std::string_view name) const;
  void SetFloat(std::string_view name, float value);
  float GetFloat(std::string_view name) const;
  void SetInteger(std::string_view name, int value);
  int GetInteger(std::string_view name) const;

  // Hooks on a state or a state machine of a layer, for this animator only. False when the
  // layer has no such state or machine.
  bool AddStateBehaviour(int layer, std::string_view stateName,
                         std::shared_ptr<StateMachineBehaviour> behaviour);
  bool AddStateMachineBehaviour(int layer, std::string_view machineName,
                                std::shared_ptr<StateMachineBehaviour> behaviour);

  // Binds the properties again (their current values become the defaults) and starts over.
  void Rebind();
  // Advances by `deltaTime` seconds (before `speed`), writes the pose and sends events. The
  // animation phase calls this; tests and tools may too.
  void Update(float deltaTime);

  static int StringToHash(std::string_view name) { return AnimatorHash(name); }

  void OnEnable() override;
  void OnDisable() override;

  static void Describe(TypeDescriber<Animator>& d);

 private:
  struct StatePlay {
    int state = -1;
    // Clip seconds since the state started.
    float time = 0;
    // Where events were last sent up to; below 0 before the start.
    float eventTime = -1;
  };
  struct LayerPlay {
    float weight = 0;
    StatePlay current;
    StatePlay next;
    bool inTransition = false;
    // The blend has run its time and ends once this frame's pose is written.
    bool finishing = false;
    float elapsed = 0;
    float duration = 0;
    // The blend starts from the pose an interrupted blend had reached.
    bool fromFrozen = false;
    int machine = -1;
    // Counts state changes, so event loops stop when a receiver changes the state.
    uint32_t changes = 0;
    std::vector<float> frozen;
    std::vector<uint8_t> frozenHas;
    std::vector<float> out;
    std::vector<uint8_t> outHas;
  };
  struct ParamValue {
    AnimatorControllerParameterType type;
    float value;
  };
  enum class HookKind { Enter, Update, Exit };
  struct PendingHook {
    HookKind kind;
    int layer;
    int state;
    AnimatorStateInfo info;
  };
  using Behaviours = std::vector<std::shared_ptr<StateMachineBehaviour>>;

  void PlayHash(int hash, int layer, float normalizedTime, std::string_view name);
  // The state to start for `hash` (a state, or the entry of a state machine), with `layer` set to
  // its layer; -1 when there is none, or when `keepRunning` and it is already running.
  int StateToPlay(int hash, int& layer, bool keepRunning, std::string_view name);
  bool EnsureRuntime();
  void StartOver();
  const AnimatorControllerLayer* LayerDef(int layer) const;
  bool FindTarget(int hash, int& layer, int& state, int& machine) const;
  // Reports a problem once per key.
  void Warn(int key, const std::string& text) const;
  int FindParam(std::string_view name) const;
  // The parameter's index, or -1 with a warning.
  int ParamFor(std::string_view name);
  bool ValidLayer(int layer) const;

  void StartState(int layer, int state, float time, float blendSeconds, float blendProgress);
  int EnterMachine(int layer, int machine);
  void SetMachine(int layer, int machine);
  void FinishTransition(int layer);
  bool ConditionsMet(const AnimatorStateTransition& t) const;
  void ConsumeTriggers(const AnimatorStateTransition& t);
  bool ExitTimeReached(int layer, const AnimatorStateTransition& t, const StatePlay& play) const;
  void TakeTransition(int layer, const AnimatorStateTransition& t);
  void CheckTransitions(int layer);

  float StateSpeed(int layer, int state) const;
  AnimatorStateInfo Info(int layer, const StatePlay& play) const;
  void QueueHook(HookKind kind, int layer, const StatePlay& play);
  void RunHooks();

  void FitArrays();
  void Sample(int layer, const StatePlay& play, bool additive, bool intoDestination);
  void EvaluatePose();
  bool SendEvents(int layer, StatePlay& play);

  std::shared_ptr<AnimatorController> controller_;
  const AnimatorController* built_ = nullptr;
  bool startOverOnEnable_ = false;
  AnimationBindings bindings_;
  std::vector<LayerPlay> layers_;
  std::vector<ParamValue> params_;
  std::vector<std::vector<Behaviours>> stateBehaviours_;
  std::vector<std::vector<Behaviours>> machineBehaviours_;
  std::vector<PendingHook> hooks_;
  bool runningHooks_ = false;
  // Bumped whenever the whole state machine starts over.
  uint32_t epoch_ = 0;
  mutable std::vector<int> warned_;

  // Scratch for the pose, sized to the bound properties.
  std::vector<float> pose_, srcValue_, dstValue_;
  std::vector<uint8_t> srcHas_, dstHas_, written_;
  std::vector<int> layerTouched_, touched_;
};

}  // namespace velbrook::engine
