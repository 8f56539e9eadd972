#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/JsonFwd.h"
#include "engine/core/TypeRegistry.h"

namespace velbrook::engine {

class Animator;
struct AnimatorStateInfo;

// Hooks on animator states and state machines. Attach one in code with
// Animator::AddStateBehaviour / AddStateMachineBehaviour, or name a registered kind in the
// controller data ("behaviours": [ { "type": "RandomAnimatorIdle", FIELD: VALUE } ]), in which
// case every animator gets its own copy.
//
// State hooks run after the animator has finished the change that caused them, so they may
// play other states; a state machine's enter hook runs before the machine picks its entry
// state, so it may set the parameters that decide it (and should not play states).
class StateMachineBehaviour {
 public:
  virtual ~StateMachineBehaviour() = default;
  // A state starts, at the start of a transition into it.
  virtual void OnStateEnter(Animator&, const AnimatorStateInfo&, int /*layerIndex*/) {}
  // Every animator update while the state plays.
  virtual void OnStateUpdate(Animator&, const AnimatorStateInfo&, int /*layerIndex*/) {}
  // A state stops: a transition out of it ends, or another state replaces it.
  virtual void OnStateExit(Animator&, const AnimatorStateInfo&, int /*layerIndex*/) {}
  virtual void OnStateMachineEnter(Animator&, int /*stateMachinePathHash*/) {}
  virtual void OnStateMachineExit(Animator&, int /*stateMachinePathHash*/) {}
};

// The kinds controller data may name, each a described class deriving from
// StateMachineBehaviour, registered with VELBROOK_STATE_BEHAVIOUR(Kind) in its .cpp.
class StateMachineBehaviours {
 public:
  using Factory = std::function<std::unique_ptr<StateMachineBehaviour>()>;
  using Self = std::function<void*(StateMachineBehaviour&)>;
  static bool Register(std::string name, const TypeInfo& type, Factory make, Self self);
  // { "type": KIND, fields... }; errors go to the context.
  static std::shared_ptr<StateMachineBehaviour> Create(const Json& data, LoadContext& ctx);
};

namespace state_behaviour_detail {
template <class T>
bool Register(const char* name) {
  return StateMachineBehaviours::Register(
      name, TypeOf<T>(), [] { return std::make_unique<T>(); },
      [](StateMachineBehaviour& b) -> void* { return static_cast<T*>(&b); });
}
}  // namespace state_behaviour_detail

}  // namespace velbrook::engine

// Makes a state-machine behaviour kind nameable in controller data, in its .cpp file.
#define VELBROOK_STATE_BEHAVIOUR(Type)                                     \
  namespace {                                                              \
  [[maybe_unused]] const bool VELBROOK_CONCAT(kStateBehaviour, __LINE__) = \
      ::velbrook::engine::state_behaviour_detail::Register<Type>(#Type);   \
  }
