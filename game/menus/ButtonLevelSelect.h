#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/anim/Sequence.h"
#include "engine/core/Math.h"
#include "game/menus/ButtonBase.h"

namespace velbrook::engine {
class Image;
class Sprite;
}  // namespace velbrook::engine

namespace velbrook::hoistling {

class SFXSoundList;

// The in-level button back to the level chooser: it needs one quick tap per dot, each within
// two seconds of the last, so a child does not leave a level by accident.
class ButtonLevelSelect : public ButtonBase {
 public:
  static constexpr float kResetSeconds = 2;

  engine::Ref<engine::Image> levelSelectGFX;
  std::shared_ptr<engine::Sprite> levelSelectNormalSprite;
  std::shared_ptr<engine::Sprite> levelSelectClicedSprite;
  engine::Ref<engine::GameObject> selectedMenuButton;
  engine::Ref<engine::GameObject> dotsHolder;
  std::vector<engine::Ref<engine::Image>> dots;
  std::shared_ptr<engine::Sprite> dotInactiveSprite;
  std::shared_ptr<engine::Sprite> dotActiveSprite;
  std::shared_ptr<SFXSoundList> levelSelectButton_active;
  std::shared_ptr<SFXSoundList> levelSelectButton_click;
  int currentClicks = 0;
  engine::Vector3 levelSelectStartScale{1, 1, 1};
  std::function<void()> clickedCallback;

  void SetupLevelSeleectButton(std::function<void()> callback);
  void LevelSelectButtonReset();
  void LevelSelectPressed();

  static void Describe(engine::TypeDescriber<ButtonLevelSelect>& d);

 private:
  void ShowDots();
  void Play(SFXSoundList* sound);
  engine::Sequence levelSelectSequence;
  int pressedToken_ = 0;
};

}  // namespace velbrook::hoistling
