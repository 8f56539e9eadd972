#pragma once

#include <memory>
#include <vector>

#include "engine/core/object/Behaviour.h"
#include "engine/render/Sprite.h"

namespace velbrook::engine {

template <class T>
class TypeDescriber;

// Marks out where masked renderers show: the sprite's pixels whose alpha is above the cutoff.
// Every enabled mask a camera sees (its object's layer is in the camera's culling mask) acts on
// every renderer that camera draws with a mask interaction: visible-inside renderers show only
// where some mask covers, visible-outside ones only where none does. Masks are not drawn.
class SpriteMask : public Behaviour {
 public:
  std::shared_ptr<Sprite> sprite;
  float alphaCutoff = 0.2f;

  void OnEnable() override;
  void OnDisable() override;

  static const std::vector<SpriteMask*>& all();
  static void Describe(TypeDescriber<SpriteMask>& d);
};

}  // namespace velbrook::engine
