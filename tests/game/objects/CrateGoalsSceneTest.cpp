/*
 * Scene tests that run crate puzzle triggers inside simulated physics: snapping contacts, a timed
 * goal area, a collector, a leave trigger and a kill trigger. Each test makes its own
 * GameTestWorld first, puts the component under test on a trigger area, brings in a prefab, lets
 * time pass with RunFor and then reads flags such as TriggerDone, isCovered or a listener's count.
 * SetIsAvailable(false) on the movable part stands for a load that hangs on the hook. Positions
 * and waits are chosen so that one condition at a time decides the result.
 */
#include <gtest/gtest.h>

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/objects/ContactController.h"
#include "game/objects/CraneMovableObject.h"
#include "game/objects/CrateArea.h"
#include "game/objects/CrateContact.h"
#include "game/objects/CrateContactPrecise.h"
#include "game/objects/CrateRemove.h"
#include "game/objects/KillTrigger.h"
#include "game/objects/MagneticTrigger.h"
#include "tests/game/objects/MouseRig.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

namespace {

using test::GameTestWorld;
using testing::SpawnPrefab;

// The trigger collider is in place before the reference is returned, so a component that the
// caller adds afterwards finds it on its object.
GameObject& Area(GameTestWorld& w, const char* name, Vector3 at, Vector2 size = {1, 1}) {
  GameObject& area = w.Create(name);
  area.transform().SetPosition(at);
  auto& box = area.AddComponent<BoxCollider2D>();
  box.SetSize(size);
  box.SetIsTrigger(true);
  return area;
}

// The wooden crate prefab as a goal crate, hanging where it is put.
struct Crate {
  // The world parameter is unused by the body; it makes callers have a world before the prefab is
  // spawned.
  Crate(GameTestWorld&, Vector3 at) : object(SpawnPrefab("crate_wood", at)) {
    object.SetTag("PuzzleCrate");
    body = object.GetComponent<Rigidbody2D>();
    movable = object.GetComponent<CraneMovableObject>();
    // These tests have no ground, so with gravity on the crate would drop out of the area during
    // RunFor.
    body->SetGravityScale(0);
  }
  // Teleports the crate, with no path in between, and stops it so that it does not drift on from
  // the new place.
  void MoveTo(Vector3 at) {
    object.transform().SetPosition(at);
    body->SetVelocity({0, 0});
  }
  GameObject& object;
  Rigidbody2D* body;
  CraneMovableObject* movable;
};

// Two 1 x 1 areas 0.8 apart: A spans x -0.5 to 0.5 and B spans 0.3 to 1.3, so a crate can touch
// both at once. They share one controller, and a crate is expected to cover one of them at most.
struct TwoContacts {
  explicit TwoContacts(GameTestWorld& w) {
    GameObject& controllerObject = w.Create("Contacts");
    controller = &controllerObject.AddComponent<ContactController>();
    a = &Area(w, "A", {0, 0, 0}).AddComponent<CrateContact>();
    b = &Area(w, "B", {0.8f, 0, 0}).AddComponent<CrateContact>();
    for (CrateContact* c : {a, b}) {
      c->maxVelocity = 1;
      c->contactController = controller;
    }
  }
  ContactController* controller;
  CrateContact* a;
  CrateContact* b;
};

TEST(CrateGoalsSceneTest, ACrateOverTwoContactsSnapsToTheNearer) {
  GameTestWorld w;
  TwoContacts contacts(w);
  // The crate is 0.35 from B and 0.45 from A along x, with the same 0.1 offset in y, so B is
  // nearer and the crate's x must end at 0.8.
  Crate crate(w, {0.45f, 0.1f, 0});
  w.RunFor(0.2);
  EXPECT_TRUE(contacts.b->isCovered);
  EXPECT_FALSE(contacts.a->isCovered);
  EXPECT_TRUE(contacts.b->TriggerDone);
  EXPECT_NEAR(crate.object.transform().position().x, 0.8f, 1e-4f);
}

// A contact the crate has left must not keep its old distance and win the choice for ever.
TEST(CrateGoalsSceneTest, AContactTheCrateLeftDoesNotKeepItsDistance) {
  GameTestWorld w;
  TwoContacts contacts(w);
  Crate crate(w, {0.05f, 0, 0});
  // On the hook the crate touches A at a distance of 0.05 but may not snap to it.
  crate.movable->SetIsAvailable(false);
  w.RunFor(0.2);
  EXPECT_FALSE(contacts.a->isCovered);
  // Now 0.2 from B and 1.0 from A. If A still held its old 0.05, it would beat B's 0.2.
  crate.MoveTo({1.0f, 0, 0});
  // The crate stays on the hook for this run, so the contacts can notice the move before snapping
  // is allowed again.
  w.RunFor(0.1);
  crate.movable->SetIsAvailable(true);
  w.RunFor(0.2);
  EXPECT_TRUE(contacts.b->isCovered);
  EXPECT_FALSE(contacts.a->isCovered);
}

TEST(CrateGoalsSceneTest, ACrateMovingAtExactlyMaxVelocityDoesNotSnap) {
  GameTestWorld w;
  TwoContacts contacts(w);
  Crate crate(w, {-0.4f, 0, 0});
  w.RunFrames(1);
  // Speed 1 equals maxVelocity, which pins the limit as exclusive. In 0.3 s the crate goes from x
  // = -0.4 to about -0.1, so it is over A all the while and its speed alone holds it back.
  crate.body->SetVelocity({1, 0});
  w.RunFor(0.3);
  EXPECT_FALSE(contacts.a->isCovered);
  EXPECT_FALSE(contacts.b->isCovered);
}

TEST(CrateGoalsSceneTest, AnAreaWaitsAFullStayTimeAfterTheCrateWasOnTheHook) {
  GameTestWorld w;
  auto& area = Area(w, "Goal", {0, 0, 0}, {2, 2}).AddComponent<CrateArea>();
  area.stayTime = 1;
  Crate crate(w, {0, 0, 0});
  w.RunFor(0.5);
  crate.movable->SetIsAvailable(false);
  // 0.5 s free plus 0.7 s on the hook makes 1.2 s inside, more than stayTime, yet time on the hook
  // must not count.
  w.RunFor(0.7);
  EXPECT_FALSE(area.TriggerDone);
  crate.movable->SetIsAvailable(true);
  // Were the first 0.5 s kept, the wait would now stand at 1.3 s and be done; counted from the
  // release it is only 0.8 s.
  w.RunFor(0.8);
  EXPECT_FALSE(area.TriggerDone) << "the wait did not start again";
  // 0.8 + 0.3 = 1.1 s since the release, just past stayTime.
  w.RunFor(0.3);
  EXPECT_TRUE(area.TriggerDone);
  EXPECT_FALSE(crate.movable->IsAvailable()) << "a crate in a done area stays there";
}

TEST(CrateGoalsSceneTest, AMagneticTriggerCollectsEveryCrateButCompletesOnce) {
  GameTestWorld w;
  auto& trigger = Area(w, "Collector", {0, 0, 0}, {2, 2}).AddComponent<MagneticTrigger>();
  // One less than the number of crates sent in, so the third shows that collecting goes on past
  // the amount while OnTriggered stays at one call.
  trigger.amount = 2;
  int fired = 0;
  trigger.OnTriggered.AddListener([&] { ++fired; });
  for (int i = 0; i < 3; ++i) {
    // The struct only refers to the crate, which stays in the world after each pass. It has been
    // switched off by then, so the next one can spawn at the same place.
    Crate crate(w, {0, 0, 0});
    w.RunFor(0.1);
    EXPECT_FALSE(crate.object.activeSelf());
  }
  EXPECT_EQ(trigger.triggered, 3);
  EXPECT_EQ(fired, 1);
}

// A gutter spot 2 wide: its edge points sit 0.9 either side of its middle, on a 2.4 gutter.
struct GutterSpot {
  explicit GutterSpot(GameTestWorld& w) {
    GameObject& spot = Area(w, "GutterSpot", {0, 0, 0}, {2.6f, 0.6f});
    contact = &spot.AddComponent<CrateContactPrecise>();
    for (float x : {-0.9f, 0.9f}) {
      GameObject& edge = w.Create("Edge");
      edge.transform().SetParent(&spot.transform());
      // The edge points are children of the spot, so they keep their offsets from its middle if
      // the spot is moved.
      edge.transform().SetLocalPosition({x, 0, 0});
      contact->edgePoints.push_back(&edge.transform());
    }
  }
  CrateContactPrecise* contact;
};

// x and available are the inputs; snaps is the expected result for both isCovered and TriggerDone.
struct GutterCase {
  const char* name;
  float x;
  bool available;
  bool snaps;
};

class PreciseContactCovers : public ::testing::TestWithParam<GutterCase> {};

// The gutter snaps only when it covers both edge points and is not on the hook.
TEST_P(PreciseContactCovers, SnapsOnlyAFreeGutterOverEveryEdgePoint) {
  const GutterCase& c = GetParam();
  GameTestWorld w;
  GutterSpot spot(w);
  GameObject& gutter = SpawnPrefab("crate_raingutter", {c.x, 0.05f, 0});
  gutter.SetTag("PuzzleRainGutter");
  gutter.GetComponent<Rigidbody2D>()->SetGravityScale(0);
  auto* movable = gutter.GetComponent<CraneMovableObject>();
  movable->SetIsAvailable(c.available);
  w.RunFor(0.2);
  EXPECT_EQ(spot.contact->isCovered, c.snaps);
  EXPECT_EQ(spot.contact->TriggerDone, c.snaps);
  if (c.snaps) {
    EXPECT_NEAR(gutter.transform().position().x, 0, 1e-4f);
    EXPECT_FALSE(movable->IsAvailable()) << "a snapped gutter stays in place";
  }
}

// The gutter reaches 1.2 either side of its middle. At x = 0.1 it spans -1.1 to 1.3 and covers
// both points at -0.9 and 0.9; at 0.5 it spans -0.7 to 1.7 and misses the left one. The last case
// is centred, so only the hook stops it.
INSTANTIATE_TEST_SUITE_P(Gutter, PreciseContactCovers,
                         ::testing::Values(GutterCase{"Centred", 0.1f, true, true},
                                           GutterCase{"OneEdgeUncovered", 0.5f, true, false},
                                           GutterCase{"OnTheHook", 0, false, false}),
                         [](const ::testing::TestParamInfo<GutterCase>& info) {
                           // The name becomes part of the test's name, so it must be unique in the
                           // suite and made of letters, digits or underscores.
                           return std::string(info.param.name);
                         });

// A crate tagged otherwise covering the spot does not fill it.
TEST(CrateGoalsSceneTest, APreciseContactIgnoresLoadsWithoutItsTag) {
  GameTestWorld w;
  GutterSpot spot(w);
  GameObject& gutter = SpawnPrefab("crate_raingutter", {0, 0.05f, 0});
  // At x = 0 both edge points are covered, so the tag is what keeps the contact empty.
  gutter.SetTag("PuzzleCrate");
  gutter.GetComponent<Rigidbody2D>()->SetGravityScale(0);
  w.RunFor(0.2);
  EXPECT_FALSE(spot.contact->isCovered);
}

struct RemoveCase {
  const char* name;
  bool connectedWhenMovedOut;
  bool onTheHook;
  bool fires;
};

class CrateRemoveLeaving : public ::testing::TestWithParam<RemoveCase> {};

// A crate leaving completes the step; with the flag set only a crate carried out counts.
TEST_P(CrateRemoveLeaving, FiresByHowTheCrateLeft) {
  const RemoveCase& c = GetParam();
  GameTestWorld w;
  auto& remove = Area(w, "Shelf", {0, 0, 0}, {2, 2}).AddComponent<CrateRemove>();
  remove.connectedWhenMovedOut = c.connectedWhenMovedOut;
  int fired = 0;
  remove.OnTriggered.AddListener([&] { ++fired; });
  Crate crate(w, {0, 0, 0});
  // Gives the area time to register the crate as inside, without which there would be no leaving
  // to see.
  w.RunFor(0.1);
  EXPECT_EQ(fired, 0) << "fired while the crate was still inside";
  crate.movable->SetIsAvailable(!c.onTheHook);
  crate.MoveTo({5, 0, 0});
  w.RunFor(0.1);
  // Back in and out a second time: two leavings must still give one OnTriggered call.
  crate.MoveTo({0, 0, 0});
  w.RunFor(0.1);
  crate.MoveTo({5, 0, 0});
  w.RunFor(0.1);
  EXPECT_EQ(fired, c.fires ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Remove, CrateRemoveLeaving,
                         ::testing::Values(RemoveCase{"AnyLeaving", false, false, true},
                                           RemoveCase{"CarriedOut", true, true, true},
                                           RemoveCase{"PushedOut", true, false, false}),
                         [](const ::testing::TestParamInfo<RemoveCase>& info) {
                           return std::string(info.param.name);
                         });

// An untagged box leaving is not a crate taken away.
TEST(CrateGoalsSceneTest, ACrateRemoveIgnoresUntaggedBoxes) {
  GameTestWorld w;
  auto& remove = Area(w, "Shelf", {0, 0, 0}, {2, 2}).AddComponent<CrateRemove>();
  Crate box(w, {0, 0, 0});
  // Retagged before the first step, so the area does not meet the box under the crate tag during
  // the run.
  box.object.SetTag("Untagged");
  w.RunFor(0.1);
  box.MoveTo({5, 0, 0});
  w.RunFor(0.1);
  EXPECT_FALSE(remove.TriggerDone);
}

struct KillCase {
  const char* name;
  KillType type;
};

class KillTriggerKinds : public ::testing::TestWithParam<KillCase> {};

TEST_P(KillTriggerKinds, ATaggedCrateFallingInIsTakenAwayAndOthersStay) {
  GameTestWorld w;
  auto& kill = Area(w, "Pit", {0, -3, 0}, {4, 1}).AddComponent<KillTrigger>();
  kill.killType = GetParam().type;
  kill.triggerTag = "PuzzleCrate";
  Crate crate(w, {-1, 0, 0});
  Crate other(w, {1, 0, 0});
  other.object.SetTag("Untagged");
  // The Ref tests false once its object is destroyed, whereas crate.object would dangle, so the
  // checks on this crate go through the Ref.
  Ref<GameObject> crateRef = &crate.object;
  // Crate switches gravity off, and here both must fall. The pit spans x -2 to 2, under both of
  // them, so only the tag tells them apart.
  for (Crate* c : {&crate, &other}) c->body->SetGravityScale(1);
  w.RunFor(1.5);
  if (GetParam().type == KillType::Destroy) {
    EXPECT_FALSE(crateRef);
  } else {
    ASSERT_TRUE(crateRef);
    EXPECT_FALSE(crateRef->activeSelf());
  }
  EXPECT_TRUE(other.object.activeSelf());
}

INSTANTIATE_TEST_SUITE_P(Kill, KillTriggerKinds,
                         ::testing::Values(KillCase{"Destroy", KillType::Destroy},
                                           KillCase{"Disable", KillType::Disable}),
                         [](const ::testing::TestParamInfo<KillCase>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
}  // namespace velbrook::hoistling
