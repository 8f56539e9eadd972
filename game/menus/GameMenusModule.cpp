#include "game/menus/GameMenusModule.h"

#include "engine/core/Registrar.h"
#include "game/menus/ButtonBase.h"
#include "game/menus/DumbMenuLoader.h"
#include "game/menus/LanguageManager.h"
#include "game/menus/LanguageSelector.h"
#include "game/menus/LanguageSelectorController.h"
#include "game/menus/LevelRestartButton.h"
#include "game/menus/LocalizationInitializer.h"
#include "game/menus/MainMenuBase.h"
#include "game/menus/SelectedButtonClicker.h"
#include "game/menus/SelectedLook.h"
#include "game/menus/TitleCardPlay.h"

namespace velbrook::hoistling {

void RegisterGameMenusModule(::velbrook::engine::Registrar& r) {
  r.Type<ButtonBase>();
  r.Type<DumbMenuLoader>();
  r.Type<LanguageManager>();
  r.Type<LanguageSelector>();
  r.Type<LanguageSelectorController>();
  r.Type<LocalizationInitializer>();
  r.Type<LevelRestartButton>();
  r.Type<MainMenuBase>();
  r.Type<SelectedButtonClicker>();
  r.Type<SelectedLook>();
  r.Type<TitleCardPlay>();
}

}  // namespace velbrook::hoistling
