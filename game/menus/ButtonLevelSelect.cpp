/*
 * Counts presses and runs the stored callback once the count reaches the number of dots. Each
 * earlier press lights one more dot and restarts a timed sequence whose completion clears the
 * count. The last press hides the button, resets it and then calls back. SetupLevelSeleectButton
 * has to run first, since it stores the callback, records the scale that a reset restores and
 * connects the control.
 */
#include "game/menus/ButtonLevelSelect.h"

#include "engine/anim/Tweens.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/reflection/Reflection.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/audio/AudioManager.h"
#include "game/audio/SFXSoundList.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

void ButtonLevelSelect::Describe(TypeDescriber<ButtonLevelSelect>& d) {
  d.Base<ButtonBase>()
      .Field("levelSelectGFX", &ButtonLevelSelect::levelSelectGFX)
      .Field("levelSelectNormalSprite", &ButtonLevelSelect::levelSelectNormalSprite)
      .Field("levelSelectClicedSprite", &ButtonLevelSelect::levelSelectClicedSprite)
      .Field("selectedMenuButton", &ButtonLevelSelect::selectedMenuButton)
      .Field("dotsHolder", &ButtonLevelSelect::dotsHolder)
      .Field("dots", &ButtonLevelSelect::dots)
      .Field("dotInactiveSprite", &ButtonLevelSelect::dotInactiveSprite)
      .Field("dotActiveSprite", &ButtonLevelSelect::dotActiveSprite)
      .Field("levelSelectButton_active", &ButtonLevelSelect::levelSelectButton_active)
      .Field("levelSelectButton_click", &ButtonLevelSelect::levelSelectButton_click)
      .Method("LevelSelectButtonReset", &ButtonLevelSelect::LevelSelectButtonReset)
      .Method("LevelSelectPressed", &ButtonLevelSelect::LevelSelectPressed);
}

// Set up again on every return to the menu; the press listener is added only once.
void ButtonLevelSelect::SetupLevelSeleectButton(std::function<void()> callback) {
  clickedCallback = std::move(callback);
  currentClicks = 0;
  levelSelectStartScale =
      levelSelectGFX ? levelSelectGFX->transform().localScale() : transform().localScale();
  if (button && !pressedToken_)
    pressedToken_ = button->onClick.AddListener([this] { LevelSelectPressed(); });
}

void ButtonLevelSelect::LevelSelectPressed() {
  // A press that arrives while the object or a parent is inactive is not counted.
  if (!gameObject().activeInHierarchy()) return;
  ++currentClicks;
  ShowDots();
  int needed = static_cast<int>(dots.size());
  // The pending reset is dropped on each press, so the wait starts again from the latest one.
  levelSelectSequence.Kill();
  // With three dots, presses 1 and 2 stop in this branch and press 3 goes past it; with no dots, 1
  // < 0 is false and the first press already counts as the last.
  if (currentClicks < needed) {
    Play(levelSelectButton_active.get());
    levelSelectSequence = Tweens::Sequence();
    levelSelectSequence.SetUpdate(true);
    if (currentClicks == 1 && levelSelectGFX) {
      levelSelectSequence.Append(
          DOPunchScale(levelSelectGFX->transform(), {0.3f, 0.3f, 0.3f}, 0.2f, 10, 1));
      levelSelectGFX->sprite = levelSelectClicedSprite;
    }
    // On the first press the wait follows the 0.2 second punch, so the reset comes after about 2.2
    // seconds; on later ones after 2.
    levelSelectSequence.AppendInterval(kResetSeconds);
    Ref<ButtonLevelSelect> self = this;
    levelSelectSequence.OnComplete([self] {
      if (self) self->LevelSelectButtonReset();
    });
    return;
  }
  Play(levelSelectButton_click.get());
  HideButton();
  // The count and the dots are cleared before the callback, so whatever it starts finds the button
  // ready for a new round.
  LevelSelectButtonReset();
  if (clickedCallback) clickedCallback();
}

void ButtonLevelSelect::LevelSelectButtonReset() {
  if (levelSelectGFX) {
    levelSelectGFX->transform().SetLocalScale(levelSelectStartScale);
    levelSelectGFX->sprite = levelSelectNormalSprite;
  }
  currentClicks = 0;
  if (selectedMenuButton) selectedMenuButton->SetActive(false);
  for (const Ref<Image>& dot : dots)
    if (dot) dot->sprite = dotInactiveSprite;
  if (dotsHolder) dotsHolder->SetActive(false);
}

void ButtonLevelSelect::ShowDots() {
  if (dotsHolder) dotsHolder->SetActive(true);
  for (size_t i = 0; i < dots.size(); ++i)
    if (dots[i])
      dots[i]->sprite = static_cast<int>(i) < currentClicks ? dotActiveSprite : dotInactiveSprite;
}

void ButtonLevelSelect::Play(SFXSoundList* sound) {
  if (AudioManager* audio = AudioManager::Instance(); audio && sound) audio->PlaySFX(sound);
}

}  // namespace velbrook::hoistling
