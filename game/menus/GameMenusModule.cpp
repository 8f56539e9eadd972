#include "game/menus/GameMenusModule.h"

#include "engine/core/Registrar.h"
#include "game/menus/ButtonBase.h"
#include "game/menus/ButtonLevelSelect.h"
#include "game/menus/DumbMenuLoader.h"
#include "game/menus/LanguageManager.h"
#include "game/menus/LevelButton.h"
#include "game/menus/LevelChooser.h"
#include "game/menus/LevelRestartButton.h"
#include "game/menus/MainMenuBase.h"
#include "game/menus/MainMenuMobile.h"
#include "game/menus/MenuMouseHoleController.h"
#include "game/menus/SelectedLook.h"
#include "game/menus/ToolButton.h"

namespace velbrook::hoistling {

void RegisterGameMenusModule(::velbrook::engine::Registrar& r) {
  r.Type<ButtonBase>();
  r.Type<ButtonLevelSelect>();
  r.Type<DumbMenuLoader>();
  r.Type<LanguageManager>();
  r.Type<LocalizationInitializer>();
  r.Type<LevelButton>();
  r.Type<LevelChooser>();
  r.Type<LevelRestartButton>();
  r.Type<MainMenuBase>();
  r.Type<MainMenuMobile>();
  r.Type<MenuMouseHoleController>();
  r.Type<SelectedLook>();
  r.Type<ToolButton>();
}

}  // namespace velbrook::hoistling
