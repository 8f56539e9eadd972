/*
 * Gives the flippable kinds their shared setup, sounds and helpers. OnCreate caches the transform
 * and body, then OnUpdate tries RunInitialization each frame until a LevelLoader exists. That
 * registers the object with the current flipper, takes over the loader's durations and calls the
 * subclass's Init. Subclasses build their flips from KillTweens, the sound methods and SetShown.
 */
#include "game/levels/flippable/FlippableLevelObject.h"

#include "engine/anim/Tweens.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/reflection/Reflection.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/audio/AudioManager.h"
#include "game/audio/SFXSoundList.h"
#include "game/audio/SFXSounds.h"
#include "game/levels/LevelLoader.h"
#include "game/levels/LevelObjectFlipper.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

namespace {

void Play(const std::shared_ptr<SFXSoundList>& list) {
  // `list` may be empty, when there is neither an override nor a default, and is then passed on as
  // null.
  if (AudioManager* audio = AudioManager::Instance()) audio->PlaySFX(list.get(), 1, 1);
}

}  // namespace

void FlippableLevelObject::Describe(TypeDescriber<FlippableLevelObject>& d) {
  d.Base<Behaviour>()
      .Field("AddLast", &FlippableLevelObject::AddLast)
      .Field("flippedUp", &FlippableLevelObject::flippedUp)
      .Field("overrideFlipUpSound", &FlippableLevelObject::overrideFlipUpSound)
      .Field("overrideFlipDownSound", &FlippableLevelObject::overrideFlipDownSound)
      .Field("bigSize", &FlippableLevelObject::bigSize)
      .Field("enableFlipIn", &FlippableLevelObject::enableFlipIn)
      .Method("FlipUp", &FlippableLevelObject::FlipUp)
      .Method("FlipDown", &FlippableLevelObject::FlipDown)
      .Method("DisablePhysics", &FlippableLevelObject::DisablePhysics);
}

void FlippableLevelObject::OnCreate() {
  // Subclasses use Trans in Init without a check, so it has to be set before initialization.
  Trans = &transform();
  RigB = GetComponent<Rigidbody2D>();
}

void FlippableLevelObject::OnUpdate() {
  if (!isInitialized) RunInitialization();
}

void FlippableLevelObject::RunInitialization() {
  // Can be called directly as well as from OnUpdate, so a second call must not register the object
  // twice.
  if (isInitialized) return;
  LevelLoader* loader = LevelLoader::Instance();
  // Nothing has been changed yet, so the next frame can simply try again.
  if (!loader) return;
  // Without a flipper the object is still initialized, only not registered.
  if (LevelObjectFlipper* flipper = loader->CurrentLevelObjectFlipper()) {
    flipper->RegisterFlippableObject(*this);
    registeredFlipper_ = flipper;
  }
  // These replace the 0.35 second defaults, and do so before Init, so a subclass already sees the
  // final values there.
  flipDurationUp = loader->flipObjDurationUp;
  flipDurationDown = loader->flipObjDurationDown;
  Init();
  isInitialized = true;
}

void FlippableLevelObject::OnDestroy() {
  // Uses the remembered flipper, because the loader's current one may be another by now.
  if (registeredFlipper_) registeredFlipper_->UnregisterFlippableObject(*this);
}

void FlippableLevelObject::DisablePhysics() {
  if (RigB) RigB->SetSimulated(false);
}

void FlippableLevelObject::PlayFlipUpSound(const std::shared_ptr<SFXSoundList>& list) {
  Play(overrideFlipUpSound ? overrideFlipUpSound : list);
}

void FlippableLevelObject::PlayFlipDownSound(const std::shared_ptr<SFXSoundList>& list) {
  Play(overrideFlipDownSound ? overrideFlipDownSound : list);
}

std::shared_ptr<SFXSoundList> FlippableLevelObject::DefaultSound(SoundSlot big,
                                                                 SoundSlot small) const {
  AudioManager* audio = AudioManager::Instance();
  if (!audio || !audio->sfxSounds) return nullptr;
  // The slots are pointers to members of SFXSounds, so a caller names two fields and bigSize picks
  // which one is read from the manager's sounds.
  return (*audio->sfxSounds).*(bigSize ? big : small);
}

void FlippableLevelObject::SetShown(bool shown) {
  gameObject().SetActive(shown);
}

void FlippableLevelObject::KillTweens() {
  // Reaches only tweens on this object's own transform; a subclass that animates other objects has
  // to stop those itself.
  DOKill(transform());
}

}  // namespace velbrook::hoistling
