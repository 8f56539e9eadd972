#pragma once

#include <memory>

#include "engine/core/object/Behaviour.h"

namespace velbrook::hoistling {

class SFXSoundList;

// An impact sound on contact, at most once per `delayBetweenSFX` seconds and only for a hit at
// least `reqForce` hard (relative speed).
class CollisionSFX : public engine::Behaviour {
 public:
  std::shared_ptr<SFXSoundList> sfxListToPlay;
  float delayBetweenSFX = 0;
  float reqForce = 0;
  float initialDelay = 0;

  void OnStart() override;
  void OnContactEnter(const engine::Contact2D& contact) override;
  static void Describe(engine::TypeDescriber<CollisionSFX>& d);

 private:
  float lastSoundTime_ = 0;
};

}  // namespace velbrook::hoistling
