#pragma once

#include "engine/core/object/GameObject.h"
#include "engine/core/object/Ref.h"
#include "game/menus/SettingsViewBase.h"

namespace velbrook::engine {
class Button;
}  // namespace velbrook::engine

namespace velbrook::hoistling {

// Resetting all progress: the reset button only asks, through the pop-up; its yes wipes the
// progress and the language, and the game starts again as on the first day.
class ResetGameSettingsView : public SettingsViewBase {
 public:
  engine::Ref<engine::Button> ResetButton;
  engine::Ref<engine::GameObject> ResetPopup;
  engine::Ref<engine::Button> ConfirmButton;
  engine::Ref<engine::Button> CancelButton;

  void OpenView() override;
  bool IsPopupShown() const;
  void ShowPopup();
  void HidePopup();
  void ConfirmReset();

  void Init(MainMenuBase* mainMenu) override;
  static void Describe(engine::TypeDescriber<ResetGameSettingsView>& d);
};

}  // namespace velbrook::hoistling
