#pragma once

#include "engine/core/object/Behaviour.h"
#include "engine/core/object/Ref.h"

namespace velbrook::engine {
class Selectable;
}  // namespace velbrook::engine

namespace velbrook::hoistling {

class MainMenuBase;

// One page of the settings menu; shown and hidden by the menu. Opening it selects its start
// control, so keys and a gamepad have somewhere to begin.
class SettingsViewBase : public engine::Behaviour {
 public:
  engine::Ref<engine::Selectable> startSelectable;
  engine::Ref<MainMenuBase> mM;
  bool initDone = false;

  virtual void Init(MainMenuBase* mainMenu);
  virtual void OpenView();
  virtual void CloseView();
  bool isOpen() const;

  static void Describe(engine::TypeDescriber<SettingsViewBase>& d);
};

}  // namespace velbrook::hoistling
