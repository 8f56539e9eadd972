/*
 * Drops small tagged bodies through trigger areas round the origin and checks what the areas do in
 * response: raise events, count bodies, move a crate or hand out a marshmallow. There is no floor,
 * so a body enters from above and leaves below unless the trigger intervenes. Tests set the
 * trigger's fields and listeners before time runs, then let a fall of 1.5 s pass. A body can be
 * lifted and dropped again to make a second entry.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/object/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/objects/MarshmallowPickup.h"
#include "game/objects/RepositionTrigger.h"
#include "game/objects/TriggerEvent.h"
#include "game/objects/TriggerEventAmount.h"
#include "game/persistence/GameProgressManager.h"
#include "tests/support/GameTestWorld.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

namespace {

using test::GameTestWorld;

// A 2 by 2 trigger area round the origin.
template <class T>
T& MakeArea(GameTestWorld& w) {
  GameObject& area = w.Create("Area");
  auto& box = area.AddComponent<BoxCollider2D>();
  box.SetSize({2, 2});
  box.SetIsTrigger(true);
  return area.AddComponent<T>();
}

// A small body tagged `tag` falling from above into the area.
Rigidbody2D& Drop(GameTestWorld& w, const std::string& tag, float x = 0, float height = 2) {
  GameObject& g = w.Create("Load");
  g.SetTag(tag);
  g.transform().SetPosition({x, height, 0});
  g.AddComponent<BoxCollider2D>().SetSize({0.3f, 0.3f});
  return g.AddComponent<Rigidbody2D>();
}

// Lifts a load out of the area and lets it fall in again.
void Redrop(GameTestWorld& w, Rigidbody2D& body) {
  // The x is kept so that bodies dropped side by side do not meet, and the speed is cleared
  // because the body has been falling since its last pass.
  body.SetPosition({body.position().x, 3});
  body.SetVelocity({0, 0});
  w.RunFor(1.5);
}

struct Counter {
  // The listener keeps a pointer to this counter, so the counter must not be copied or moved while
  // the event can be raised.
  explicit Counter(Event<>& e) {
    e.AddListener([this] { ++count; });
  }
  int count = 0;
};

TEST(TriggerEventSceneTest, RaisesEnterAndExitForItsTagOnly) {
  GameTestWorld w;
  auto& trigger = MakeArea<TriggerEvent>(w);
  trigger.tag = "Mouse";
  Counter enter(trigger.OnEnter), exit(trigger.OnExit);
  Drop(w, "PuzzleCrate", -0.5f);
  Drop(w, "Mouse", 0.5f);
  w.RunFor(1.5);
  EXPECT_EQ(enter.count, 1);
  EXPECT_EQ(exit.count, 1) << "fell through the area";
}

TEST(TriggerEventSceneTest, OnlyOnceIsNotUsedUpByABodyOutOfTheSimulation) {
  GameTestWorld w;
  auto& trigger = MakeArea<TriggerEvent>(w);
  trigger.tag = "Mouse";
  trigger.onlyTriggerOnce = true;
  Counter enter(trigger.OnEnter);
  // A body taken out of the simulation in the step it came in (a reset elsewhere did it).
  Rigidbody2D& ghost = Drop(w, "Mouse", 8, 0);
  // The ghost lies far outside the area and is entered by a direct call, so the physics cannot add
  // an entry of its own. The call must neither count nor use up the single firing, which the real
  // mouse gets afterwards.
  ghost.SetSimulated(false);
  trigger.OnTriggerEnter(*ghost.GetComponent<BoxCollider2D>());
  ASSERT_EQ(enter.count, 0);
  Rigidbody2D& mouse = Drop(w, "Mouse", 0.5f);
  w.RunFor(1.5);
  EXPECT_EQ(enter.count, 1);
  Redrop(w, mouse);
  EXPECT_EQ(enter.count, 1) << "only once";
}

TEST(TriggerEventSceneTest, ACooldownSkipsEntriesWithinItWithoutUsingUpTheTrigger) {
  GameTestWorld w;
  auto& trigger = MakeArea<TriggerEvent>(w);
  trigger.tag = "Mouse";
  trigger.cooldown = 10;
  trigger.onlyTriggerOnce = false;
  Counter enter(trigger.OnEnter);
  Rigidbody2D& mouse = Drop(w, "Mouse");
  w.RunFor(1.5);
  Redrop(w, mouse);
  EXPECT_EQ(enter.count, 1);
  // The redrops are 1.5 + 8 = 9.5 s apart, less than the cooldown of 10, while the first entry
  // lies more than 11 s before the last. The last one therefore counts only if the skipped entry
  // did not restart the wait.
  w.RunFor(8);
  Redrop(w, mouse);
  EXPECT_EQ(enter.count, 2);
}

TEST(TriggerEventAmountSceneTest, FiresOnceWhenEnoughDifferentBodiesHaveEntered) {
  GameTestWorld w;
  auto& trigger = MakeArea<TriggerEventAmount>(w);
  trigger.triggerTag = "PuzzleCrate";
  trigger.triggerAmount = 2;
  Counter enter(trigger.OnEnter);
  Rigidbody2D& first = Drop(w, "PuzzleCrate", -0.5f);
  w.RunFor(1.5);
  // Entries are kept per body, so this second pass leaves one object on the list. A different
  // crate makes it two, raises the event and switches the area's collider off.
  Redrop(w, first);
  EXPECT_EQ(enter.count, 0) << "the same crate twice counts once";
  EXPECT_EQ(trigger.triggerObjects.size(), 1u);
  Drop(w, "PuzzleCrate", 0.5f);
  w.RunFor(1.5);
  EXPECT_EQ(enter.count, 1);
  EXPECT_FALSE(trigger.GetComponent<BoxCollider2D>()->enabled());
}

TEST(RepositionTriggerSceneTest, PutsACrateAtTheTargetTurnedAsItAndStillSimulated) {
  GameTestWorld w;
  auto& trigger = MakeArea<RepositionTrigger>(w);
  Transform& target = w.Create("Target").transform();
  target.SetPosition({6, 4, 0});
  target.SetEulerAngles({0, 0, 45});
  trigger.targetPoint = &target;
  Rigidbody2D& crate = Drop(w, "PuzzleCrate");
  // The crate falls at x = 0, so passing 5 shows that it was moved. It is still simulated and
  // falls on from the target, hence the wider tolerance for its height.
  ASSERT_TRUE(w.RunUntil([&] { return crate.transform().position().x > 5; }, 90));
  EXPECT_NEAR(crate.transform().position().y, 4, 0.05f);
  EXPECT_NEAR(crate.transform().eulerAngles().z, 45, 0.5f);
  EXPECT_TRUE(crate.simulated());
  EXPECT_TRUE(crate.gameObject().activeSelf());
}

}  // namespace

namespace {

// Who touches the marshmallow, whether through a child's collider, and whether that should pick
// it.
struct PickCase {
  std::string tag;
  bool byChildCollider;
  bool picks;
};

// Index 2 of the marshmallow keys: the level's second marshmallow.
constexpr size_t kSecondOfStaircase = 2;

class MarshmallowPickupSceneTest : public ::testing::TestWithParam<PickCase> {};

// A character's body, or a trigger child of it such as her collar, picks the marshmallow: the
// key is marked picked and the marshmallow goes. A crate falls through it.
TEST_P(MarshmallowPickupSceneTest, IsPickedByACharacterOnly) {
  const PickCase& c = GetParam();
  GameTestWorld w;
  auto& pickup = MakeArea<MarshmallowPickup>(w);
  pickup.marshmallowName = "E05_004_BuildStaircase2";
  Counter picked(pickup.onPicked);
  Rigidbody2D& load = Drop(w, c.tag);
  if (c.byChildCollider) {
    // With the body's own collider off, the collar is what can touch the area, so the pick has to
    // be traced from the child to the tagged parent.
    load.gameObject().GetComponent<BoxCollider2D>()->SetEnabled(false);
    GameObject& collar = w.Create("Collar", &load.gameObject());
    auto& box = collar.AddComponent<BoxCollider2D>();
    box.SetSize({0.3f, 0.3f});
    box.SetIsTrigger(true);
  }
  w.RunFor(1.5);
  EXPECT_EQ(pickup.picked(), c.picks);
  EXPECT_EQ(picked.count, c.picks ? 1 : 0);
  EXPECT_EQ(pickup.gameObject().activeSelf(), !c.picks);
  if (c.picks) {
    EXPECT_TRUE(GameProgressManager::MarshmallowsPicked()[kSecondOfStaircase]);
  }
}

INSTANTIATE_TEST_SUITE_P(Pickers, MarshmallowPickupSceneTest,
                         ::testing::Values(PickCase{"Vuraduzid", false, true},
                                           PickCase{"Mouse", true, true},
                                           PickCase{"PuzzleCrate", false, false}),
                         [](const ::testing::TestParamInfo<PickCase>& info) {
                           // Gives names such as VuraduzidBody and MouseChild; a tag used here
                           // must consist of letters, digits or underscores to make a valid test
                           // name.
                           return info.param.tag + (info.param.byChildCollider ? "Child" : "Body");
                         });

}  // namespace

}  // namespace velbrook::hoistling
