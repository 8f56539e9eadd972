#pragma once

#include <array>
#include <cstdint>

#include <box2d/b2_world_callbacks.h>

namespace velbrook::engine {

// Lets two shapes touch only when the project's collision matrix lets their colliders' layers
// collide. Box2D's own 16 category bits are not used, so all 32 layers work.
class LayerContactFilter : public b2ContactFilter {
 public:
  LayerContactFilter() { masks_.fill(0xFFFFFFFFu); }
  bool ShouldCollide(b2Fixture* fixtureA, b2Fixture* fixtureB) override;
  void SetMasks(const std::array<uint32_t, 32>& masks) { masks_ = masks; }
  const std::array<uint32_t, 32>& masks() const { return masks_; }

 private:
  std::array<uint32_t, 32> masks_;
};

}  // namespace velbrook::engine
