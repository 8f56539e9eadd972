/*
 * Declares the button that LevelChooser creates for each level it places, with the locked flag
 * that the chooser reads to find the furthest open hole.
 */
#pragma once

#include <string>

#include "engine/core/object/Behaviour.h"
#include "engine/core/object/Ref.h"

namespace velbrook::engine {
class Button;
class Image;
class Text;
}  // namespace velbrook::engine

namespace velbrook::hoistling {

class LevelButtonMarshmallowCounter;
class SelectedLook;

// One mouse hole of a level chooser: open with its number and the level's sky colour, or grey.
class LevelButton : public engine::Behaviour {
 public:
  // Used for red, green and blue alike, so a locked hole is a dark neutral grey.
  static constexpr float kLockedGrey = 0.25f;

  engine::Ref<engine::Button> button;
  engine::Ref<engine::Text> levelNameText;
  engine::Ref<engine::Image> mouseholeBG;
  engine::Ref<engine::GameObject> currentLevelMarker;
  engine::Ref<engine::GameObject> mouseMask;
  std::string lvlName;
  engine::Ref<SelectedLook> _selectedLook;
  // The member has the same name as its type, so the type has to be written with its namespace.
  engine::Ref<hoistling::LevelButtonMarshmallowCounter> LevelButtonMarshmallowCounter;

  bool Locked() const { return locked_; }
  void SetLocked(const std::string& levelName);
  void SetActive(const std::string& levelName, int index, bool currentLevel,
                 const std::string& sceneName);
  void SetCurrent();
  void UpdateMarshmallowCounter();
  void GoThroughMousehole();
  engine::GameObject* ButtonText() const;

  static void Describe(engine::TypeDescriber<LevelButton>& d);

 private:
  void SetSelectable(bool on);
  // A button counts as locked until SetActive opens it.
  bool locked_ = true;
};

}  // namespace velbrook::hoistling
