#pragma once

#include "engine/core/object/Ref.h"
#include "game/progress/ProgressTrigger.h"

namespace velbrook::hoistling {

class ContactController;
class ContactVisualizer;
class CraneMovableObject;

// A spot a crate snaps onto: a slow crate whose centre lies inside the spot is locked there at
// the spot's angle, and the spot is done. Of several spots under one crate, the controller
// picks the nearest.
class CrateContact : public ProgressTrigger {
 public:
  bool isCovered = false;
  float maxVelocity = 0;
  engine::Ref<ContactVisualizer> contactVisualizer;
  engine::Ref<ContactController> contactController;

  bool IsClosest() const { return isClosest; }
  void SetIsClosest(bool closest) { isClosest = closest; }
  float DistanceToCrate() const { return distanceToCrate; }

  void OnTriggerStay(engine::Collider2D& other) override;
  void OnTriggerExit(engine::Collider2D& other) override;
  void ConnectWithObject(CraneMovableObject* obj);

  static void Describe(engine::TypeDescriber<CrateContact>& d);

 private:
  bool Over(engine::Collider2D& other) const;
  void Withdraw();

  bool isClosest = false;
  float distanceToCrate = 0;
  float candidateSince_ = -1;
};

}  // namespace velbrook::hoistling
