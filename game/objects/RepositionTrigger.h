#pragma once

#include <string>

#include "engine/core/object/Behaviour.h"
#include "engine/core/object/Ref.h"
#include "engine/core/object/Transform.h"

namespace velbrook::hoistling {

// Puts what enters it (tagged `triggerTag`) at `targetPoint`, turned as the point is.
class RepositionTrigger : public engine::Behaviour {
 public:
  std::string triggerTag = "PuzzleCrate";
  engine::Ref<engine::Transform> targetPoint;

  void OnTriggerEnter(engine::Collider2D& other) override;
  static void Describe(engine::TypeDescriber<RepositionTrigger>& d);
};

}  // namespace velbrook::hoistling
