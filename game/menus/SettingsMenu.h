#pragma once

#include <functional>

#include "engine/core/object/GameObject.h"
#include "engine/core/object/Ref.h"
#include "game/core/Singleton.h"

namespace velbrook::engine {
class Button;
}  // namespace velbrook::engine

namespace velbrook::hoistling {

class MainMenuBase;
class SettingsViewBase;
class ResetGameSettingsView;

// The settings menu: a root view with a button per page, and the pages (audio, language,
// controls, parents, credits, reset). `menuObject` is what shows while the menu is open; the
// component itself stays active so the menu is found and initialised while hidden.
class SettingsMenu : public Singleton<SettingsMenu> {
 public:
  engine::Ref<engine::GameObject> menuObject;
  engine::Ref<SettingsViewBase> settingsView;
  engine::Ref<SettingsViewBase> audioView;
  engine::Ref<SettingsViewBase> languageView;
  engine::Ref<SettingsViewBase> controlsView;
  engine::Ref<SettingsViewBase> parentsView;
  engine::Ref<SettingsViewBase> creditsView;
  engine::Ref<ResetGameSettingsView> resetView;
  engine::Ref<engine::Button> backButton;
  std::function<void()> OnMenuClose;
  bool initDone = false;
  engine::Ref<MainMenuBase> mM;
  engine::Ref<SettingsViewBase> currentView;

  void Init(MainMenuBase* mainMenu);
  void OpenSettings();
  void CloseSettings();
  bool IsSettingsMenuOpen() const;
  void OpenView(SettingsViewBase* newView);
  void BackButtonPressed();

  void OnStart() override;
  static void Describe(engine::TypeDescriber<SettingsMenu>& d);

 private:
  template <class F>
  void ForEachView(F&& f);
};

}  // namespace velbrook::hoistling
