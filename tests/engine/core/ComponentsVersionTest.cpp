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

// The epoch moves with any object's version and with any behaviour's liveness, so a cache of
// several objects' behaviours can skip looking at each of them while it stands still.
TEST(ComponentsVersion, BehavioursEpochMovesWithAnyListOrLiveness) {
  TestWorld w;
  GameObject& g = w.Create("Thing");
  GameObject& other = w.Create("Other");
  auto& part = g.AddComponent<Part>();
  w.RunFrames(1);
  uint64_t epoch = GameObject::behavioursEpoch();
  w.RunFrames(2);
  EXPECT_EQ(GameObject::behavioursEpoch(), epoch) << "nothing changed";
  auto moved = [&epoch] {
    uint64_t now = GameObject::behavioursEpoch();
    bool changed = now != epoch;
    epoch = now;
    return changed;
  };
  part.SetEnabled(false);
  EXPECT_TRUE(moved()) << "a behaviour disabled";
  part.SetEnabled(true);
  EXPECT_TRUE(moved()) << "a behaviour enabled";
  g.SetActive(false);
  EXPECT_TRUE(moved()) << "its object deactivated";
  g.SetActive(true);
  EXPECT_TRUE(moved()) << "its object activated";
  other.AddComponent<Part>();
  EXPECT_TRUE(moved()) << "a component added";
  Destroy(&part);
  w.RunFrames(1);
  EXPECT_TRUE(moved()) << "a component destroyed";
}

}  // namespace
}  // namespace velbrook::test
