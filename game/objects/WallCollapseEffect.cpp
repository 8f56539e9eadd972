/*
 * Throws one piece of a broken pile to the left and fades it out. BreakEffect loosens the piece,
 * switches its body to dynamic simulation, pushes it and starts the fade. The object is switched
 * off when the fade ends or when it leaves the screen, whichever comes first.
 */
#include "game/objects/WallCollapseEffect.h"

#include "engine/anim/Tweens.h"
#include "engine/core/Random.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/reflection/Reflection.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/objects/BreakableVisuals.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

namespace {
constexpr int kMinPush = 10;
constexpr int kMaxPush = 19;
constexpr float kMinLift = -0.2f;
constexpr float kMaxLift = 0.6f;
constexpr float kFadeDelay = 1;
constexpr float kFadeSeconds = 2;
}  // namespace

void WallCollapseEffect::Describe(TypeDescriber<WallCollapseEffect>& d) {
  d.Base<Behaviour>().Field("effectActive", &WallCollapseEffect::effectActive);
}

void WallCollapseEffect::OnCreate() {
  _trans = &transform();
  _rig2d = GetComponent<Rigidbody2D>();
  _sprite = GetComponent<SpriteRenderer>();
}

void WallCollapseEffect::BreakEffect() {
  effectActive = true;
  BreakableVisuals::Loosen(*_trans);
  gameObject().SetActive(true);
  if (_rig2d) {
    _rig2d->SetBodyType(RigidbodyType2D::Dynamic);
    // Pieces ride along with their pile until now.
    _rig2d->SetSimulated(true);
    float n = static_cast<float>(Random::Range(kMinPush, kMaxPush + 1));
    // Lift scales with the push: for n = 10 the impulse is -10 across and between -2 and 6
    // upwards.
    _rig2d->AddForce({-n, Random::Range(kMinLift, kMaxLift) * n}, ForceMode2D::Impulse);
  }
  if (!_sprite) return;
  // A piece that stays in view is gone after 3 seconds, 1 of waiting and 2 of fading.
  fade_ = DOFade(*_sprite, 0, kFadeSeconds).SetDelay(kFadeDelay).OnComplete([this] {
    gameObject().SetActive(false);
  });
}

void WallCollapseEffect::OnBecameInvisible() {
  // Before the break, going off screen must not switch off a piece that still belongs to its pile.
  if (!effectActive) return;
  fade_.Kill();
  gameObject().SetActive(false);
}

}  // namespace velbrook::hoistling
