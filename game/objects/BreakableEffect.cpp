/*
 * Animates one piece of a larger breakable: it shakes or punches while whole, then flies off and
 * fades when broken. Contacts are not judged here but handed to the shared `breakable`. OnCreate
 * stores the resting pose that each reaction starts from. The broken flag is final: once it is
 * set, contacts and further effects are ignored.
 */
#include "game/objects/BreakableEffect.h"

#include <cmath>

#include "engine/anim/Tweens.h"
#include "engine/core/Random.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/reflection/Reflection.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/objects/BreakableParts.h"
#include "game/objects/BreakableVisuals.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

namespace {
constexpr float kDirectionJitter = 0.2f;
constexpr float kMinDirectionLength = 1e-5f;
constexpr float kFadeDelay = 2;
constexpr float kFadeSeconds = 2;
constexpr float kSmallHitMinSeconds = 0.2f;
constexpr float kSmallHitMaxSeconds = 0.3f;
}  // namespace

void BreakableEffect::Describe(TypeDescriber<BreakableEffect>& d) {
  d.Base<Behaviour>()
      .Field("forceDirection", &BreakableEffect::forceDirection)
      .Field("breakable", &BreakableEffect::breakable)
      .Field("minStr", &BreakableEffect::minStr)
      .Field("maxStr", &BreakableEffect::maxStr);
}

void BreakableEffect::OnCreate() {
  _trans = &transform();
  _col = GetComponent<Collider2D>();
  _sprite = GetComponent<SpriteRenderer>();
  startScale = _trans->localScale();
  startRotation = _trans->localRotation();
}

void BreakableEffect::OnContactEnter(const Contact2D& collision) {
  // After the break the piece tumbles about with a body of its own, and those contacts must not
  // count as new hits on the whole.
  if (!broken && breakable) breakable->DoCollision(collision);
}

void BreakableEffect::Restore() {
  BreakableVisuals::Restore(*_trans, startScale, startRotation);
}

void BreakableEffect::HitEffect() {
  if (broken) return;
  // Shakes can follow each other quickly; starting from the stored pose keeps their offsets from
  // adding up.
  Restore();
  BreakableVisuals::Shake(*_trans);
}

void BreakableEffect::SmallHitEffect() {
  if (broken) return;
  Restore();
  // The random length keeps pieces that are hit together from wobbling in step.
  BreakableVisuals::Punch(*_trans, startScale,
                          Random::Range(kSmallHitMinSeconds, kSmallHitMaxSeconds));
}

int BreakableEffect::SpinSign() {
  // Maps a draw of 0 to -1 and a draw of 1 to 1, so a piece spins either way but never gets a
  // factor of 0.
  return Random::Range(0, 2) * 2 - 1;
}

void BreakableEffect::BreakEffect() {
  if (broken) return;
  // Set before anything else, so a second call cannot add another body or start a second fade.
  broken = true;
  BreakableVisuals::Loosen(*_trans);
  Fling();
  if (!_sprite) return;
  // The fade waits 2 s and takes 2 s, so the piece is switched off about 4 s after the break. A
  // piece without a sprite skips this and stays active.
  DOFade(*_sprite, 0, kFadeSeconds).SetDelay(kFadeDelay).OnComplete([this] {
    gameObject().SetActive(false);
  });
}

void BreakableEffect::Fling() {
  // The body is added only at the break; until then the piece has none from here to move it.
  Rigidbody2D& body = gameObject().AddComponent<Rigidbody2D>();
  body.SetBodyType(RigidbodyType2D::Dynamic);
  body.SetSimulated(true);
  body.SetUseAutoMass(true);
  float radians = glm::radians(forceDirection);
  // The angle is in degrees: 90 points to about (0, 1), and each axis then shifts by up to 0.2,
  // for example to (0.1, 0.9).
  Vector2 direction{std::cos(radians) + Random::Range(-kDirectionJitter, kDirectionJitter),
                    std::sin(radians) + Random::Range(-kDirectionJitter, kDirectionJitter)};
  float length = glm::length(direction);
  // Scaling back to length 1 leaves the strength to minStr and maxStr alone; a length near zero
  // gives no push instead of a division by almost nothing.
  direction = length > kMinDirectionLength ? direction / length : Vector2(0, 0);
  body.AddForce(direction * Random::Range(minStr, maxStr), ForceMode2D::Impulse);
  // The spin draws its own strength from the same range, so it does not depend on how hard the
  // piece was thrown.
  body.AddTorque(Random::Range(minStr, maxStr) * static_cast<float>(SpinSign()),
                 ForceMode2D::Impulse);
}

}  // namespace velbrook::hoistling
