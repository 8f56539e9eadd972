/*
 * Builds a parent, an object and a child with marker components and checks that lookups started
 * from a component search its object's siblings, ancestors and descendants.
 */
#include <gtest/gtest.h>

#include "engine/core/reflection/Reflection.h"
#include "tests/support/TestWorld.h"

namespace velbrook::test {
namespace {

class Marker : public Behaviour {};

// The lookups on a component are those of its object.
TEST(ComponentLookup, AComponentFindsItsSiblingsParentsAndChildren) {
  TestWorld w;
  GameObject& parent = w.Create("Parent");
  auto& up = parent.AddComponent<Marker>();
  GameObject& g = w.Create("Thing", &parent);
  auto& first = g.AddComponent<Marker>();
  auto& second = g.AddComponent<Marker>();
  GameObject& child = w.Create("Child", &g);
  auto& down = child.AddComponent<Marker>();
  Transform& t = g.transform();
  EXPECT_EQ(t.GetComponent<Marker>(), &first);
  EXPECT_EQ(t.GetComponents<Marker>(), (std::vector<Marker*>{&first, &second}));
  // The search upwards begins at the component's own object, so the child's marker wins over those
  // above it.
  EXPECT_EQ(child.transform().GetComponentInParent<Marker>(), &down);
  EXPECT_EQ(parent.transform().GetComponentInChildren<Marker>(), &up);
  first.SetEnabled(false);
  EXPECT_EQ(up.GetComponentInChildren<Marker>(), &up);
  // The type sought may differ from the caller's; the child's own transform is the nearest match.
  EXPECT_EQ(down.GetComponentInParent<Transform>(), &child.transform());
}

}  // namespace
}  // namespace velbrook::test
