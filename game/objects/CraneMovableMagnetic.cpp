/*
 * Locks a magnetic object at its goal and plays a clank on contacts that are hard enough and far
 * enough apart. The clank's volume grows with the impact speed between minForce and maxForce.
 */
#include "game/objects/CraneMovableMagnetic.h"

#include <algorithm>

#include "engine/anim/Tweens.h"
#include "engine/core/loop/Clock.h"
#include "engine/core/reflection/Reflection.h"
#include "engine/physics/Contact2D.h"
#include "game/audio/AudioManager.h"
#include "game/audio/SFXSoundList.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

namespace {
constexpr float kCollisionSoundGap = 0.2f;
}

void CraneMovableMagnetic::Describe(TypeDescriber<CraneMovableMagnetic>& d) {
  d.Base<CraneMovableObject>()
      .Field("dontUseInbetweenRotations", &CraneMovableMagnetic::dontUseInbetweenRotations)
      .Field("minForce", &CraneMovableMagnetic::minForce)
      .Field("maxForce", &CraneMovableMagnetic::maxForce)
      .Field("collisionSound", &CraneMovableMagnetic::collisionSound)
      .Field("lockInPlaceSound", &CraneMovableMagnetic::lockInPlaceSound);
}

void CraneMovableMagnetic::LockInPlace(Vector3 position, float zRotOffset) {
  // A tween still running on the transform would pull the object away from the locked spot.
  DOKill(Trans());
  float snap = dontUseInbetweenRotations ? 0 : QuarterSnap(Trans().eulerAngles().z);
  LockBodyAt(position, snap + zRotOffset);
  if (AudioManager* audio = AudioManager::Instance()) audio->PlaySFX(lockInPlaceSound.get(), 1, 1);
}

void CraneMovableMagnetic::OnContactEnter(const Contact2D& contact) {
  float now = Time::time();
  if (now - lastCollisionTime < kCollisionSoundGap) return;
  float speed = glm::length(contact.relativeVelocity);
  // Returns before the time is stored, so a soft touch does not silence a hard one right after it.
  if (speed < minForce) return;
  // With forces of 1 and 5, a speed of 3 gives 0.6 and one of 8 gives 1.
  float volume = std::clamp(speed, minForce, maxForce) / maxForce;
  if (AudioManager* audio = AudioManager::Instance())
    audio->PlaySFX(collisionSound.get(), volume, 1);
  lastCollisionTime = now;
}

}  // namespace velbrook::hoistling
