#include "game/menus/LevelRestartButton.h"

#include "engine/core/files/Log.h"
#include "engine/core/loop/Scene.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/reflection/Reflection.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/ui/Selectable.h"
#include "game/crane/CraneController.h"
#include "game/levels/LevelLoader.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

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
  FreezeLevel();
  loader->ReloadCurrentLevel(true);
}

// The new copy comes up on the same spot while this one is still there; frozen, this one's
// mouse, crates and hook cannot shove the new ones about.
void LevelRestartButton::FreezeLevel() {
  Scene* level = gameObject().scene();
  if (!level) return;
  for (GameObject* root : level->GetRootGameObjects())
    for (Rigidbody2D* body : root->GetComponentsInChildren<Rigidbody2D>())
      body->SetSimulated(false);
}

}  // namespace velbrook::hoistling
