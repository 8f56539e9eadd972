#pragma once

#include "engine/core/object/GameObject.h"
#include "engine/core/object/Ref.h"
#include "game/menus/SettingsViewBase.h"

namespace velbrook::hoistling {

// Explains the controls for touch, and for a gamepad while one is connected.
class ControlsSettingsView : public SettingsViewBase {
 public:
  engine::Ref<engine::GameObject> TouchSoloControls;
  engine::Ref<engine::GameObject> SwitchControls;

  void OpenView() override;
  void OnStart() override;
  static void Describe(engine::TypeDescriber<ControlsSettingsView>& d);

 private:
  void ShowParts();
};

}  // namespace velbrook::hoistling
