#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/reflection/JsonFwd.h"
#include "engine/core/reflection/TypeRegistry.h"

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
// StateMachineBehaviour, registered by its folder's module function (Register<Kind>()).
class StateMachineBehaviours {
 public:
  using Factory = std::function<std::unique_ptr<StateMachineBehaviour>()>;
  using Self = std::function<void*(StateMachineBehaviour&)>;
  // Nameable by its class name; registering a kind twice is harmless.
  template <class T>
  static void Register() {
    Register(
        TypeRegistry::ShortName(typeid(T)), TypeOf<T>(), [] { return std::make_unique<T>(); },
        [](StateMachineBehaviour& b) -> void* { return static_cast<T*>(&b); });
  }
  static void Register(std::string name, const TypeInfo& type, Factory make, Self self);
  // { "type": KIND, fields... }; errors go to the context.
  static std::shared_ptr<StateMachineBehaviour> Create(const Json& data, LoadContext& ctx);
};

}  // namespace velbrook::engine
