/*
 * Declares the hammer that HammerManager steers from nail to nail.
 * HammerManager::MoveToChoosenNail sends it to a nail through MoveToNail, HammeredIn calls
 * ReadyToMove while other nails remain, and StopHammerTime ends its work with HideHammer.
 */
#pragma once

#include <memory>
#include <vector>

#include "engine/core/object/Behaviour.h"
#include "engine/core/object/Ref.h"

namespace velbrook::engine {
class Collider2D;
class LegacyAnimation;
class ParticleSystem;
class Transform;
class VirtualCamera;
}  // namespace velbrook::engine

namespace velbrook::hoistling {

class Draggable;
class HammerManager;
class HammerNail;
class SFXSoundList;

// A hammer the player lets go of over a marked nail; it then settles on that nail and drives it
// in with one blow per tap.
class Hammer : public engine::Behaviour {
 public:
  engine::Ref<HammerManager> hammerManager;
  engine::Ref<Draggable> draggable;
  engine::Ref<engine::LegacyAnimation> hammerAnim;
  engine::Ref<engine::Collider2D> clickCollider;
  engine::Ref<engine::ParticleSystem> hitEffect;
  std::vector<engine::Ref<engine::VirtualCamera>> hammerCams;
  engine::Ref<engine::Transform> hammerPivot;
  engine::Ref<engine::Transform> distanceTrans;
  float hammerStartRot = 0;
  float hammerReadyRotation = 0;
  std::shared_ptr<SFXSoundList> doneSFX;
  bool active = false;
  int step = 0;
  engine::Ref<HammerNail> currentNail;
  std::vector<engine::Ref<HammerNail>> nails;

  void OnUpdate() override;
  void OnTriggerEnter(engine::Collider2D& other) override;
  void OnTriggerExit(engine::Collider2D& other) override;

  void HammerInNail();
  void Done();
  void MoveToCurrentNail();
  // HammerManager calls this after it has taken the nail off its own list and made the remaining
  // nails unchoosable.
  void MoveToNail(HammerNail* nail);
  void SetActive();
  // HammerManager::HammeredIn reaches this only while nails are left; with none left it calls
  // StopHammerTime instead.
  void ReadyToMove();
  void PlayHitEffect();
  // StopHammerTime calls this on the tapped hammer and on the HammerAuto alike, whichever of the
  // two is set.
  void HideHammer();

  static void Describe(engine::TypeDescriber<Hammer>& d);

 private:
  bool Holds(const HammerNail* nail) const;
  void ForgetNailsLeftBehind();
  HammerNail* Nearest() const;
  void SetCamPriorities(int priority);
  void StopAnimation(bool enabled);
  engine::Transform* BodyTransform() const;
};

}  // namespace velbrook::hoistling
