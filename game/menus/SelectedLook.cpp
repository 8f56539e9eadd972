#include "game/menus/SelectedLook.h"

#include "engine/anim/Tweens.h"
#include "engine/core/Input.h"
#include "engine/core/Reflection.h"
#include "engine/ui/Button.h"
#include "game/core/StaticState.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

namespace {
Ref<SelectedLook> currentSelection;
[[maybe_unused]] const bool kReset = StaticState::Register([] { currentSelection = nullptr; });

// A finger on the screen or the mouse button held: the selection came from a press.
bool PointerSelects() {
  return Input::touchCount() > 0 || Input::GetMouseButton(0);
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
      .Field("OnSelected", &SelectedLook::OnSelected)
      .Field("OnDeselected", &SelectedLook::OnDeselected)
      .Method("Select", &SelectedLook::Select)
      .Method("Deselect", &SelectedLook::Deselect);
}

SelectedLook* SelectedLook::CurrentSelection() {
  return currentSelection.get();
}

void SelectedLook::Initialize(SelectedLook* initialSelection) {
  if (initialSelection) initialSelection->Select();
}

void SelectedLook::Select() {
  if (SelectedLook* old = currentSelection.get(); old && old != this) old->Deselect();
  currentSelection = this;
  OnSelectEvent.Invoke();
  OnSelected.Invoke();
  SetLook(!(HideStarOnMobileDevices && PointerSelects()));
}

void SelectedLook::Deselect() {
  if (currentSelection.get() == this) currentSelection = nullptr;
  OnDeselected.Invoke();
  SetLook(false);
}

void SelectedLook::OnSelect() {
  if (CanSelect) Select();
}

void SelectedLook::OnDeselect() {
  if (lookSet_ || currentSelection.get() == this) Deselect();
}

void SelectedLook::OnEnable() {
  if (HideStarOnMobileDevices) SetLook(false);
  if (!HasClickEffect || !button) return;
  clickToken_ = button->onClick.AddListener([this] { PlayClickEffect(); });
}

void SelectedLook::OnDisable() {
  SetLook(false);
  if (clickToken_ && button) button->onClick.RemoveListener(clickToken_);
  clickToken_ = 0;
}

void SelectedLook::OnDestroy() {
  if (currentSelection.get() == this) currentSelection = nullptr;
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
