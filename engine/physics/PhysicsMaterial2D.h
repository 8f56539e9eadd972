#pragma once

#include "engine/core/files/Asset.h"

namespace velbrook::engine {

// Surface settings shared by colliders: content/assets/PATH.json with
// {"type": "PhysicsMaterial2D", "friction": 0.4, "bounciness": 0}.
class PhysicsMaterial2D : public DataAsset {
 public:
  float friction = 0.4f;
  // 0 keeps no energy in a bounce, 1 keeps all of it.
  float bounciness = 0;

  static void Describe(TypeDescriber<PhysicsMaterial2D>& d);
};

}  // namespace velbrook::engine
