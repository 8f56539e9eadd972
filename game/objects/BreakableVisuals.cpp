/*
 * Shared effects for breakable objects: particles, sounds and short tweens on a transform. The
 * class holds no state, so callers keep the start scale and rotation themselves and pass them in.
 * Restore belongs before Shake or Punch, so that a new tween starts from the resting pose.
 */
#include "game/objects/BreakableVisuals.h"

#include "engine/anim/Tweens.h"
#include "engine/core/object/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "game/audio/AudioManager.h"
#include "game/audio/SFXSoundList.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

namespace {
constexpr float kShakeSeconds = 0.4f;
constexpr float kShakeDegrees = 12;
constexpr int kShakeVibrato = 10;
constexpr float kShakeRandomness = 90;
constexpr float kPunchShare = 0.1f;
constexpr int kPunchVibrato = 5;
constexpr float kPunchElasticity = 0.5f;
constexpr float kLooseScale = 0.7f;
}  // namespace

void BreakableVisuals::PlayWithChildren(ParticleSystem* effect) {
  if (!effect) return;
  for (ParticleSystem* system : effect->gameObject().GetComponentsInChildren<ParticleSystem>())
    system->Play();
}

// Does nothing without a list or an audio manager, so callers can pass unset sounds.
void BreakableVisuals::PlaySound(const std::shared_ptr<SFXSoundList>& list) {
  if (!list) return;
  if (AudioManager* audio = AudioManager::Instance()) audio->PlaySFX(list.get());
}

void BreakableVisuals::Restore(Transform& visual, Vector3 scale, Quaternion rotation) {
  // The running tween goes first, or it would write over the values set below.
  DOKill(visual);
  visual.SetLocalScale(scale);
  visual.SetLocalRotation(rotation);
}

void BreakableVisuals::Shake(Transform& visual) {
  DOShakeRotation(visual, kShakeSeconds, {0, 0, kShakeDegrees}, kShakeVibrato, kShakeRandomness,
                  true);
}

// The punch is a tenth of the start scale: {2, 2, 1} gives {0.2, 0.2, 0.1}.
void BreakableVisuals::Punch(Transform& visual, Vector3 startScale, float duration) {
  DOPunchScale(visual, startScale * kPunchShare, duration, kPunchVibrato, kPunchElasticity);
}

void BreakableVisuals::Loosen(Transform& piece) {
  DOKill(piece);
  piece.SetParent(nullptr, true);
  // Multiplies the current scale, so a second call would shrink the piece again, to 0.49.
  piece.SetLocalScale(piece.localScale() * kLooseScale);
}

}  // namespace velbrook::hoistling
