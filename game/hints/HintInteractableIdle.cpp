#include "game/hints/HintInteractableIdle.h"

#include "engine/anim/Tweens.h"
#include "engine/core/Reflection.h"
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

void HintInteractableIdle::Fire() {
  if (!Has(bool(hintTrans), "hintTrans")) return;
  Transform& t = *hintTrans;
  Vector3 scale = startScale_;
  std::shared_ptr<SFXSoundList> sound = hintSFX;
  DOPunchScale(t, scale * 0.2f, 1, 3, 0.6f)
      .SetDelay(0.3f)
      .SetLink(this)
      .OnStart([sound] {
        AudioManager* audio = AudioManager::Instance();
        if (sound && audio) audio->PlaySFX(sound.get(), 1, 1);
      })
      .OnComplete([&t, scale] { t.SetLocalScale(scale); });
}

void HintInteractableIdle::StopAction() {
  if (hintTrans) DOComplete(*hintTrans);
}

}  // namespace velbrook::hoistling
