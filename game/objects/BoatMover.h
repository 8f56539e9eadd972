#pragma once

#include <vector>

#include "engine/anim/Tween.h"
#include "engine/core/Math.h"
#include "engine/core/object/Behaviour.h"
#include "engine/core/object/Ref.h"
#include "engine/physics/Rigidbody2D.h"

namespace velbrook::hoistling {

class BoatStopper;

// A kinematic boat that sails along `moveDirection` until an obstacle (a BoatStopper reported
// by its BoatTrigger) is in its way, and sails on once every obstacle is gone.
class BoatMover : public engine::Behaviour {
 public:
  engine::Vector2 moveDirection{1, 0};
  float moveSpeed = 1;
  std::vector<engine::Ref<BoatStopper>> boatStoppers;

  void StartBoat();
  void StopBoat(bool instant);
  void Collision(BoatStopper* bS);
  void CollisionRemoved(BoatStopper* bS);

  void OnStart() override;
  static void Describe(engine::TypeDescriber<BoatMover>& d);

 private:
  // Every change of speed goes through one fade, so a new one replaces the running one.
  void FadeVelocity(engine::Vector2 target, float duration);
  bool Holds(const BoatStopper* bS) const;

  engine::Tween movementTween;
  engine::Ref<engine::Rigidbody2D> body_;
};

}  // namespace velbrook::hoistling
