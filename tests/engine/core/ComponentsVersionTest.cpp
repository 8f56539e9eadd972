#include <gtest/gtest.h>

#include "engine/core/Reflection.h"
#include "tests/support/TestWorld.h"

namespace velbrook::test {
namespace {

class Part : public Behaviour {};

// The version moves when the component list changes, and only then: caches of an object's
// components rely on it to notice additions and freed components.
TEST(ComponentsVersion, ChangesWhenComponentsJoinOrLeaveTheList) {
  TestWorld w;
  GameObject& g = w.Create("Thing");
  uint32_t start = g.componentsVersion();
  auto& part = g.AddComponent<Part>();
  uint32_t added = g.componentsVersion();
  EXPECT_NE(added, start);
  part.SetEnabled(false);
  g.SetActive(false);
  g.SetActive(true);
  w.RunFrames(1);
  EXPECT_EQ(g.componentsVersion(), added);
  Destroy(&part);
  w.RunFrames(1);
  EXPECT_EQ(g.GetComponent<Part>(), nullptr);
  EXPECT_NE(g.componentsVersion(), added);
}

// The epoch moves with any object's version, so a cache built from several objects' lists can
// skip looking at each of them while it stands still.
TEST(ComponentsVersion, EpochMovesWithAnyObjectsList) {
  TestWorld w;
  GameObject& g = w.Create("Thing");
  GameObject& other = w.Create("Other");
  auto& part = g.AddComponent<Part>();
  w.RunFrames(1);
  uint64_t settled = GameObject::componentsEpoch();
  part.SetEnabled(false);
  other.SetActive(false);
  other.SetActive(true);
  w.RunFrames(1);
  EXPECT_EQ(GameObject::componentsEpoch(), settled);
  other.AddComponent<Part>();
  uint64_t added = GameObject::componentsEpoch();
  EXPECT_NE(added, settled);
  Destroy(&part);
  w.RunFrames(1);
  EXPECT_NE(GameObject::componentsEpoch(), added);
}

}  // namespace
}  // namespace velbrook::test
