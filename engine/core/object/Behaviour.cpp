/*
 * Applies a behaviour's enabled switch and passes its routine calls on to the current engine's
 * scheduler, which does the actual starting and stopping.
 */
#include "engine/core/object/Behaviour.h"

#include "engine/core/files/Log.h"
#include "engine/core/loop/Engine.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/reflection/Reflection.h"

namespace velbrook::engine {

void Behaviour::Describe(TypeDescriber<Behaviour>& d) {
  d.Property("enabled", &Behaviour::enabled, &Behaviour::SetEnabled);
}

void Behaviour::SetEnabled(bool enabled) {
  // Without this, setting the same value twice would call MakeLive or MakeNotLive again.
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  // In these states only the flag is stored. Otherwise the switch takes effect within this call.
  if (!isCreated() || isDestroying() || !gameObject().activeInHierarchy()) return;
  if (enabled) {
    GameObject::MakeLive(*this);
  } else {
    GameObject::MakeNotLive(*this);
  }
}

RoutineHandle Behaviour::StartRoutine(Routine routine) {
  if (!gameObject().activeInHierarchy()) {
    Log::Errorf("Routine couldn't be started because the game object '{}' is inactive",
                gameObject().name());
    return {};
  }
  return Engine::Current().routines().Start(*this, std::move(routine));
}

void Behaviour::StopRoutine(RoutineHandle handle) {
  Engine::Current().routines().Stop(handle);
}

void Behaviour::StopAllRoutines() {
  Engine::Current().routines().StopAll(*this);
}

bool Behaviour::IsRoutineRunning(RoutineHandle handle) const {
  return Engine::Current().routines().IsRunning(handle);
}

}  // namespace velbrook::engine
