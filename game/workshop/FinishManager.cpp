/*
 * Runs the end of the workshop as one chain that starts with a click. The click silences the music
 * and hints, locks the button and turns the handle; when the turn is complete, LeaveWorkshop asks
 * for the next level and slides this object away. Without a handle the chain goes straight to
 * leaving.
 */
#include "game/workshop/FinishManager.h"
#include "game/audio/LocalizedSoundBase.h"
#include "game/audio/SFXSoundList.h"

#include "engine/anim/Tweens.h"
#include "engine/core/files/Log.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/object/Transform.h"
#include "engine/core/reflection/Reflection.h"
#include "engine/ui/Button.h"
#include "game/audio/AudioManager.h"
#include "game/hints/HintManager.h"
#include "game/levels/LevelLoader.h"
#include "game/workshop/AssemblyManager.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

namespace {
constexpr float kHandleTurnTime = 1;
constexpr float kAwayTime = 0.8f;
const Vector3 kAway{250, -250, 0};
}  // namespace

void FinishManager::Describe(TypeDescriber<FinishManager>& d) {
  d.Base<Behaviour>()
      .Field("assemblyManager", &FinishManager::assemblyManager)
      .Field("finishedButton", &FinishManager::finishedButton)
      .Field("handle", &FinishManager::handle)
      .Field("sfx_Jingle", &FinishManager::sfx_Jingle)
      .Method("OnFinishClick", &FinishManager::OnFinishClick);
}

void FinishManager::OnFinishClick() {
  // The flag is never reset, so a second click during the turn cannot start another level load.
  if (finished_) return;
  finished_ = true;
  Log::Info("FINISH ASSEMBLY");
  AudioManager* audio = AudioManager::Instance();
  if (audio) audio->StopMusic();
  if (audio && sfx_Jingle) audio->PlaySFX(sfx_Jingle.get(), 1, 1);
  if (assemblyManager && assemblyManager->hintManager) assemblyManager->hintManager->StopAllHints();
  if (finishedButton) finishedButton->SetInteractable(false);
  if (!handle) {
    LeaveWorkshop();
    return;
  }
  // Ends any tween still running on the handle, which would otherwise compete with the turn for
  // its rotation.
  DOKill(*handle);
  DOLocalRotate(*handle, {0, 0, 90}, kHandleTurnTime).SetEase(Ease::OutBounce).OnComplete([this] {
    LeaveWorkshop();
  });
}

void FinishManager::LeaveWorkshop() {
  if (AudioManager* audio = AudioManager::Instance()) audio->StopAllSpeaks();
  // Without an assembly manager no level is loaded, but the object still slides away.
  if (assemblyManager) {
    if (LevelLoader* loader = LevelLoader::Instance()) loader->LoadNextLevel(false, false);
  }
  Transform& self = transform();
  // The offset is relative to the current place: from (100, 50, 0) it moves to (350, -200, 0), and
  // it is switched off only on arrival.
  DOLocalMove(self, self.localPosition() + kAway, kAwayTime)
      .SetEase(Ease::InSine)
      .OnComplete([&self] { self.gameObject().SetActive(false); });
}

}  // namespace velbrook::hoistling
