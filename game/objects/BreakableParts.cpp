/*
 * Spreads each reaction of the whole breakable over its loose pieces. Setup hands every piece a
 * reference back to this object, through which a piece can pass its contacts to DoCollision. Break
 * then either shakes the pieces and shows a crack, or bursts everything apart. Empty entries in
 * both lists are skipped.
 */
#include "game/objects/BreakableParts.h"

#include "engine/core/object/GameObject.h"
#include "engine/core/reflection/Reflection.h"
#include "engine/render/ParticleSystem.h"
#include "game/audio/SFXSoundList.h"
#include "game/objects/BreakableEffect.h"
#include "game/objects/BreakableVisuals.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

void BreakableParts::Describe(TypeDescriber<BreakableParts>& d) {
  d.Base<Breakable>()
      .Field("breakableEffects", &BreakableParts::breakableEffects)
      .Field("disableOnBreak", &BreakableParts::disableOnBreak);
}

void BreakableParts::Setup() {
  Breakable::Setup();
  for (const Ref<BreakableEffect>& piece : breakableEffects) {
    if (piece) piece->RegisterBreakableParts(this);
  }
}

void BreakableParts::SmallHit() {
  for (const Ref<BreakableEffect>& piece : breakableEffects) {
    if (piece) piece->SmallHitEffect();
  }
  BreakableVisuals::PlaySound(hitSmall_SFX);
}

void BreakableParts::Break(const Contact2D&) {
  if (NextStepBreaks()) {
    Burst();
    // The final hit takes only the burst path: no hit sound, no new crack and no InvokeOnHit.
    return;
  }
  for (const Ref<BreakableEffect>& piece : breakableEffects) {
    if (piece) piece->HitEffect();
  }
  BreakableVisuals::PlaySound(hit_SFX);
  ShowCrack();
  InvokeOnHit();
}

void BreakableParts::Burst() {
  BreakableVisuals::PlaySound(break_SFX);
  // Marked broken before the pieces burst, so whatever they set off already finds the whole
  // broken.
  broken = true;
  BreakableVisuals::PlayWithChildren(breakEffect.get());
  for (const Ref<BreakableEffect>& piece : breakableEffects) {
    if (piece) piece->BreakEffect();
  }
  HideCracks();
  for (const Ref<GameObject>& object : disableOnBreak) {
    if (object) object->SetActive(false);
  }
  Retire();
  // Comes last, so listeners find the pieces burst, the cracks hidden and the listed objects off.
  OnBreak.Invoke();
}

}  // namespace velbrook::hoistling
