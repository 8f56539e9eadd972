/*
 * Registers the menu types with the engine's registrar through a single function, one call per
 * type. The list holds whole views and buttons as well as small parts such as AudioSlider, which
 * other types keep in their fields. A class missing from the list is not registered by this
 * function, even when its header is included above.
 */
#include "game/menus/GameMenusModule.h"

#include "engine/core/reflection/Registrar.h"
#include "game/menus/AudioSettingsView.h"
#include "game/menus/ButtonBase.h"
#include "game/menus/ButtonLevelSelect.h"
#include "game/menus/ControlsSettingsView.h"
#include "game/menus/CoopGameMenu.h"
#include "game/menus/DumbMenuLoader.h"
#include "game/menus/LanguageManager.h"
#include "game/menus/LanguageSelector.h"
#include "game/menus/LanguageSelectorController.h"
#include "game/menus/LanguageSettingsView.h"
#include "game/menus/LevelButton.h"
#include "game/menus/LevelChooser.h"
#include "game/menus/LevelRestartButton.h"
#include "game/menus/LocalizationInitializer.h"
#include "game/menus/MainMenuBase.h"
#include "game/menus/MainMenuMobile.h"
#include "game/menus/MenuMouseHoleController.h"
#include "game/menus/ParentsSettingsView.h"
#include "game/menus/ResetGameSettingsView.h"
#include "game/menus/SelectedButtonClicker.h"
#include "game/menus/SelectedLook.h"
#include "game/menus/SettingsButtonViewOpener.h"
#include "game/menus/SettingsMenu.h"
#include "game/menus/SettingsViewBase.h"
#include "game/menus/SpaceShuttleMenuButton.h"
#include "game/menus/ToolButton.h"
#include "game/menus/UIManager.h"

namespace velbrook::hoistling {

// Takes the registrar by reference and keeps nothing of it, so it has to be valid only during the
// call.
void RegisterGameMenusModule(::velbrook::engine::Registrar& r) {
  r.Type<ButtonBase>();
  r.Type<ButtonLevelSelect>();
  r.Type<DumbMenuLoader>();
  r.Type<LanguageManager>();
  r.Type<LanguageSelector>();
  r.Type<LanguageSelectorController>();
  r.Type<LocalizationInitializer>();
  r.Type<LevelButton>();
  r.Type<LevelChooser>();
  r.Type<LevelRestartButton>();
  r.Type<MainMenuBase>();
  r.Type<MainMenuMobile>();
  r.Type<MenuMouseHoleController>();
  r.Type<SelectedLook>();
  r.Type<ToolButton>();
  r.Type<SelectedButtonClicker>();
  r.Type<SettingsViewBase>();
  r.Type<SettingsMenu>();
  r.Type<SettingsButtonViewOpener>();
  // A plain struct rather than a behaviour, listed because AudioSettingsView holds a vector of
  // them and it has a Describe of its own.
  r.Type<AudioSlider>();
  r.Type<AudioSettingsView>();
  r.Type<LanguageButton>();
  r.Type<LanguageSettingsView>();
  r.Type<ControlsSettingsView>();
  r.Type<ParentsSettingsView>();
  r.Type<ResetGameSettingsView>();
  r.Type<UIManager>();
  r.Type<CoopGameMenu>();
  r.Type<SpaceShuttleMenuButton>();
}

}  // namespace velbrook::hoistling
