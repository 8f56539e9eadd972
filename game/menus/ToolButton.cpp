/*
 * Switches a toolbox button between its playable and its locked state and answers taps with a
 * sound and particles. SetActive and SetInactive are mirror images: each moves the click listener,
 * the tint, the interactable flag and the idle punch together, so these stay in step. The listener
 * token and the running tween are kept between calls, which makes repeated calls harmless. A tap
 * ends the punch, and it does not come back until SetActive runs again.
 */
#include "game/menus/ToolButton.h"

#include "engine/anim/Tweens.h"
#include "engine/core/Random.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/reflection/Reflection.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/audio/AudioManager.h"
#include "game/audio/SFXSoundList.h"
#include "game/menus/SelectedLook.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

void ToolButton::Describe(TypeDescriber<ToolButton>& d) {
  d.Base<Behaviour>()
      .Field("button", &ToolButton::button)
      .Field("toolImages", &ToolButton::toolImages)
      .Field("clickSound", &ToolButton::clickSound)
      .Field("ScaleObject", &ToolButton::ScaleObject)
      .Field("clickParticle", &ToolButton::clickParticle)
      .Field("selectedLook", &ToolButton::selectedLook)
      .Method("SetActive", &ToolButton::SetActive)
      .Method("SetInactive", &ToolButton::SetInactive)
      .Method("Clicked", &ToolButton::Clicked);
}

void ToolButton::SetActive() {
  // A token of 0 means no listener is attached; without this test a second SetActive would make
  // one tap count twice.
  if (button && !clickedToken_) clickedToken_ = button->onClick.AddListener([this] { Clicked(); });
  isActive = true;
  Tint(1);
  if (button) button->SetInteractable(true);
  StartPunch();
}

void ToolButton::SetInactive() {
  if (button && clickedToken_) button->onClick.RemoveListener(clickedToken_);
  clickedToken_ = 0;
  isActive = false;
  Tint(0);
  if (button) button->SetInteractable(false);
  StopPunch();
}

void ToolButton::Clicked() {
  StopPunch();
  if (AudioManager* audio = AudioManager::Instance(); audio && clickSound)
    audio->PlaySFX(clickSound.get());
  if (clickParticle) clickParticle->Play();
}

// The punch loops without end and its callback holds a bare Transform pointer, so it has to be
// killed here.
void ToolButton::OnDestroy() {
  StopPunch();
}

void ToolButton::Tint(float value) {
  for (const Ref<Image>& image : toolImages)
    if (image) image->color = Color{value, value, value, 1};
}

void ToolButton::StartPunch() {
  StopPunch();
  Transform* t = ScaleObject.get();
  if (!t) return;
  // Length and delay are drawn at random for each button, so that several tools do not punch in
  // unison.
  punch_ = DOPunchScale(*t, {0.05f, 0.05f, 0.05f}, Random::Range(1.4f, 1.6f), 4, 0.4f)
               .SetDelay(Random::Range(3.9f, 10.5f))
               .SetLoops(-1)
               .OnComplete([t] {
                 t->SetLocalScale({1, 1, 1});
               });
}

// Killing the tween can leave the object at a half-punched scale, so the scale is put back to 1.
// ScaleObject is therefore expected to rest at scale 1.
void ToolButton::StopPunch() {
  punch_.Kill();
  punch_ = Tween();
  if (Transform* t = ScaleObject.get()) t->SetLocalScale({1, 1, 1});
}

}  // namespace velbrook::hoistling
