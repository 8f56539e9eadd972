/*
 * Makes the mouse cheer when it swings fast on the hook. Each update checks the mouse's state, the
 * time since the last cheer and the speed, and only when all three pass does it play the voice and
 * the animation.
 */
#include "game/objects/MouseScreamer.h"

#include "engine/anim/Animator.h"
#include "engine/core/loop/Clock.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/reflection/Reflection.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/audio/AudioManager.h"
#include "game/audio/LocalizedSoundBase.h"
#include "game/objects/CraneMovableMouse.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

void MouseScreamer::Describe(TypeDescriber<MouseScreamer>& d) {
  d.Base<Behaviour>()
      .Field("minScreamInterval", &MouseScreamer::minScreamInterval)
      .Field("sqrVelocityThreshold", &MouseScreamer::sqrVelocityThreshold)
      .Field("speak_Woohoo", &MouseScreamer::speak_Woohoo)
      .Field("lastScream", &MouseScreamer::lastScream);
}

void MouseScreamer::OnUpdate() {
  // Both lookups repeat each update until they succeed.
  if (!mouse_) mouse_ = gameObject().GetComponentInParent<CraneMovableMouse>(true);
  if (!rigidbody_) rigidbody_ = gameObject().GetComponentInParent<Rigidbody2D>(true);
  if (!mouse_ || !rigidbody_ || mouse_->currentMouseState != MouseState::OnHook) return;
  float now = Time::time();
  if (now - lastScream <= minScreamInterval) return;
  Vector2 v = rigidbody_->velocity();
  // Compares squared speed, which saves a square root: a threshold of 25 needs a speed above 5.
  if (glm::dot(v, v) <= sqrVelocityThreshold) return;
  if (AudioManager* audio = AudioManager::Instance()) audio->PlaySpeak(speak_Woohoo.get(), 1, 1);
  if (mouse_->mouseAnimator)
    mouse_->mouseAnimator->Play("Mouse_Woohoo", mouse_->mouseTalkLayerIndex);
  // Set even when there was no audio manager, so the animation keeps the same interval.
  lastScream = now;
}

}  // namespace velbrook::hoistling
