#include <gtest/gtest.h>

#include "engine/core/ChangeStamp.h"
#include "engine/core/reflection/Reflection.h"
#include "tests/support/TestWorld.h"

namespace velbrook::test {
namespace {

class Part : public Behaviour {};

// A cache sees each change once, a copy looks unchanged until it changes itself, and a cache of
// two stamps needs only the latest of them.
TEST(ChangeStamp, ACacheSeesEveryChangeOnceAndCopiesKeepTheirOriginalsValue) {
  ChangeStamp a, b;
  EXPECT_NE(a.value(), b.value()) << "two new stamps are different changes";
  StampSeen seen;
  EXPECT_TRUE(seen.Look(a)) << "a fresh cache has seen nothing";
  EXPECT_FALSE(seen.Look(a));
  ChangeStamp copy = a;
  EXPECT_TRUE(seen.Saw(copy));
  copy.Mark();
  EXPECT_FALSE(seen.Saw(copy));
  EXPECT_TRUE(seen.Saw(a)) << "marking a copy leaves the original alone";

  StampSeen both;
  both.Look(ChangeStamp::Latest(a, b));
  for (ChangeStamp* changed : {&a, &b}) {
    changed->Mark();
    EXPECT_TRUE(both.Look(ChangeStamp::Latest(a, b)));
    EXPECT_FALSE(both.Look(ChangeStamp::Latest(b, a)));
  }
  seen.Forget();
  EXPECT_TRUE(seen.Look(a));
}

// The stamp moves when the component list changes, and only then: caches of an object's
// components rely on it to notice additions and freed components.
TEST(ChangeStamp, ComponentsStampMovesWhenComponentsJoinOrLeaveTheList) {
  TestWorld w;
  GameObject& g = w.Create("Thing");
  StampSeen seen;
  seen.Take(g.componentsStamp());
  auto& part = g.AddComponent<Part>();
  EXPECT_TRUE(seen.Look(g.componentsStamp()));
  part.SetEnabled(false);
  g.SetActive(false);
  g.SetActive(true);
  w.RunFrames(1);
  EXPECT_TRUE(seen.Saw(g.componentsStamp()));
  Destroy(&part);
  w.RunFrames(1);
  EXPECT_EQ(g.GetComponent<Part>(), nullptr);
  EXPECT_FALSE(seen.Saw(g.componentsStamp()));
}

// The behaviours stamp moves with any object's component list and with any behaviour's
// liveness, so a cache of several objects' behaviours can skip looking at each of them while it
// stands still.
TEST(ChangeStamp, BehavioursStampMovesWithAnyListOrLiveness) {
  TestWorld w;
  GameObject& g = w.Create("Thing");
  GameObject& other = w.Create("Other");
  auto& part = g.AddComponent<Part>();
  w.RunFrames(1);
  StampSeen seen;
  seen.Take(GameObject::behavioursStamp());
  w.RunFrames(2);
  EXPECT_TRUE(seen.Saw(GameObject::behavioursStamp())) << "nothing changed";
  auto moved = [&seen] { return seen.Look(GameObject::behavioursStamp()); };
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
