#include "game/menus/LevelRestartButton.h"

#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/ui/Selectable.h"
#include "game/crane/CraneController.h"
#include "game/levels/LevelLoader.h"

namespace velbrook::hoistling {

VELBROOK_REGISTER(LevelRestartButton)

void LevelRestartButton::Describe(TypeDescriber<LevelRestartButton>& d) {
  d.Base<Behaviour>()
      .Field("crane", &LevelRestartButton::crane)
      .Field("button", &LevelRestartButton::button)
      .Method("Restart", &LevelRestartButton::Restart);
}

bool LevelRestartButton::CanRestart() const {
  return !restarting_ && crane && crane->controlState() == ControlState::Normal &&
         crane->RobeIsDown;
}

void LevelRestartButton::OnUpdate() {
  if (button) button->SetInteractable(CanRestart());
}

void LevelRestartButton::Restart() {
  if (!CanRestart()) return;
  LevelLoader* loader = LevelLoader::Instance();
  if (!loader) {
    Log::Warning("LevelRestartButton: no level loader to restart the level with");
    return;
  }
  // This copy of the level goes once the new one is in; one restart is enough.
  restarting_ = true;
  loader->ReloadCurrentLevel(true);
}

}  // namespace velbrook::hoistling
