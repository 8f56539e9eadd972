#pragma once

#include <string>

#include "engine/core/object/Behaviour.h"
#include "engine/core/object/Ref.h"

namespace velbrook::engine {
class Collider2D;
}

namespace velbrook::hoistling {

// A splash where something tagged `targetTag` falls into the area: a copy of `effect` at its x,
// on the area's top edge, at most once per `triggerInteval` seconds.
class SplashEffect : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> effect;
  std::string targetTag = "Player";
  float spawnAtYOffset = 0;
  float triggerInteval = 0;
  engine::Ref<engine::Collider2D> col2D;

  void OnStart() override;
  void OnTriggerEnter(engine::Collider2D& other) override;
  static void Describe(engine::TypeDescriber<SplashEffect>& d);

 private:
  float lastTriggerTime_ = 0;
  float spawnY_ = 0;
  bool triggered_ = false;
};

}  // namespace velbrook::hoistling
