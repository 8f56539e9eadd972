#pragma once

#include <string>

#include "engine/core/object/Ref.h"
#include "engine/core/object/Transform.h"
#include "game/progress/ProgressTrigger.h"

namespace velbrook::hoistling {

// A goal spot for any character: the first one tagged `triggerTag` that rests in the area
// slowly enough walks (or skates) to `moveTarget`, and the trigger fires.
class CharacterStandTrigger : public ProgressTrigger {
 public:
  engine::Ref<engine::Transform> moveTarget;
  float maxVelocity = 0;
  std::string triggerTag = "Mouse";
  bool isActive = true;

  void OnTriggerStay(engine::Collider2D& other) override;
  static void Describe(engine::TypeDescriber<CharacterStandTrigger>& d);
};

}  // namespace velbrook::hoistling
