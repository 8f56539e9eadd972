#include "game/menus/SelectedLook.h"

#include "engine/anim/Tweens.h"
#include "engine/core/loop/Engine.h"
#include "engine/core/reflection/Reflection.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "game/audio/AudioManager.h"
#include "game/audio/SFXSoundList.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

namespace {
// One selected look per run of the game.
struct CurrentLook {
  Ref<SelectedLook> look;
};
Ref<SelectedLook>& Current() {
  return Engine::Current().RunState<CurrentLook>().look;
}

// Keys or a gamepad, not a finger or the mouse, were used last.
bool NavigatingByKeys() {
  EventSystem* events = EventSystem::current();
  return events && events->navigatingByKeys();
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
  if (initialSelection) initialSelection->Select();
}

void SelectedLook::Select() {
  if (selecting_) return;
  selecting_ = true;
  if (SelectedLook* old = Current().get(); old && old != this) old->Deselect();
  Current() = this;
  OnSelectEvent.Invoke();
  OnSelected.Invoke();
  SetLook(ShowsLook());
  // Keys and the gamepad move on from the look the game selected, not from an older control.
  if (EventSystem* events = EventSystem::current()) events->SetSelectedGameObject(&gameObject());
  selecting_ = false;
}

void SelectedLook::Deselect() {
  if (Current().get() == this) Current() = nullptr;
  OnDeselected.Invoke();
  SetLook(false);
}

void SelectedLook::OnSelect() {
  if (CanSelect) Select();
}

void SelectedLook::OnDeselect() {
  if (lookSet_ || Current().get() == this) Deselect();
}

void SelectedLook::OnEnable() {
  if (HideStarOnMobileDevices) SetLook(Current().get() == this && ShowsLook());
  // Added once per activation and taken off again, so a look switched on and off many times
  // still plays its effect once per click.
  if (!HasClickEffect || !button || clickToken_) return;
  clickToken_ = button->onClick.AddListener([this] { PlayClickEffect(); });
}

void SelectedLook::OnDisable() {
  SetLook(false);
  if (clickToken_ && button) button->onClick.RemoveListener(clickToken_);
  clickToken_ = 0;
}

void SelectedLook::OnDestroy() {
  if (Current().get() == this) Current() = nullptr;
}

// With HideStarOnMobileDevices the look follows keys and the gamepad only.
bool SelectedLook::ShowsLook() const {
  return !HideStarOnMobileDevices || NavigatingByKeys();
}

void SelectedLook::SetLook(bool selected) {
  lookSet_ = selected;
  for (const auto& o : showWhileSelected)
    if (o) o->SetActive(selected);
  for (const auto& o : hideWhileSelected)
    if (o) o->SetActive(!selected);
  if (scaleTrans) scaleTrans->SetLocalScale(selected ? selectedScale : Vector3(1, 1, 1));
}

// Grows past the selected scale and back, each step a quarter of DelaySeconds: the time a
// click waits before it acts.
void SelectedLook::PlayClickEffect() {
  SetLook(true);
  if (AudioManager* audio = AudioManager::Instance(); audio && clickEffect)
    audio->PlaySFX(clickEffect.get());
  if (!scaleTrans) return;
  Transform& t = *scaleTrans;
  float step = DelaySeconds * 0.25f;
  Vector3 scale = selectedScale;
  DOKill(t);
  DOScale(t, scale * clickScaleFactor, step).SetLink(this).OnComplete([&t, scale, step] {
    DOScale(t, scale, step);
  });
}

}  // namespace velbrook::hoistling
