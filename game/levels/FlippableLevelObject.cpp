/*
 * Gives flippable props their shared start-up, physics and sound handling. Set-up waits for the
 * level loader: OnUpdate tries it each frame until a loader exists, then the object joins the
 * current flipper, copies the loader's durations and runs its own Init. OnDestroy takes it out of
 * the flipper again.
 */
#include "game/levels/FlippableLevelObject.h"

#include "engine/core/Reflection.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/audio/AudioManager.h"
#include "game/audio/SFXSoundList.h"
#include "game/levels/LevelLoader.h"
#include "game/levels/LevelObjectFlipper.h"

namespace velbrook::hoistling {

void FlippableLevelObject::Describe(TypeDescriber<FlippableLevelObject>& d) {
  d.Base<Behaviour>()
      .Field("AddLast", &FlippableLevelObject::AddLast)
      .Field("overrideFlipUpSound", &FlippableLevelObject::overrideFlipUpSound)
      .Field("overrideFlipDownSound", &FlippableLevelObject::overrideFlipDownSound)
      .Field("bigSize", &FlippableLevelObject::bigSize)
      .Field("enableFlipIn", &FlippableLevelObject::enableFlipIn);
}

void FlippableLevelObject::OnCreate() {
  Trans = &transform();
  // May find nothing; DisablePhysics then does nothing.
  RigB = gameObject().GetComponent<Rigidbody2D>();
}

void FlippableLevelObject::OnUpdate() { RunInitialization(); }

void FlippableLevelObject::RunInitialization() {
  if (isInitialized) return;
  LevelLoader* loader = LevelLoader::Instance();
  // isInitialized stays false here, so the next frame tries again.
  if (!loader) return;
  // Without a flipper the object is still initialised, only not registered.
  if (LevelObjectFlipper* flipper = loader->CurrentLevelObjectFlipper())
    flipper->RegisterFlippableObject(*this);
  // Copied before Init, so that an override of it can already use them.
  flipDurationUp = loader->flipObjDurationUp;
  flipDurationDown = loader->flipObjDurationDown;
  Init();
  isInitialized = true;
}

void FlippableLevelObject::OnDestroy() {
  LevelLoader* loader = LevelLoader::Instance();
  LevelObjectFlipper* flipper = loader ? loader->CurrentLevelObjectFlipper() : nullptr;
  if (flipper) flipper->UnregisterFlippableObject(*this);
}

void FlippableLevelObject::DisablePhysics() {
  if (Rigidbody2D* body = RigB.get()) body->SetSimulated(false);
}

void FlippableLevelObject::PlayFlipUpSound(const std::shared_ptr<SFXSoundList>& list) {
  AudioManager* audio = AudioManager::Instance();
  if (!audio) return;
  // The object's own sound, when set, wins over the list the caller passes.
  audio->PlaySFX(overrideFlipUpSound ? overrideFlipUpSound.get() : list.get(), 1, 1);
}

void FlippableLevelObject::PlayFlipDownSound(const std::shared_ptr<SFXSoundList>& list) {
  AudioManager* audio = AudioManager::Instance();
  if (!audio) return;
  audio->PlaySFX(overrideFlipDownSound ? overrideFlipDownSound.get() : list.get(), 1, 1);
}

}  // namespace velbrook::hoistling
