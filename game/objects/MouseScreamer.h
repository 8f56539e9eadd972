#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace velbrook::engine {
class Rigidbody2D;
}

namespace velbrook::hoistling {

using namespace velbrook::engine;

class CraneMovableMouse;
class LocalizedSoundBase;

// The mouse cheers while the hook swings it fast, at most once every minScreamInterval.
class MouseScreamer : public Behaviour {
 public:
  float minScreamInterval = 2;
  float sqrVelocityThreshold = 40;
  std::shared_ptr<LocalizedSoundBase> speak_Woohoo;
  // Game time of the last cheer.
  float lastScream = 0;

  void OnUpdate() override;
  static void Describe(TypeDescriber<MouseScreamer>& d);

 private:
  Ref<Rigidbody2D> rigidbody_;
  Ref<CraneMovableMouse> mouse_;
};

}  // namespace velbrook::hoistling
