#pragma once

#include <string>
#include <vector>

#include "engine/core/object/Ref.h"
#include "game/progress/ProgressTrigger.h"

namespace velbrook::hoistling {

class ContactVisualizer;
class CraneMovableObject;

// A spot for a long load (a rain gutter): it snaps only once every edge point lies inside the
// load's collider, that is when the load covers the whole spot.
class CrateContactPrecise : public ProgressTrigger {
 public:
  std::vector<engine::Ref<engine::Transform>> edgePoints;
  std::string targetTag = "PuzzleRainGutter";
  engine::Ref<ContactVisualizer> contactVisualizer;
  bool isCovered = false;

  void OnTriggerStay(engine::Collider2D& other) override;
  void ConnectWithObject(CraneMovableObject* obj);

  static void Describe(engine::TypeDescriber<CrateContactPrecise>& d);

 private:
  bool Covers(const engine::Collider2D& other) const;
};

}  // namespace velbrook::hoistling
