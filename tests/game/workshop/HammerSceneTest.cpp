#include <gtest/gtest.h>

#include <vector>

#include "game/workshop/Hammer.h"
#include "game/workshop/HammerManager.h"
#include "game/workshop/HammerNail.h"
#include "tests/game/workshop/WorkshopRig.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

namespace {

using test::GameTestWorld;

// A click-driven hammer with a nail-finding trigger at its head, two three-step nails and the
// manager that hands the hammer from nail to nail.
struct HammerBench {
  explicit HammerBench(GameTestWorld& w, std::vector<float> nailsAt = {0.0f, 0.4f}) {
    GameObject& logic = w.Create("Logic");
    assembly = &logic.AddComponent<AssemblyManager>();
    finishButton = &w.Create("FinishButton");
    finishButton->SetActive(false);
    assembly->finishButton = finishButton;
    manager = &logic.AddComponent<HammerManager>();
    manager->assemblyManager = assembly;

    body = &w.Create("Draggable");
    body->AddComponent<Rigidbody2D>().SetBodyType(RigidbodyType2D::Kinematic);
    GameObject& handle = w.Create("Handle", body);
    part = &handle.AddComponent<Draggable>();
    part->rbody = body->GetComponent<Rigidbody2D>();
    GameObject& rig = w.Create("HammerRig", body);
    auto& head = rig.AddComponent<CircleCollider2D>();
    head.SetRadius(0.3f);
    head.SetIsTrigger(true);
    hammer = &rig.AddComponent<Hammer>();
    hammer->hammerManager = manager;
    hammer->draggable = part;
    hammer->clickCollider = &head;
    manager->hammer = hammer;

    for (float x : nailsAt) {
      GameObject& n = w.Create("Nail");
      n.SetTag("Boat");
      n.transform().SetPosition({x, 0, 0});
      auto& c = n.AddComponent<CircleCollider2D>();
      c.SetRadius(0.25f);
      c.SetIsTrigger(true);
      auto& nail = n.AddComponent<HammerNail>();
      nail.chooseCollider = &c;
      nail.positionSteps = {{0, 0.2f}, {0, 0.1f}, {0, 0}};
      nails.push_back(&nail);
      manager->hammerNails.emplace_back(&nail);
    }
  }
  void HammerTo(Vector3 at) { body->GetComponent<Rigidbody2D>()->SetPosition({at.x, at.y}); }
  // Taps the hammer as often as given, then lets the last blow's end call back.
  void Strike(int taps) {
    for (int i = 0; i < taps; ++i) hammer->HammerInNail();
    hammer->Done();
  }

  AssemblyManager* assembly = nullptr;
  HammerManager* manager = nullptr;
  GameObject* finishButton = nullptr;
  GameObject* body = nullptr;
  Draggable* part = nullptr;
  Hammer* hammer = nullptr;
  std::vector<HammerNail*> nails;
};

// Let go over both nails, the hammer takes the one nearer its head, settles on it and only then
// strikes; three taps drive that nail in, the hammer is handed back to the finger, and the second
// nail done the same way ends the stage.
TEST(HammerSceneTest, LetGoOverNailsItSettlesOnTheNearestAndThreeTapsDriveEachIn) {
  GameTestWorld w;
  HammerBench bench(w);
  for (HammerNail* nail : bench.nails) nail->Init(bench.manager);
  bench.HammerTo({0.3f, 0, 0});
  w.RunFrames(3);
  HammerNail* near = bench.nails[1];
  HammerNail* far = bench.nails[0];
  ASSERT_EQ(bench.hammer->currentNail.get(), near);

  bench.hammer->MoveToCurrentNail();
  EXPECT_FALSE(bench.part->CanDrag);
  EXPECT_FALSE(bench.hammer->enabled());
  bench.hammer->HammerInNail();
  EXPECT_EQ(near->step, 0) << "struck before it settled";

  w.RunFor(0.6);
  EXPECT_TRUE(bench.hammer->active);
  EXPECT_NEAR(bench.body->transform().position().x, 0.4f, 1e-3f);
  bench.Strike(4);
  EXPECT_TRUE(near->completed);
  EXPECT_EQ(near->step, 3);
  EXPECT_FALSE(far->completed);
  EXPECT_TRUE(bench.part->CanDrag) << "the hammer stays with the nail";
  EXPECT_FALSE(bench.finishButton->activeSelf());

  w.RunFrames(3);
  ASSERT_EQ(bench.hammer->currentNail.get(), far) << "the driven nail was offered again";
  bench.hammer->MoveToCurrentNail();
  w.RunFor(0.6);
  bench.Strike(3);
  EXPECT_TRUE(far->completed);
  EXPECT_TRUE(bench.finishButton->activeSelf());
  EXPECT_FALSE(bench.part->CanDrag);
}

// A nail the hammer leaves on its way to the chosen one is not offered when the hammer is handed
// back over the driven nail.
TEST(HammerSceneTest, ANailLeftBehindOnTheWayIsNotOfferedAgain) {
  GameTestWorld w;
  HammerBench bench(w, {0.0f, 0.8f});
  for (HammerNail* nail : bench.nails) nail->Init(bench.manager);
  bench.HammerTo({0.5f, 0, 0});
  w.RunFrames(3);
  ASSERT_EQ(bench.hammer->currentNail.get(), bench.nails[1]);
  bench.hammer->MoveToCurrentNail();
  w.RunFor(0.6);
  bench.Strike(3);
  w.RunFrames(3);
  EXPECT_NE(bench.hammer->currentNail.get(), bench.nails[0]);
  bench.hammer->MoveToCurrentNail();
  EXPECT_TRUE(bench.part->CanDrag) << "the hammer flew back to a nail it is not over";
}

// Letting go where no nail lies leaves the hammer with the finger.
TEST(HammerSceneTest, LetGoAwayFromNailsItStaysDraggable) {
  GameTestWorld w;
  HammerBench bench(w);
  for (HammerNail* nail : bench.nails) nail->Init(bench.manager);
  bench.HammerTo({3, 0, 0});
  w.RunFrames(3);
  bench.hammer->MoveToCurrentNail();
  EXPECT_TRUE(bench.part->CanDrag);
  EXPECT_TRUE(bench.hammer->enabled());
  EXPECT_EQ(bench.hammer->currentNail.get(), nullptr);
}

}  // namespace
}  // namespace velbrook::hoistling
