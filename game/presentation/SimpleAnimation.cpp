/*
 * Drives one transform from OnUpdate, either turning it a little each frame or placing it on a
 * sine and cosine path around a captured position. StartAnimating captures that position and sets
 * the delay. OnUpdate then counts the delay down, checks visibility and leaves the movement to
 * Animate.
 */
#include "game/presentation/SimpleAnimation.h"

#include <cmath>

#include "engine/core/Random.h"
#include "engine/core/loop/Clock.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/reflection/Reflection.h"
#include "engine/render/Renderer.h"
#include "engine/ui/RectTransform.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

void SimpleAnimation::Describe(TypeDescriber<SimpleAnimation>& d) {
  d.Base<Behaviour>()
      .Field("useLocalSpace", &SimpleAnimation::useLocalSpace)
      .Field("startActive", &SimpleAnimation::startActive)
      .Field("startDelay", &SimpleAnimation::startDelay)
      .Field("randomStartDelay", &SimpleAnimation::randomStartDelay)
      .Field("randomSpeed", &SimpleAnimation::randomSpeed)
      .Field("keepAnimatingThreshold", &SimpleAnimation::keepAnimatingThreshold)
      .Field("animationType", &SimpleAnimation::animationType)
      .Field("axis", &SimpleAnimation::axis)
      .Field("speed", &SimpleAnimation::speed)
      .Field("amount", &SimpleAnimation::amount)
      .Field("axis2", &SimpleAnimation::axis2)
      .Field("speed2", &SimpleAnimation::speed2)
      .Field("amount2", &SimpleAnimation::amount2)
      .Method("StartAnimating", &SimpleAnimation::StartAnimating)
      .Method("StopAnimating", &SimpleAnimation::StopAnimating);
}

void SimpleAnimation::OnStart() {
  if (startActive) StartAnimating();
}

void SimpleAnimation::StartAnimating() {
  // Read in the same space that Animate later writes.
  startPosition_ = useLocalSpace ? transform().localPosition() : transform().position();
  rend_ = gameObject().GetComponent<Renderer>();
  isUI_ = gameObject().GetComponent<RectTransform>() != nullptr;
  // A speed of 1 becomes a value between 0.5 and 2.
  if (randomSpeed) speed = Random::Range(0.5f * speed, 2 * speed);
  if (randomStartDelay) startDelay = Random::Range(0.0f, startDelay);
  countDown_ = startDelay;
  outOfViewTime_ = 0;
  isStarted_ = true;
  active_ = true;
}

void SimpleAnimation::StopAnimating() {
  active_ = false;
}

bool SimpleAnimation::OutOfViewTooLong() {
  // Interface elements and objects without a renderer count as in view, so they do not rest.
  if (isUI_ || !rend_) return false;
  if (rend_->isVisible()) {
    // Being seen again clears the count, and the animation resumes in that same frame.
    outOfViewTime_ = 0;
    return false;
  }
  outOfViewTime_ += Time::deltaTime();
  return outOfViewTime_ >= keepAnimatingThreshold;
}

void SimpleAnimation::OnUpdate() {
  if (!isStarted_ || !active_) return;
  float dt = Time::deltaTime();
  if (countDown_ > 0) {
    countDown_ -= dt;
    // The frame that uses up the delay does not animate; movement begins on the next one.
    return;
  }
  if (OutOfViewTooLong()) return;
  Animate(dt);
}

void SimpleAnimation::Animate(float dt) {
  if (animationType == AnimType::Rotate) {
    transform().Rotate(axis * (speed * dt), !useLocalSpace);
    return;
  }
  time_ += dt;
  // Computed from the start position, not added to the current one, so errors do not build up. The
  // sine term starts at 0 but the cosine term at 1, so a non-zero `amount2` shifts the object
  // along `axis2` from the first frame.
  Vector3 p = startPosition_ + axis * (amount * std::sin(time_ * speed)) +
              axis2 * (amount2 * std::cos(time_ * speed2));
  if (useLocalSpace) {
    transform().SetLocalPosition(p);
    return;
  }
  transform().SetPosition(p);
}

}  // namespace velbrook::hoistling
