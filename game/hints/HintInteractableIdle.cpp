/*
 * Punches the target's scale and plays a sound with it, each time the idle base lets the cue fire.
 * The resting scale read at the start sizes the punch and is put back at the end.
 */
#include "game/hints/HintInteractableIdle.h"

#include "engine/anim/Tweens.h"
#include "engine/core/reflection/Reflection.h"
#include "game/audio/AudioManager.h"
#include "game/audio/SFXSoundList.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

void HintInteractableIdle::Describe(TypeDescriber<HintInteractableIdle>& d) {
  d.Base<HintIdleAction>()
      .Field("hintTrans", &HintInteractableIdle::hintTrans)
      .Field("hintSFX", &HintInteractableIdle::hintSFX);
}

void HintInteractableIdle::OnStart() {
  if (hintTrans) startScale_ = hintTrans->localScale();
}

// The punch is a fifth of the resting scale, so a scale of 2 swells by 0.4 and large and small
// objects move in proportion.
void HintInteractableIdle::Fire() {
  if (!Has(bool(hintTrans), "hintTrans")) return;
  // Callbacks that capture only this fit in the tween without an allocation.
  DOPunchScale(*hintTrans, startScale_ * 0.2f, 1, 3, 0.6f)
      .SetDelay(0.3f)
      .SetLink(this)
      .OnStart([this] {
        // Looked up when the delayed tween starts, so the sound goes with the movement.
        AudioManager* audio = AudioManager::Instance();
        if (hintSFX && audio) audio->PlaySFX(hintSFX.get(), 1, 1);
      })
      .OnComplete([this] {
        if (hintTrans) hintTrans->SetLocalScale(startScale_);
      });
}

void HintInteractableIdle::StopAction() {
  if (hintTrans) DOComplete(*hintTrans);
}

}  // namespace velbrook::hoistling
