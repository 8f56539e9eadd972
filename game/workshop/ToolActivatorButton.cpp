/*
 * Handles a button that needs two presses. The first tints the star, delays the hints and speaks a
 * line; another press before OnUpdate clears justClicked silences speech and starts the tool
 * stage.
 */
#include "game/workshop/ToolActivatorButton.h"

#include "engine/core/loop/Clock.h"
#include "engine/core/reflection/Reflection.h"
#include "engine/ui/Image.h"
#include "game/audio/AudioManager.h"
#include "game/audio/LocalizedSoundBase.h"
#include "game/audio/SFXSoundList.h"
#include "game/hints/HintManager.h"
#include "game/workshop/AssemblyManager.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

void ToolActivatorButton::Describe(TypeDescriber<ToolActivatorButton>& d) {
  d.Base<Behaviour>()
      .Field("assemblyManager", &ToolActivatorButton::assemblyManager)
      .Field("starImage", &ToolActivatorButton::starImage)
      .Field("tintColor", &ToolActivatorButton::tintColor)
      .Field("speak_ClickLong", &ToolActivatorButton::speak_ClickLong)
      .Field("speak_ClickShort", &ToolActivatorButton::speak_ClickShort)
      .Field("sfx_Click", &ToolActivatorButton::sfx_Click)
      .Field("sfx_Activate", &ToolActivatorButton::sfx_Activate)
      .Method("OnClickTool", &ToolActivatorButton::OnClickTool);
}

void ToolActivatorButton::OnClickTool() {
  AudioManager* audio = AudioManager::Instance();
  // This branch leaves justClicked and clickTime alone, so the window still runs from the first
  // press.
  if (justClicked) {
    if (audio) audio->StopAllSpeaks();
    if (audio && sfx_Activate) audio->PlaySFX(sfx_Activate.get(), 1, 1);
    if (assemblyManager) assemblyManager->InitToolStage();
    return;
  }
  justClicked = true;
  if (starImage) starImage->color = tintColor;
  clickTime = Time::time();
  if (audio && sfx_Click) audio->PlaySFX(sfx_Click.get(), 1, 1);
  if (assemblyManager && assemblyManager->hintManager) assemblyManager->hintManager->DelayHints();
  if (!audio) return;
  audio->StopAllSpeaks();
  // The long line plays once and later rounds get the short one. Without an audio manager the
  // method has already returned, so clicked stays false and the long line is kept.
  const auto& line = clicked ? speak_ClickShort : speak_ClickLong;
  clicked = true;
  if (line) audio->PlaySpeak(line.get(), 1, 1);
}

void ToolActivatorButton::OnUpdate() {
  // After a press at 10 s the window stays open through 15.5 s.
  if (!justClicked || Time::time() <= clickTime + resetTime) return;
  justClicked = false;
  if (starImage) starImage->color = Color{1, 1, 1, 1};
}

}  // namespace velbrook::hoistling
