/*
 * Covers how a singleton component is found, remembered, guarded against a second copy and
 * forgotten. Instance searches the scene when nothing is registered, while Exists reports just
 * what is already known. Running a frame lets components register and lets destroyed objects go,
 * so the tests choose with care where they do it.
 */
#include <gtest/gtest.h>

#include "game/core/Singleton.h"
#include "tests/support/GameTestWorld.h"

namespace velbrook::test {
namespace {

using hoistling::Singleton;

class Manager : public Singleton<Manager> {};

TEST(Singleton, InstanceFindsAnActiveOneBeforeItsFirstFrame) {
  GameTestWorld w;
  EXPECT_EQ(Manager::Instance(), nullptr);
  EXPECT_FALSE(Manager::Exists());
  Manager& m = w.CreateWith<Manager>("M");
  EXPECT_FALSE(Manager::Exists()) << "Exists never searches";
  EXPECT_EQ(Manager::Instance(), &m);
  EXPECT_TRUE(Manager::Exists()) << "the find is remembered";
}

TEST(Singleton, ASecondInstanceIsDestroyedWithTheWarningAndTheFirstStays) {
  GameTestWorld w;
  Manager& first = w.CreateWith<Manager>("First");
  w.RunFrames(1);
  // The Ref turns false once the object is gone, where a plain reference would dangle.
  Ref<GameObject> second = &w.Create("Second");
  second->AddComponent<Manager>();
  w.RunFrames(1);
  EXPECT_TRUE(
      w.Logged("There was already another instans, so this: Second, in scene: TestScene "
               "is destroyed, this might lead to some unexpected behavior"));
  EXPECT_FALSE(second) << "the whole object is destroyed";
  EXPECT_EQ(Manager::Instance(), &first);
}

TEST(Singleton, ASecondRegistrationOfTheSameObjectSucceeds) {
  GameTestWorld w;
  Manager& m = w.CreateWith<Manager>("M");
  w.RunFrames(1);
  // The first frame has already registered it, so this call must recognise itself and not act as a
  // duplicate.
  EXPECT_TRUE(m.InitSingleton());
}

TEST(Singleton, AfterItsObjectIsDestroyedTheNextInstanceSearchesAgain) {
  GameTestWorld w;
  Manager& a = w.CreateWith<Manager>("A");
  w.RunFrames(1);
  Destroy(&a.gameObject());
  w.RunFrames(1);
  EXPECT_FALSE(Manager::Exists());
  Manager& b = w.CreateWith<Manager>("B");
  // No frame has run since B was made, so the search has to find it.
  EXPECT_EQ(Manager::Instance(), &b);
}

TEST(Singleton, EachEngineKeepsItsOwnInstance) {
  GameTestWorld first;
  Manager& a = first.CreateWith<Manager>("A");
  first.RunFrames(1);
  GameTestWorld second;
  EXPECT_FALSE(Manager::Exists()) << "the other engine's instance is not this one's";
  Manager& b = second.CreateWith<Manager>("B");
  second.RunFrames(1);
  EXPECT_EQ(Manager::Instance(), &b);
  first.engine().MakeCurrent();
  EXPECT_EQ(Manager::Instance(), &a);
  // Locals are destroyed in reverse order, so the second world goes first and its engine is made
  // current again for that.
  second.engine().MakeCurrent();
}

}  // namespace
}  // namespace velbrook::test
