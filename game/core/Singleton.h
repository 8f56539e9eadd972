#pragma once

#include <fmt/format.h>

#include "engine/core/files/Log.h"
#include "engine/core/loop/Engine.h"
#include "engine/core/loop/Scene.h"
#include "engine/core/object/Behaviour.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/object/Ref.h"

namespace velbrook::hoistling {

// One registered instance per type T, found through Instance(). Kinds derive from
// Singleton<Self>; a few register another type (a camera, the level loader).
template <class T>
class Singleton : public engine::Behaviour {
 public:
  // The registered T; when there is none (or it was destroyed), the first active T in the
  // loaded scenes, which is then remembered. Works before the singleton's own first frame.
  static T* Instance() {
    engine::Ref<T>& registered = _theSingleton();
    if (!registered) registered = engine::GameObject::FindObjectOfType<T>();
    return registered.get();
  }
  // Whether a live T is registered; never searches.
  static bool Exists() { return static_cast<bool>(_theSingleton()); }

  // Registers this object's T, or destroys this object when another one is registered.
  bool InitSingleton() {
    T* own = gameObject().template GetComponent<T>();
    engine::Ref<T>& registered = _theSingleton();
    if (registered && registered.get() != own) {
      engine::Scene* scene = gameObject().scene();
      engine::Log::Warning(fmt::format(
          "There was already another instans, so this: {0}, in scene: {1} is destroyed, this "
          "might lead to some unexpected behavior",
          gameObject().name(), scene ? scene->name() : std::string()));
      Destroy(&gameObject());
      return false;
    }
    registered = own;
    return true;
  }

  // Kinds that override this call InitSingleton themselves.
  void OnStart() override { InitSingleton(); }

 private:
  struct Slot {
    engine::Ref<T> instance;
  };
  // One slot per T and per engine, so two engines in one process never share an instance.
  static engine::Ref<T>& _theSingleton() {
    return engine::Engine::Current().RunState<Slot>().instance;
  }
};

}  // namespace velbrook::hoistling
