#include "game/menus/SelectedLook.h"

#include "engine/anim/Tweens.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/ui/Button.h"
#include "game/audio/AudioManager.h"
#include "game/audio/SFXSoundList.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

namespace {
struct CurrentLook {
  Ref<SelectedLook> look;
};
Ref<SelectedLook>& Current() {
  return Engine::Current().RunState<CurrentLook>().look;
}
}  // namespace

void SelectedLook::Describe(TypeDescriber<SelectedLook>& d) {
  d.Base<Behaviour>()
      .Field("showWhileSelected", &SelectedLook::showWhileSelected)
      .Field("hideWhileSelected", &SelectedLook::hideWhileSelected)
      .Field("scaleTrans", &SelectedLook::scaleTrans)
      .Field("selectedScale", &SelectedLook::selectedScale)
      .Field("HideStarOnMobileDevices", &SelectedLook::HideStarOnMobileDevices)
      .Field("CanSelect", &SelectedLook::CanSelect)
      .Field("button", &SelectedLook::button)
      .Field("HasClickEffect", &SelectedLook::HasClickEffect)
      .Field("DelaySeconds", &SelectedLook::DelaySeconds)
      .Field("clickScaleFactor", &SelectedLook::clickScaleFactor)
      .Field("clickEffect", &SelectedLook::clickEffect)
      .Field("OnSelected", &SelectedLook::OnSelected)
      .Field("OnDeselected", &SelectedLook::OnDeselected)
      .Method("Select", &SelectedLook::Select)
      .Method("Deselect", &SelectedLook::Deselect);
}

SelectedLook* SelectedLook::CurrentSelection() {
  return Current().get();
}

void SelectedLook::Initialize(SelectedLook* initialSelection) {
  Current() = initialSelection;
}

void SelectedLook::Select() {
  SelectedLook* previous = Current().get();
  if (previous && previous != this) previous->Deselect();
  Current() = this;
  OnSelectEvent.Invoke();
  OnSelected.Invoke();
  if (!HideStarOnMobileDevices) SetLook(true);
}

void SelectedLook::Deselect() {
  OnDeselected.Invoke();
  SetLook(false);
}

void SelectedLook::OnSelect() {
  if (CanSelect) Select();
}

// The click listener is added once per activation and taken off again, so a look switched on
// and off many times still plays its effect once per click.
void SelectedLook::OnEnable() {
  if (HideStarOnMobileDevices) SetLook(false);
  if (!HasClickEffect || !button || clickToken_) return;
  clickToken_ = button->onClick.AddListener([this] { PlayClickEffect(); });
}

void SelectedLook::OnDisable() {
  SetLook(false);
  if (clickToken_ && button) button->onClick.RemoveListener(clickToken_);
  clickToken_ = 0;
}

void SelectedLook::SetLook(bool selected) {
  if (showWhileSelected) showWhileSelected->SetActive(selected);
  if (hideWhileSelected) hideWhileSelected->SetActive(!selected);
  if (scaleTrans) scaleTrans->SetLocalScale(selected ? selectedScale : Vector3(1, 1, 1));
}

void SelectedLook::PlayClickEffect() {
  SetLook(true);
  if (Transform* t = scaleTrans.get()) {
    float half = DelaySeconds * 0.25f;
    DOKill(*t);
    Sequence s = Tweens::Sequence();
    s.Append(DOScale(*t, selectedScale * clickScaleFactor, half));
    s.Append(DOScale(*t, selectedScale, half));
  }
  if (AudioManager* audio = AudioManager::Instance(); audio && clickEffect)
    audio->PlaySFX(clickEffect.get());
}

}  // namespace velbrook::hoistling
