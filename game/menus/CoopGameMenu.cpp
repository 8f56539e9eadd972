/*
 * Plays a spoken line when the screen is enabled, unless progress in the co-op episode is above
 * zero, and stops it on disable.
 */
#include "game/menus/CoopGameMenu.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/reflection/Reflection.h"
#include "game/audio/LocalizedSound.h"
#include "game/persistence/GameProgressManager.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

namespace {
constexpr int kFirstCoopEpisode = 5;
}

void CoopGameMenu::Describe(TypeDescriber<CoopGameMenu>& d) {
  d.Base<Behaviour>()
      .Field("OnEnableSound", &CoopGameMenu::OnEnableSound)
      .Field("voice", &CoopGameMenu::voice);
}

void CoopGameMenu::OnEnable() {
  if (GameProgressManager::MaxLevelReached()[kFirstCoopEpisode] > 0) return;
  if (!voice || !OnEnableSound) return;
  // The clip is fetched at each showing; when there is none, nothing plays.
  voice->clip = OnEnableSound->GetSpeak();
  if (voice->clip) voice->Play();
}

void CoopGameMenu::OnDisable() {
  if (!voice) return;
  voice->Stop();
  voice->clip = nullptr;
}

}  // namespace velbrook::hoistling
