#pragma once

#include "engine/core/object/GameObject.h"
#include "engine/core/object/Ref.h"
#include "game/menus/SettingsViewBase.h"

namespace velbrook::hoistling {

// Explains the information for parents for touch, and for a gamepad while one is connected.
class ParentsSettingsView : public SettingsViewBase {
 public:
  engine::Ref<engine::GameObject> touchPart;
  engine::Ref<engine::GameObject> switchPart;

  void OpenView() override;
  void OnStart() override;
  static void Describe(engine::TypeDescriber<ParentsSettingsView>& d);

 private:
  void ShowParts();
};

}  // namespace velbrook::hoistling
