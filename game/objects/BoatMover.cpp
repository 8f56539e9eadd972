/*
 * Drives a boat by fading its body's velocity up to sailing speed or down to rest. Collision
 * records a stopper, links it back to the boat and halts; the stopper later reports through
 * CollisionRemoved, and the boat sails again once the list is empty. OnStart only prepares the
 * body, so the boat stays put until StartBoat is called.
 */
#include "game/objects/BoatMover.h"

#include <algorithm>

#include "engine/anim/Tweens.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/reflection/Reflection.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/objects/BoatStopper.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

namespace {
constexpr float kStartSeconds = 1.5f;
constexpr float kStopSeconds = 0.7f;
}  // namespace

void BoatMover::Describe(TypeDescriber<BoatMover>& d) {
  d.Base<Behaviour>()
      .Field("moveDirection", &BoatMover::moveDirection)
      .Field("moveSpeed", &BoatMover::moveSpeed)
      .Method("StartBoat", &BoatMover::StartBoat)
      .Method("StopBoat", &BoatMover::StopBoat);
}

void BoatMover::OnStart() {
  body_ = GetComponent<Rigidbody2D>();
  // A kinematic body is not pushed by forces or collisions, so the velocity set by the fade is
  // what moves the boat.
  if (body_) body_->SetBodyType(RigidbodyType2D::Kinematic);
}

void BoatMover::FadeVelocity(Vector2 target, float duration) {
  movementTween.Kill();
  if (!body_) return;
  // The callbacks hold their own reference to the body instead of `this`, and test it on each use
  // in case the body is gone.
  Ref<Rigidbody2D> body = body_;
  movementTween = Tweens::To([body] { return body ? body->velocity() : Vector2(0, 0); },
                             [body](Vector2 v) {
                               if (body) body->SetVelocity(v);
                             },
                             target, duration)
                      .SetEase(Ease::InOutSine)
                      .SetLink(this);
}

void BoatMover::StartBoat() {
  // The direction is not normalised, so its length counts too: (2, 0) at speed 1 sails at 2.
  FadeVelocity(moveDirection * moveSpeed, kStartSeconds);
}

void BoatMover::StopBoat(bool instant) {
  FadeVelocity({0, 0}, instant ? 0 : kStopSeconds);
}

bool BoatMover::Holds(const BoatStopper* bS) const {
  return std::any_of(boatStoppers.begin(), boatStoppers.end(),
                     [bS](const Ref<BoatStopper>& s) { return s.get() == bS; });
}

void BoatMover::Collision(BoatStopper* bS) {
  // A stopper that is already listed is ignored, so it is held once and a single report frees its
  // place.
  if (!bS || Holds(bS)) return;
  boatStoppers.emplace_back(bS);
  bS->Setup(this);
  StopBoat(false);
}

// A destroyed stopper's slot reads empty, so it is dropped with the one that reported.
void BoatMover::CollisionRemoved(BoatStopper* bS) {
  std::erase_if(boatStoppers, [bS](const Ref<BoatStopper>& s) { return !s || s.get() == bS; });
  // With two stoppers in the way, removing the first leaves one in the list and the boat waits;
  // removing the second starts it.
  if (boatStoppers.empty()) StartBoat();
}

}  // namespace velbrook::hoistling
