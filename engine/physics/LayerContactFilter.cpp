/*
 * Decides whether two fixtures may collide by reading one bit of the layer matrix.
 */
#include "engine/physics/LayerContactFilter.h"

#include <box2d/b2_fixture.h>

#include "engine/physics/Collider2D.h"

namespace velbrook::engine {

bool LayerContactFilter::ShouldCollide(b2Fixture* fixtureA, b2Fixture* fixtureB) {
  auto* a = Collider2D::OfFixture(fixtureA);
  auto* b = Collider2D::OfFixture(fixtureB);
  if (!a || !b) return false;
  // Only A's row is read, so the matrix must be symmetric; `& 31` keeps row and shift in range.
  return (masks_[a->filterLayer() & 31] >> (b->filterLayer() & 31)) & 1u;
}

}  // namespace velbrook::engine
