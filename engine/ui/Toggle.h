#pragma once

#include <vector>

#include "engine/core/object/Behaviour.h"
#include "engine/core/object/Event.h"
#include "engine/core/object/Ref.h"
#include "engine/ui/Selectable.h"

namespace velbrook::engine {

class Graphic;
class Toggle;

// Keeps at most one of its toggles on; with allowSwitchOff, none may be on.
class ToggleGroup : public Behaviour {
 public:
  bool allowSwitchOff = false;

  void NotifyToggleOn(Toggle& toggle);
  bool AnyTogglesOn() const;
  void Register(Toggle& toggle);
  void Unregister(Toggle& toggle);

  static void Describe(TypeDescriber<ToggleGroup>& d);

 private:
  std::vector<Toggle*> toggles_;
};

// An on/off control: a click flips it, `graphic` (the check mark) is drawn only while it is
// on, and onValueChanged tells the new value.
class Toggle : public Selectable, public SubmitHandler {
 public:
  Ref<Graphic> graphic;
  Ref<ToggleGroup> group;
  Event<bool> onValueChanged;

  bool isOn() const { return isOn_; }
  void SetIsOn(bool on);
  void SetIsOnWithoutNotify(bool on);

  void OnEnable() override;
  void OnDisable() override;
  void OnPointerClick(const PointerEvent& e) override;
  void OnSubmit() override;

  static void Describe(TypeDescriber<Toggle>& d);

 private:
  void Flip();
  void ShowGraphic() const;
  bool isOn_ = true;
};

}  // namespace velbrook::engine
