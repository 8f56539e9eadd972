#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace velbrook::engine {
class Collider2D;
}

namespace velbrook::hoistling {

using namespace velbrook::engine;

// A splash where something tagged `targetTag` falls into the area: a copy of `effect` at its x,
// on the area's top edge, at most once per `triggerInteval` seconds.
class SplashEffect : public Behaviour {
 public:
  Ref<GameObject> effect;
  std::string targetTag = "Player";
  float spawnAtYOffset = 0;
  float triggerInteval = 0;
  Ref<Collider2D> col2D;

  void OnStart() override;
  void OnTriggerEnter(Collider2D& other) override;
  static void Describe(TypeDescriber<SplashEffect>& d);

 private:
  float lastTriggerTime_ = 0;
  float spawnY_ = 0;
  bool triggered_ = false;
};

}  // namespace velbrook::hoistling
