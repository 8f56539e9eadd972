#pragma once

#include "engine/core/loop/Routine.h"
#include "engine/core/object/Behaviour.h"
#include "engine/core/object/Ref.h"

namespace velbrook::engine {
class Button;
}  // namespace velbrook::engine

namespace velbrook::hoistling {

class SelectedLook;
class SettingsViewBase;

// A button of the settings' root view: opens its page once the look's grow step has played.
class SettingsButtonViewOpener : public engine::Behaviour {
 public:
  engine::Ref<SettingsViewBase> viewToOpen;
  engine::Ref<SelectedLook> selectedLook;
  engine::Ref<engine::Button> button;

  void OnStart() override;
  void OnDestroy() override;
  static void Describe(engine::TypeDescriber<SettingsButtonViewOpener>& d);

 private:
  engine::Routine Open(float seconds);
  int clickToken_ = 0;
};

}  // namespace velbrook::hoistling
