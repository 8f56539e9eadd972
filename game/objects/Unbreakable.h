#pragma once

#include <memory>

#include "engine/core/object/Behaviour.h"
#include "engine/core/object/Ref.h"

namespace velbrook::engine {
class ParticleSystem;
class Transform;
}  // namespace velbrook::engine

namespace velbrook::hoistling {

class SFXSoundList;

// A surface the wrecking ball bounces off: it clangs and sparks where it was hit.
class Unbreakable : public engine::Behaviour {
 public:
  float reqForce = 1;
  engine::Ref<engine::ParticleSystem> hitEffect;
  std::shared_ptr<SFXSoundList> hit_SFX;

  void OnContactEnter(const engine::Contact2D& collision) override;

  static void Describe(engine::TypeDescriber<Unbreakable>& d);
};

}  // namespace velbrook::hoistling
