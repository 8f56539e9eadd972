#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "tests/engine/physics/PhysicsTestSupport.h"
#include "tests/support/TestWorld.h"

namespace velbrook::test {
namespace {

struct Lane {
  const char* zone;
  const char* visitor;
  const char* what;
};

class TriggerStaySceneTest : public ::testing::TestWithParam<Lane> {};

// A pair inside a trigger hears enter once, then exactly one stay per physics step, also after
// the body inside has gone to sleep, and whatever the shapes are made of.
TEST_P(TriggerStaySceneTest, StayIsSentOncePerStepOnBothSides) {
  TestWorld world;
  ASSERT_NE(world.LoadFixtureScene("physics/trigger_stay"), nullptr);
  EventCounter& zone = CounterOf(GetParam().zone);
  EventCounter& visitor = CounterOf(GetParam().visitor);
  ASSERT_TRUE(world.RunUntil([&] { return zone.triggerEnter > 0; }, 5));
  ASSERT_EQ(visitor.triggerEnter, 1);
  ASSERT_EQ(zone.triggerStay, 0);
  for (int step = 1; step <= 90; ++step) {
    world.RunFrames(1);
    ASSERT_EQ(zone.triggerStay, step) << "step " << step;
    ASSERT_EQ(visitor.triggerStay, step) << "step " << step;
  }
  EXPECT_EQ(zone.triggerEnter, 1);
  EXPECT_EQ(zone.triggerExit, 0);
  EXPECT_EQ(visitor.triggerExit, 0);
  EXPECT_TRUE(Get<Rigidbody2D>(GetParam().visitor).IsSleeping());
}

INSTANTIATE_TEST_SUITE_P(Shapes, TriggerStaySceneTest,
                         ::testing::Values(Lane{"Zone 0", "Visitor 0", "box in box"},
                                           Lane{"Zone 1", "Visitor 1", "circle in circle"},
                                           Lane{"Zone 2", "Visitor 2", "capsule in box"},
                                           Lane{"Zone 3", "Visitor 3",
                                                "child trigger of a body over a solid"}),
                         [](const auto& info) { return CaseName(info); });

class StayTally : public Behaviour {
 public:
  int* count = nullptr;
  void OnTriggerStay(Collider2D&) override { ++*count; }
};

// Behaviours added to an object while it is inside a trigger hear the next stay; destroyed ones
// hear nothing more.
TEST(TriggerReceiverSceneTest, ReceiversAddedOrRemovedDuringAnOverlapAreHonoured) {
  TestWorld world;
  ASSERT_NE(world.LoadFixtureScene("physics/resting_box"), nullptr);
  world.RunFrames(3);
  GameObject& zone = Object("Zone");
  int early = 0, late = 0;
  zone.AddComponent<StayTally>().count = &early;
  world.RunFrames(1);
  EXPECT_EQ(early, 1);
  DestroyNow(zone.GetComponent<StayTally>());
  world.RunFrames(2);
  EXPECT_EQ(early, 1);
  zone.AddComponent<StayTally>().count = &late;
  world.RunFrames(2);
  EXPECT_EQ(late, 2);
  EXPECT_EQ(early, 1);
}

// Writes its name to a shared log on every trigger stay, so the order of receivers shows.
class StayLog : public Behaviour {
 public:
  std::string name;
  std::vector<std::string>* log = nullptr;
  void OnTriggerStay(Collider2D&) override { log->push_back(name); }
};

StayLog& AddStayLog(GameObject& object, const std::string& name, std::vector<std::string>& log) {
  StayLog& s = object.AddComponent<StayLog>();
  s.name = name;
  s.log = &log;
  return s;
}

// The stay of a child trigger reaches its own object's receivers, then its body's object's,
// as those come and go, are switched off and on, and when the trigger changes body.
TEST(TriggerReceiverSceneTest, ReceiversOfAChildTriggerAndItsBodyFollowEveryChange) {
  TestWorld world;
  ASSERT_NE(world.LoadFixtureScene("physics/trigger_stay"), nullptr);
  EventCounter& zone = CounterOf("Zone 3");
  ASSERT_TRUE(world.RunUntil([&] { return zone.triggerEnter > 0; }, 5));
  GameObject& sensor = Object("Sensor");
  GameObject& body = Object("Visitor 3");
  std::vector<std::string> log;
  auto step = [&] {
    log.clear();
    world.RunFrames(1);
    return log;
  };
  using Names = std::vector<std::string>;
  StayLog& onBody = AddStayLog(body, "body", log);
  EXPECT_EQ(step(), (Names{"body"}));
  AddStayLog(sensor, "sensor", log);
  EXPECT_EQ(step(), (Names{"sensor", "body"}));
  onBody.SetEnabled(false);
  EXPECT_EQ(step(), (Names{"sensor"}));
  onBody.SetEnabled(true);
  EXPECT_EQ(step(), (Names{"sensor", "body"}));
  DestroyNow(&onBody);
  AddStayLog(body, "late", log);
  EXPECT_EQ(step(), (Names{"sensor", "late"}));

  // Moved under another body without a component change on either object.
  GameObject& carrier = world.Create("Carrier");
  carrier.transform().SetPosition(sensor.transform().position());
  carrier.AddComponent<Rigidbody2D>().SetGravityScale(0);
  AddStayLog(carrier, "carrier", log);
  world.RunFrames(1);
  sensor.transform().SetParent(&carrier.transform());
  EXPECT_EQ(step(), (Names{"sensor", "carrier"}));
  EXPECT_EQ(zone.triggerExit, 0);
}

// Switches other behaviours off from inside a stay, as a game's reaction to a touch may.
class StaySwitch : public Behaviour {
 public:
  std::vector<Behaviour*> targets;
  void OnTriggerStay(Collider2D&) override {
    for (Behaviour* b : targets) b->SetEnabled(false);
  }
};

// A receiver switched off in a step by one told before it hears nothing more, whether it sits
// after it on the same collider or alone on the other side of the pair; switched on again it
// hears the next stay.
TEST(TriggerReceiverSceneTest, AReceiverSwitchedOffDuringTheDispatchHearsNoMore) {
  TestWorld world;
  GameObject& zone = world.Create("Zone");
  auto& zoneShape = zone.AddComponent<BoxCollider2D>();
  zoneShape.SetIsTrigger(true);
  GameObject& visitor = world.Create("Visitor");
  visitor.AddComponent<Rigidbody2D>().SetGravityScale(0);
  auto& visitorShape = visitor.AddComponent<BoxCollider2D>();
  // A pair tells the side of the older collider first.
  bool zoneFirst = zoneShape.id().index < visitorShape.id().index;
  GameObject& first = zoneFirst ? zone : visitor;
  GameObject& second = zoneFirst ? visitor : zone;
  std::vector<std::string> log;
  auto& trip = first.AddComponent<StaySwitch>();
  StayLog& beside = AddStayLog(first, "beside", log);
  StayLog& across = AddStayLog(second, "across", log);
  world.RunFrames(2);
  using Names = std::vector<std::string>;
  log.clear();
  world.RunFrames(1);
  ASSERT_EQ(log, (Names{"beside", "across"}));

  trip.targets = {&beside, &across};
  log.clear();
  world.RunFrames(1);
  EXPECT_EQ(log, Names{});

  trip.targets.clear();
  beside.SetEnabled(true);
  across.SetEnabled(true);
  log.clear();
  world.RunFrames(1);
  EXPECT_EQ(log, (Names{"beside", "across"}));
}

// A body made kinematic inside a trigger stays inside it: triggers report bodies Box2D itself
// lets touch nothing but dynamic ones. Its solid contact with the ground does end.
TEST(KinematicTriggerSceneTest, BodyMadeKinematicStaysInsideTheTrigger) {
  TestWorld world;
  ASSERT_NE(world.LoadFixtureScene("physics/resting_box"), nullptr);
  world.RunFrames(10);
  EventCounter& zone = CounterOf("Zone");
  EventCounter& ground = CounterOf("Ground");
  ASSERT_EQ(zone.triggerEnter, 1);
  Get<Rigidbody2D>("Box").SetBodyType(RigidbodyType2D::Kinematic);
  int stays = zone.triggerStay;
  world.RunFrames(20);
  EXPECT_EQ(zone.triggerStay, stays + 20);
  EXPECT_EQ(zone.triggerExit, 0);
  EXPECT_EQ(zone.triggerEnter, 1);
  EXPECT_EQ(ground.contactExit, 1);
  EXPECT_TRUE(Get<Rigidbody2D>("Box").IsTouching(Get<BoxCollider2D>("Zone")));

  Get<Rigidbody2D>("Box").MovePosition({0, 5});
  world.RunFrames(1);
  EXPECT_EQ(zone.triggerExit, 1);
  Get<Rigidbody2D>("Box").MovePosition({1, 1});
  world.RunFrames(1);
  EXPECT_EQ(zone.triggerEnter, 2);
  Get<Rigidbody2D>("Box").SetSimulated(false);
  EXPECT_EQ(zone.triggerExit, 2);
}

// A static 4 by 4 trigger at the origin, counting what it sees.
EventCounter& MakeZone(TestWorld& world) {
  GameObject& zone = world.Create("Zone");
  auto& shape = zone.AddComponent<BoxCollider2D>();
  shape.SetSize({4, 4});
  shape.SetIsTrigger(true);
  return zone.AddComponent<EventCounter>();
}

// Triggers find kinematic bodies by themselves; bodies that become kinematic, stop being so,
// join inside the trigger or leave the world must all be seen, each step, and only while there.
TEST(KinematicTriggerSceneTest, KinematicBodiesComingAndGoingAreReportedEachStep) {
  TestWorld world;
  EventCounter& zone = MakeZone(world);
  auto addMover = [&](const char* name, float x) -> Rigidbody2D& {
    GameObject& mover = world.Create(name);
    mover.transform().SetPosition({x, 0, 0});
    auto& body = mover.AddComponent<Rigidbody2D>();
    body.SetBodyType(RigidbodyType2D::Kinematic);
    mover.AddComponent<BoxCollider2D>();
    return body;
  };
  Rigidbody2D& first = addMover("First", -1);
  world.RunFrames(3);
  ASSERT_EQ(zone.triggerEnter, 1);

  // Two static shapes never touch.
  first.SetBodyType(RigidbodyType2D::Static);
  world.RunFrames(1);
  EXPECT_EQ(zone.triggerExit, 1);
  int stays = zone.triggerStay;
  world.RunFrames(2);
  EXPECT_EQ(zone.triggerStay, stays);

  first.SetBodyType(RigidbodyType2D::Kinematic);
  world.RunFrames(1);
  EXPECT_EQ(zone.triggerEnter, 2);
  stays = zone.triggerStay;
  world.RunFrames(2);
  EXPECT_EQ(zone.triggerStay, stays + 2);

  addMover("Second", 1);
  world.RunFrames(1);
  EXPECT_EQ(zone.triggerEnter, 3);
  stays = zone.triggerStay;
  world.RunFrames(2);
  EXPECT_EQ(zone.triggerStay, stays + 4);

  DestroyNow(&first.gameObject());
  EXPECT_EQ(zone.triggerExit, 2);
  stays = zone.triggerStay;
  world.RunFrames(3);
  EXPECT_EQ(zone.triggerStay, stays + 3);
  EXPECT_EQ(zone.triggerExit, 2);
}

// A kinematic body made dynamic inside a trigger is still inside it: Box2D's own contact takes
// over from the kinematic overlap a step later, and the trigger sees no exit in between.
TEST(KinematicTriggerSceneTest, BodyMadeDynamicInsideTheTriggerStaysInsideIt) {
  TestWorld world;
  EventCounter& zone = MakeZone(world);
  GameObject& mover = world.Create("Mover");
  auto& body = mover.AddComponent<Rigidbody2D>();
  body.SetBodyType(RigidbodyType2D::Kinematic);
  body.SetGravityScale(0);
  mover.AddComponent<BoxCollider2D>();
  world.RunFrames(3);
  ASSERT_EQ(zone.triggerEnter, 1);

  body.SetBodyType(RigidbodyType2D::Dynamic);
  int stays = zone.triggerStay;
  world.RunFrames(5);
  EXPECT_EQ(zone.triggerExit, 0);
  EXPECT_EQ(zone.triggerEnter, 1);
  EXPECT_EQ(zone.triggerStay, stays + 5) << "a stay every step, the changing one too";

  // Made dynamic and sent out at once, it still leaves.
  body.SetBodyType(RigidbodyType2D::Kinematic);
  world.RunFrames(2);
  body.SetBodyType(RigidbodyType2D::Dynamic);
  body.transform().SetPosition({10, 0, 0});
  world.RunFrames(3);
  EXPECT_EQ(zone.triggerExit, 1);
}

struct KinematicCase {
  const char* what;
  RigidbodyType2D otherType;
  bool otherIsTrigger;
  bool moverIsTrigger;
  bool reported;
};

class KinematicOverlapSceneTest : public ::testing::TestWithParam<KinematicCase> {};

// A kinematic box sweeping over another shape that is not dynamic: reported as a trigger when
// either is one, never as a contact.
TEST_P(KinematicOverlapSceneTest, KinematicOverlapsReportTriggersOnly) {
  TestWorld world;
  const KinematicCase& c = GetParam();
  GameObject& other = world.Create("Other");
  other.transform().SetPosition({3, 0, 0});
  if (c.otherType != RigidbodyType2D::Static)
    other.AddComponent<Rigidbody2D>().SetBodyType(c.otherType);
  other.AddComponent<BoxCollider2D>().SetIsTrigger(c.otherIsTrigger);
  EventCounter& seen = other.AddComponent<EventCounter>();
  GameObject& mover = world.Create("Mover");
  auto& body = mover.AddComponent<Rigidbody2D>();
  body.SetBodyType(RigidbodyType2D::Kinematic);
  body.SetVelocity({3, 0});
  mover.AddComponent<BoxCollider2D>().SetIsTrigger(c.moverIsTrigger);
  world.RunFor(2);
  EXPECT_EQ(seen.triggerEnter, c.reported ? 1 : 0);
  EXPECT_EQ(seen.triggerExit, c.reported ? 1 : 0);
  EXPECT_EQ(seen.contactEnter, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Pairs, KinematicOverlapSceneTest,
    ::testing::Values(
        KinematicCase{"over a static trigger", RigidbodyType2D::Static, true, false, true},
        KinematicCase{"as a trigger over a static shape", RigidbodyType2D::Static, false, true,
                      true},
        KinematicCase{"over a kinematic trigger", RigidbodyType2D::Kinematic, true, false, true},
        KinematicCase{"solid over solid", RigidbodyType2D::Static, false, false, false}),
    [](const auto& info) { return CaseName(info); });

}  // namespace
}  // namespace velbrook::test
