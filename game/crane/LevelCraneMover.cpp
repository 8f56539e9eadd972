/*
 * Slides the crane of this component's own scene along x to a fixed spot over one second, with a
 * sound. When no crane is found it logs a warning and neither moves nor plays anything.
 */
#include "game/crane/LevelCraneMover.h"

#include "engine/anim/Tweens.h"
#include "engine/core/files/Log.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/reflection/Reflection.h"
#include "game/audio/AudioManager.h"
#include "game/audio/SFXSoundList.h"
#include "game/crane/CraneController.h"
#include "game/crane/SceneCrane.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

namespace {
// Off the left edge of every level.
constexpr float kOutX = -15;
constexpr float kMoveSeconds = 1;
}  // namespace

void LevelCraneMover::Describe(TypeDescriber<LevelCraneMover>& d) {
  d.Base<Behaviour>()
      .Field("sfx_Crane_MovesOut", &LevelCraneMover::sfx_Crane_MovesOut)
      .Method("MoveCraneOut", &LevelCraneMover::MoveCraneOut);
}

void LevelCraneMover::MoveCraneOut() {
  CraneController* crane = FindSceneCrane(*this);
  if (!crane) {
    Log::Warning("Could not find crane!.. oh no");
    return;
  }
  Transform& t = crane->transform();
  // Ends tweens already running on the crane's transform, so that an earlier move can't pull at x
  // while this one runs.
  DOKill(t);
  DOMoveX(t, kOutX, kMoveSeconds).SetEase(Ease::InSine);
  // Without an audio manager the crane still moves, only silently.
  if (AudioManager* audio = AudioManager::Instance())
    audio->PlaySFX(sfx_Crane_MovesOut.get(), 1, 1);
}

}  // namespace velbrook::hoistling
