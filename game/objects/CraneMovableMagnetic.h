#pragma once

#include <memory>

#include "game/objects/CraneMovableObject.h"

namespace velbrook::hoistling {

class SFXSoundList;

// An object the crane's magnet pulls; it clanks on contact, as loud as it is hit.
class CraneMovableMagnetic : public CraneMovableObject {
 public:
  // Locks in place at the goal's angle instead of snapping to a quarter turn.
  bool dontUseInbetweenRotations = false;
  float minForce = 1;
  float maxForce = 5;
  std::shared_ptr<SFXSoundList> collisionSound;
  std::shared_ptr<SFXSoundList> lockInPlaceSound;
  float lastCollisionTime = 0;

  void LockInPlace(engine::Vector3 position, float zRotOffset) override;

  void OnContactEnter(const engine::Contact2D& contact) override;

  static void Describe(engine::TypeDescriber<CraneMovableMagnetic>& d);
};

}  // namespace velbrook::hoistling
