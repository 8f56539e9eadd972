#pragma once

#include <cstdint>
#include <type_traits>

#include "engine/core/loop/Routine.h"
#include "engine/core/object/Component.h"

namespace velbrook::engine {

struct Contact2D;
class Collider2D;
class Joint2D;
struct PointerEvent;
template <class T>
class TypeDescriber;

// Which per-frame hooks a kind overrides; only those kinds are put in the frame lists.
enum HookBits : uint32_t {
  kHookStart = 1u << 0,
  kHookUpdate = 1u << 1,
  kHookFixedStep = 1u << 2,
  kHookLateUpdate = 1u << 3,
  // Any of the contact hooks, any of the trigger hooks: physics sends events only to those kinds.
  kHookContact = 1u << 4,
  kHookTrigger = 1u << 5,
};

// A component with an enabled flag, lifecycle hooks and routines.
//
// When things take effect:
// - OnCreate runs as soon as the component exists on an object active in hierarchy (for a scene
//   or an Instantiate copy: once the whole tree exists), else when the object first becomes active.
// - OnEnable / OnDisable run at once when the behaviour becomes, or stops being, active and
//   enabled. A behaviour that stops being so gets no further hook calls, even in the phase under
//   way; one that becomes so joins each frame phase from that phase's next pass.
// - OnStart runs in the start phase of the first frame in which the behaviour is active and
//   enabled, before any OnFixedStep or OnUpdate of it.
// - Routines stop when their behaviour is destroyed or its object becomes inactive; disabling
//   only the behaviour keeps them running.
class Behaviour : public Component {
 public:
  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool isActiveAndEnabled() const { return live_; }

  virtual void OnCreate() {}
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  virtual void OnStart() {}
  virtual void OnUpdate() {}
  virtual void OnFixedStep() {}
  virtual void OnLateUpdate() {}
  virtual void OnDestroy() {}

  virtual void OnContactEnter(const Contact2D&) {}
  virtual void OnContactStay(const Contact2D&) {}
  virtual void OnContactExit(const Contact2D&) {}
  virtual void OnTriggerEnter(Collider2D&) {}
  virtual void OnTriggerStay(Collider2D&) {}
  virtual void OnTriggerExit(Collider2D&) {}
  virtual void OnJointBreak(Joint2D&) {}
  virtual void OnBecameVisible() {}
  virtual void OnBecameInvisible() {}
  virtual void OnApplicationFocus(bool) {}
  virtual void OnApplicationPause(bool) {}
  virtual void OnApplicationQuit() {}
  virtual void OnPointerDown(const PointerEvent&) {}
  virtual void OnPointerUp(const PointerEvent&) {}
  virtual void OnPointerDrag(const PointerEvent&) {}
  virtual void OnPointerClick(const PointerEvent&) {}

  // Runs the routine up to its first wait. Logs an error and returns an empty handle when the
  // object is inactive, as nothing would ever resume it.
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutine(RoutineHandle handle);
  void StopAllRoutines();
  bool IsRoutineRunning(RoutineHandle handle) const;

  bool hasStarted() const { return started_; }

  static void Describe(TypeDescriber<Behaviour>& d);

 private:
  friend class Engine;
  friend class GameObject;
  friend class RoutineScheduler;
  friend class BehaviourList;
  friend Component* AttachComponent(GameObject&, std::unique_ptr<Component>, const TypeInfo&);
  bool enabled_ = true;
  bool live_ = false;
  bool started_ = false;
  bool startQueued_ = false;
  // Bit per frame list: wanted in it / physically present in it.
  uint32_t listLive_ = 0;
  uint32_t listPresent_ = 0;
  int routineCount_ = 0;
};

// The hooks kind T overrides, found at compile time.
template <class T>
constexpr uint32_t HookMaskOf() {
  uint32_t mask = 0;
  if constexpr (!std::is_same_v<decltype(&T::OnStart), void (Behaviour::*)()>) mask |= kHookStart;
  if constexpr (!std::is_same_v<decltype(&T::OnUpdate), void (Behaviour::*)()>) mask |= kHookUpdate;
  if constexpr (!std::is_same_v<decltype(&T::OnFixedStep), void (Behaviour::*)()>)
    mask |= kHookFixedStep;
  if constexpr (!std::is_same_v<decltype(&T::OnLateUpdate), void (Behaviour::*)()>)
    mask |= kHookLateUpdate;
  using ContactHook = void (Behaviour::*)(const Contact2D&);
  using TriggerHook = void (Behaviour::*)(Collider2D&);
  if constexpr (!std::is_same_v<decltype(&T::OnContactEnter), ContactHook> ||
                !std::is_same_v<decltype(&T::OnContactStay), ContactHook> ||
                !std::is_same_v<decltype(&T::OnContactExit), ContactHook>)
    mask |= kHookContact;
  if constexpr (!std::is_same_v<decltype(&T::OnTriggerEnter), TriggerHook> ||
                !std::is_same_v<decltype(&T::OnTriggerStay), TriggerHook> ||
                !std::is_same_v<decltype(&T::OnTriggerExit), TriggerHook>)
    mask |= kHookTrigger;
  return mask;
}

}  // namespace velbrook::engine
