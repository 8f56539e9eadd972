#pragma once

#include <memory>

#include "engine/core/object/Behaviour.h"
#include "engine/core/object/Ref.h"

namespace velbrook::engine {
class Rigidbody2D;
}

namespace velbrook::hoistling {

class LevelObjectFlipper;
class SFXSoundList;
class SFXSounds;

// A level object that stands up and lies down like a pop-up book page. Each kind moves in its
// own way; the level's flipper decides when.
class FlippableLevelObject : public engine::Behaviour {
 public:
  bool AddLast = false;
  bool flippedUp = false;
  bool isInitialized = false;
  std::shared_ptr<SFXSoundList> overrideFlipUpSound;
  std::shared_ptr<SFXSoundList> overrideFlipDownSound;
  bool bigSize = true;
  float flipDurationUp = 0.35f;
  float flipDurationDown = 0.35f;
  bool enableFlipIn = true;

  virtual void Init() = 0;
  virtual void FlipUp() = 0;
  virtual void FlipDown() = 0;
  virtual void NoFlipUpInit() {}

  // Registers with the current level's flipper at once, instead of on the next frame.
  void RunInitialization();
  // Its rigid body stops taking part in the simulation.
  void DisablePhysics();
  void PlayFlipUpSound(const std::shared_ptr<SFXSoundList>& list);
  void PlayFlipDownSound(const std::shared_ptr<SFXSoundList>& list);

  void OnCreate() override;
  void OnUpdate() override;
  void OnDestroy() override;
  static void Describe(engine::TypeDescriber<FlippableLevelObject>& d);

 protected:
  using SoundSlot = std::shared_ptr<SFXSoundList> SFXSounds::*;

  // The audio manager's list for this object's size (the small one unless bigSize), or none.
  std::shared_ptr<SFXSoundList> DefaultSound(SoundSlot big, SoundSlot small) const;
  // Hidden objects are inactive; their tweens keep running.
  void SetShown(bool shown);
  // Every flip stops the transform's running tweens first.
  void KillTweens();

  engine::Transform* Trans = nullptr;
  engine::Ref<engine::Rigidbody2D> RigB;

 private:
  // Where it registered, so that it can leave the same flipper.
  engine::Ref<LevelObjectFlipper> registeredFlipper_;
};

}  // namespace velbrook::hoistling
