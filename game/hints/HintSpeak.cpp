/*
 * Speaks hintSpeak through the shared AudioManager when the hint runs and stops it when the hint
 * is stopped; without a manager neither happens.
 */
#include "game/hints/HintSpeak.h"

#include "engine/core/reflection/Reflection.h"
#include "game/audio/AudioManager.h"
#include "game/audio/LocalizedSoundBase.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

void HintSpeak::Describe(TypeDescriber<HintSpeak>& d) {
  d.Base<HintActionBase>().Field("hintSpeak", &HintSpeak::hintSpeak);
}

void HintSpeak::DoAction() {
  AudioManager* audio = AudioManager::Instance();
  if (!Has(bool(hintSpeak), "hintSpeak") || !audio) return;
  // Stopped first, so a repeated hint does not ask for its sentence on top of an earlier request.
  audio->StopSpeak(hintSpeak.get());
  audio->PlaySpeak(hintSpeak.get(), 1, 1);
}

void HintSpeak::StopAction() {
  AudioManager* audio = AudioManager::Instance();
  if (hintSpeak && audio) audio->StopSpeak(hintSpeak.get());
}

}  // namespace velbrook::hoistling
