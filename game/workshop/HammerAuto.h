#pragma once

#include <memory>

#include "engine/core/files/Project.h"
#include "engine/core/object/Behaviour.h"
#include "engine/core/object/Ref.h"

namespace velbrook::engine {
class Collider2D;
class LegacyAnimation;
class ParticleSystem;
class Transform;
}  // namespace velbrook::engine

namespace velbrook::hoistling {

class Draggable;
class HammerManager;
class SFXSoundList;

// A hammer that keeps striking while held; each blow drives the nails under its head.
class HammerAuto : public engine::Behaviour {
 public:
  engine::Ref<HammerManager> hammerManager;
  engine::Ref<Draggable> draggable;
  engine::Ref<engine::LegacyAnimation> hammerAnim;
  engine::Ref<engine::Collider2D> hitCollider;
  engine::Ref<engine::ParticleSystem> hitEffect;
  engine::Ref<engine::Transform> hammerPivot;
  engine::LayerMask checkMask{0xFFFFFFFFu};
  std::shared_ptr<SFXSoundList> hitSFX;
  std::shared_ptr<SFXSoundList> missSFX;
  bool done = false;

  // Set while any hammer strikes; the one that set it clears it when it goes, so a later
  // visit of the workshop starts with it clear.
  static bool isAlreadyHammering;

  void OnDestroy() override;
  void StartHammering();
  void StopHammering();
  void CheckForHit();
  void PlayHitEffect();
  void HideHammer();

  static void Describe(engine::TypeDescriber<HammerAuto>& d);

 private:
  void Play(const std::shared_ptr<SFXSoundList>& list) const;
  bool hammering_ = false;
};

}  // namespace velbrook::hoistling
