/*
 * Switches toggles on and off and keeps those in a group exclusive. An enabled toggle sits in its
 * group's list and leaves it when disabled, so the group acts on enabled toggles only. Clicks and
 * submits go through Flip to SetIsOn, which updates the graphic, then the group, then the
 * listeners.
 */
#include "engine/ui/Toggle.h"

#include <algorithm>

#include "engine/core/reflection/Reflection.h"
#include "engine/ui/Graphic.h"

namespace velbrook::engine {

void ToggleGroup::Describe(TypeDescriber<ToggleGroup>& d) {
  d.Base<Behaviour>().Field("allowSwitchOff", &ToggleGroup::allowSwitchOff);
}

void ToggleGroup::Register(Toggle& toggle) {
  if (std::find(toggles_.begin(), toggles_.end(), &toggle) == toggles_.end())
    toggles_.push_back(&toggle);
}

void ToggleGroup::Unregister(Toggle& toggle) {
  std::erase(toggles_, &toggle);
}

void ToggleGroup::NotifyToggleOn(Toggle& toggle) {
  // Iterates a copy: SetIsOn runs listeners, and one that enables or disables a toggle changes
  // toggles_ during the loop.
  std::vector<Toggle*> others = toggles_;
  for (Toggle* t : others) {
    if (t != &toggle && t->isOn()) t->SetIsOn(false);
  }
}

bool ToggleGroup::AnyTogglesOn() const {
  return std::any_of(toggles_.begin(), toggles_.end(), [](Toggle* t) { return t->isOn(); });
}

void Toggle::Describe(TypeDescriber<Toggle>& d) {
  // Setting isOn by reflection goes through the silent setter, so neither the group nor the
  // listeners react.
  d.Base<Selectable>()
      .Property("isOn", &Toggle::isOn, &Toggle::SetIsOnWithoutNotify)
      .Field("graphic", &Toggle::graphic)
      .Field("group", &Toggle::group)
      .Field("onValueChanged", &Toggle::onValueChanged)
      .Method("SetIsOn", &Toggle::SetIsOn);
}

void Toggle::OnEnable() {
  Selectable::OnEnable();
  if (group) group->Register(*this);
  ShowGraphic();
}

void Toggle::OnDisable() {
  if (group) group->Unregister(*this);
  Selectable::OnDisable();
}

void Toggle::SetIsOnWithoutNotify(bool on) {
  isOn_ = on;
  ShowGraphic();
}

void Toggle::SetIsOn(bool on) {
  if (on == isOn_) return;
  isOn_ = on;
  ShowGraphic();
  // isOn_ is already set here, and the others switch off without notifying the group, so this
  // cannot recurse. Their listeners hear false before this toggle's hear true.
  if (on && group) group->NotifyToggleOn(*this);
  onValueChanged.Invoke(on);
}

// A click cannot switch off the toggle that keeps its group from being all off.
void Toggle::Flip() {
  if (!IsInteractable()) return;
  if (isOn_ && group && !group->allowSwitchOff && group->isActiveAndEnabled()) return;
  SetIsOn(!isOn_);
}

void Toggle::OnPointerClick(const PointerEvent&) {
  Flip();
}

void Toggle::OnSubmit() {
  Flip();
}

void Toggle::ShowGraphic() const {
  if (Graphic* g = graphic.get()) g->SetEnabled(isOn_);
}

}  // namespace velbrook::engine
