#pragma once

#include <memory>

#include "engine/core/object/Behaviour.h"
#include "engine/core/object/Ref.h"

namespace velbrook::engine {
class Rigidbody2D;
}

namespace velbrook::hoistling {

class CraneMovableMouse;
class LocalizedSoundBase;

// The mouse cheers while the hook swings it fast, at most once every minScreamInterval.
class MouseScreamer : public engine::Behaviour {
 public:
  float minScreamInterval = 2;
  float sqrVelocityThreshold = 40;
  std::shared_ptr<LocalizedSoundBase> speak_Woohoo;
  // Game time of the last cheer.
  float lastScream = 0;

  void OnUpdate() override;
  static void Describe(engine::TypeDescriber<MouseScreamer>& d);

 private:
  engine::Ref<engine::Rigidbody2D> rigidbody_;
  engine::Ref<CraneMovableMouse> mouse_;
};

}  // namespace velbrook::hoistling
