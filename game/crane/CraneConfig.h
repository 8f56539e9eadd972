#pragma once

#include "engine/core/Math.h"
#include "engine/core/files/Asset.h"

namespace velbrook::hoistling {

// One crane look, chosen per scene: content/assets/crane/NAME.json.
class CraneConfig : public engine::DataAsset {
 public:
  // Control area of the target point, in the local space of the point controller's transform.
  engine::Rect area{2, 2, 3.5f, 4.5f};
  float ropeLength = 2;
  // Index of the hook look to show; -1 hides hook and rope.
  int hookLook = 0;

  static void Describe(engine::TypeDescriber<CraneConfig>& d);
};

}  // namespace velbrook::hoistling
