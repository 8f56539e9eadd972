/*
 * Switches one hole of the level chooser between locked and open. LevelChooser builds its buttons
 * locked and on a refresh calls SetActive or SetLocked according to the player's progress. Both
 * set colour, number, marker, selectability and counter themselves, so neither depends on the
 * state before. When a level is entered, GoThroughMousehole hands the hole's colour to the camera.
 */
#include "game/menus/LevelButton.h"

#include <memory>

#include "engine/core/object/GameObject.h"
#include "engine/core/reflection/Reflection.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/collectibles/LevelButtonMarshmallowCounter.h"
#include "game/levels/LevelDataLookup.h"
#include "game/levels/LevelObjectHolder.h"
#include "game/menus/SelectedLook.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

void LevelButton::Describe(TypeDescriber<LevelButton>& d) {
  d.Base<Behaviour>()
      .Field("button", &LevelButton::button)
      .Field("levelNameText", &LevelButton::levelNameText)
      .Field("mouseholeBG", &LevelButton::mouseholeBG)
      .Field("currentLevelMarker", &LevelButton::currentLevelMarker)
      .Field("mouseMask", &LevelButton::mouseMask)
      .Field("_selectedLook", &LevelButton::_selectedLook)
      .Field("LevelButtonMarshmallowCounter", &LevelButton::LevelButtonMarshmallowCounter)
      .Method("UpdateMarshmallowCounter", &LevelButton::UpdateMarshmallowCounter);
}

// The index is the number shown to the player, which LevelChooser counts from 1, while sceneName
// only serves to look up the sky colour. Without level data the hole turns white.
void LevelButton::SetActive(const std::string& levelName, int index, bool currentLevel,
                            const std::string& sceneName) {
  std::shared_ptr<LevelObjectHolder> data = LevelDataLookup::ForScene(sceneName).currentLevel;
  if (mouseholeBG) mouseholeBG->color = data ? data->skyColor : Color{1, 1, 1, 1};
  if (levelNameText) {
    levelNameText->SetText(std::to_string(index));
    levelNameText->gameObject().SetActive(true);
  }
  lvlName = levelName;
  if (currentLevelMarker) currentLevelMarker->SetActive(currentLevel);
  locked_ = false;
  SetSelectable(true);
  if (LevelButtonMarshmallowCounter) LevelButtonMarshmallowCounter->SetLevel(levelName, false);
  // Comes after SetSelectable(true), so CanSelect is already on when the look is selected.
  if (currentLevel) SetCurrent();
}

void LevelButton::SetLocked(const std::string& levelName) {
  if (mouseholeBG) mouseholeBG->color = Color{kLockedGrey, kLockedGrey, kLockedGrey, 1};
  // The hidden text keeps its old number; SetActive writes it anew before showing it.
  if (levelNameText) levelNameText->gameObject().SetActive(false);
  if (currentLevelMarker) currentLevelMarker->SetActive(false);
  SetSelectable(false);
  locked_ = true;
  lvlName = levelName;
  if (LevelButtonMarshmallowCounter) LevelButtonMarshmallowCounter->SetLevel(levelName, true);
}

void LevelButton::UpdateMarshmallowCounter() {
  if (LevelButtonMarshmallowCounter) LevelButtonMarshmallowCounter->Refresh();
}

void LevelButton::SetCurrent() {
  if (_selectedLook) _selectedLook->Select();
}

// Gives the main camera the hole's own colour as background, which for an open hole is the level's
// sky.
void LevelButton::GoThroughMousehole() {
  Camera* camera = Camera::main();
  if (camera && mouseholeBG) camera->backgroundColor = mouseholeBG->color;
}

// Null when the button has no number text; LevelChooser passes the result on to the mouse's run.
GameObject* LevelButton::ButtonText() const {
  return levelNameText ? &levelNameText->gameObject() : nullptr;
}

void LevelButton::SetSelectable(bool on) {
  if (_selectedLook) _selectedLook->CanSelect = on;
}

}  // namespace velbrook::hoistling
