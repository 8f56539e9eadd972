/*
 * Plays a simulated finger against a small physics world and checks where workshop parts end up:
 * joined to a drop area, hung in a tree on a base, or back home. Each test creates its world, then
 * a bench with the target, then the parts, and runs a couple of frames before the first drag.
 * DropBench serves the flat case, where parts fill separate areas, and RobotBench the tree, where
 * parts hang on each other. The root and the list of connected parts are static in Draggable, so
 * one test checks that they empty along with their part. The last two tests drive DraggableEffect
 * alone, with no finger.
 */
#include <gtest/gtest.h>

#include "engine/physics/BoxCollider2D.h"
#include "game/workshop/DraggableEffect.h"
#include "tests/game/workshop/WorkshopRig.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

namespace {

using test::GameTestWorld;
using testing::DragTo;
using testing::kBallOffset;
using testing::MakeCamera;
using testing::MakeDropArea;
using testing::Part;

bool Near(Vector3 a, Vector3 b, float within = 0.02f) {
  return std::abs(a.x - b.x) < within && std::abs(a.y - b.y) < within;
}

// Two drop areas and a fix manager whose assembly manager shows a tool button.
struct DropBench {
  explicit DropBench(GameTestWorld& w) {
    MakeCamera(w);
    GameObject& logic = w.Create("Logic");
    fix = &logic.AddComponent<FixManager>();
    assembly = &logic.AddComponent<AssemblyManager>();
    button = &w.Create("ToolButton");
    // Starts hidden, so a visible button later can only come from the code under test.
    button->SetActive(false);
    assembly->fixManager = fix;
    assembly->toolButton = button;
    fix->assemblyManager = assembly;
    left = &MakeDropArea(w, "AreaLeft", {-3, 0, 0}, fix);
    right = &MakeDropArea(w, "AreaRight", {3, 0, 0}, fix);
    // With both areas listed, filling one must leave the button hidden; the tool button test
    // relies on there being two.
    fix->DropAreas = {left, right};
  }
  FixManager* fix = nullptr;
  AssemblyManager* assembly = nullptr;
  GameObject* button = nullptr;
  DropAreaTrigger* left = nullptr;
  DropAreaTrigger* right = nullptr;
};

TEST(DraggableSceneTest, APartDroppedOnADropAreaJoinsItAndOneDroppedNowhereFliesHome) {
  GameTestWorld w;
  DropBench bench(w);
  Part a(w, "gear", {0, -2, 0}, false);
  Part b(w, "bolt", {1, -2, 0}, false);
  w.RunFrames(2);

  // The drag places the part's centre, but its ball is what joins. For the area at (-3, 0) the
  // finger lets go at (-3, 0.5), which puts the ball, half a unit lower, on the area's centre.
  DragTo(w, a.at(), bench.left->transform().position() - kBallOffset);
  EXPECT_TRUE(a.part->IsConnected());
  ASSERT_EQ(bench.left->CurrentDraggables.size(), 1u);
  EXPECT_EQ(bench.left->CurrentDraggables[0].get(), a.part);
  EXPECT_TRUE(bench.left->HasAttachment);
  EXPECT_FALSE(a.rigidbody->isKinematic()) << "a joined part is left to the physics";

  // Here the ball ends at (0, 1.5), while the areas reach only to y = 0.5 and begin 2.5 units to
  // either side, so it touches neither.
  DragTo(w, b.at(), {0, 2, 0});
  EXPECT_FALSE(b.part->IsConnected());
  EXPECT_TRUE(w.RunUntil([&] { return !b.part->isMoving; }, 600));
  // home() reads the root and at() the body below it, so this compares two different objects of
  // the same part.
  EXPECT_TRUE(Near(b.at(), b.home()));
  EXPECT_TRUE(b.rigidbody->isKinematic());
  EXPECT_FALSE(b.ball->gameObject().activeSelf()) << "a part at home hides its ball";
}

// The tool button follows one goal: with every area required, losing a part takes it away.
TEST(DraggableSceneTest, TheToolButtonComesWithTheLastAreaFilledAndGoesWhenAPartIsTakenOff) {
  GameTestWorld w;
  DropBench bench(w);
  Part a(w, "gear", {0, -2, 0}, false);
  Part b(w, "bolt", {1, -2, 0}, false);
  int detachments = 0;
  // Listens from before the first drag, so the final count of one also shows that the two joins
  // raised no detachment.
  bench.fix->OnDetachment.AddListener([&] { ++detachments; });
  w.RunFrames(2);

  DragTo(w, a.at(), bench.left->transform().position() - kBallOffset);
  EXPECT_FALSE(bench.button->activeSelf());
  DragTo(w, b.at(), bench.right->transform().position() - kBallOffset);
  EXPECT_TRUE(bench.button->activeSelf());

  DragTo(w, b.at(), {0, 2, 0});
  EXPECT_FALSE(bench.right->HasAttachment);
  EXPECT_FALSE(bench.button->activeSelf());
  EXPECT_EQ(detachments, 1);
}

TEST(DraggableSceneTest, ASecondPartOnASinglePartAreaSendsTheFirstHome) {
  GameTestWorld w;
  DropBench bench(w);
  Part a(w, "gear", {0, -2, 0}, false);
  Part b(w, "bolt", {1, -2, 0}, false);
  w.RunFrames(2);
  Vector3 onLeft = bench.left->transform().position() - kBallOffset;

  DragTo(w, a.at(), onLeft);
  // Same release point as the first part, so the area has to choose between the two.
  DragTo(w, b.at(), onLeft);
  ASSERT_EQ(bench.left->CurrentDraggables.size(), 1u);
  EXPECT_EQ(bench.left->CurrentDraggables[0].get(), b.part);
  EXPECT_FALSE(a.part->IsConnected());
  // Position is checked along with isMoving, because a part that stopped short of home would be
  // still as well.
  EXPECT_TRUE(w.RunUntil([&] { return !a.part->isMoving && Near(a.at(), a.home()); }, 900));
  // Asked again after the first part's flight, to show that its leaving did not pull the second
  // one off.
  EXPECT_TRUE(b.part->IsConnected());
}

// A robot: a base with the screwdriver manager, a root part on it and a part on the root.
struct RobotBench {
  explicit RobotBench(GameTestWorld& w) {
    MakeCamera(w);
    GameObject& logic = w.Create("Logic");
    fix = &logic.AddComponent<FixManager>();
    assembly = &logic.AddComponent<AssemblyManager>();
    assembly->fixManager = fix;
    assembly->RequiredAttachedments = 2;
    fix->assemblyManager = assembly;
    GameObject& baseObject = w.Create("Base");
    baseObject.transform().SetPosition({0, 2, 0});
    base = &baseObject.AddComponent<Rigidbody2D>();
    // A static body is not moved by gravity or by the joints hung on it, so the base carries the
    // parts without sinking.
    base->SetBodyType(RigidbodyType2D::Static);
    GameObject& socketObject = w.Create("BaseSocket", &baseObject);
    socketObject.SetTag("AssemblySocket");
    auto& socket = socketObject.AddComponent<BoxCollider2D>();
    socket.SetSize({0.5f, 0.5f});
    // As a trigger the socket reports the ball's overlap without pushing it away.
    socket.SetIsTrigger(true);
    sdm = &socketObject.AddComponent<ScrewdriverManager>();
    sdm->aM = assembly;
    sdm->fM = fix;
    fix->sDM = sdm;
  }
  Vector3 socketAt() const { return sdm->transform().position(); }
  FixManager* fix = nullptr;
  AssemblyManager* assembly = nullptr;
  Rigidbody2D* base = nullptr;
  ScrewdriverManager* sdm = nullptr;
};

TEST(DraggableSceneTest, PartsHangInATreeOnTheBaseAndALiftedPartCarriesItsSubtreeOut) {
  GameTestWorld w;
  RobotBench bench(w);
  // The last argument goes to useOldSystems: parts that hang in a tree on the base pass true,
  // those for plain drop areas pass false.
  Part body(w, "body", {-3, -2, 0}, true);
  Part arm(w, "arm", {3, -2, 0}, true);
  w.RunFrames(2);

  DragTo(w, body.at(), bench.socketAt() - kBallOffset);
  ASSERT_TRUE(body.part->IsConnected());
  EXPECT_EQ(Draggable::rootDraggable.get(), body.part);
  EXPECT_EQ(body.part->sDM(), bench.sdm);
  EXPECT_EQ(body.joint->connectedBody(), bench.base);
  EXPECT_TRUE(w.Logged("initial hook!"));
  w.RunFor(1);

  // The target is read from the socket only now, because the joined body is under physics and may
  // have swung during the second just run.
  DragTo(w, arm.at(), body.socket->transform().position() - kBallOffset);
  ASSERT_TRUE(arm.part->IsConnected());
  EXPECT_EQ(arm.part->parentDraggable.get(), body.part);
  EXPECT_EQ(arm.joint->connectedBody(), body.rigidbody);
  EXPECT_EQ(bench.sdm->attachedDraggables.size(), 2u);
  auto all = bench.sdm->GetAllAttachedDraggables();
  ASSERT_TRUE(all);
  // The order counts too: the root part comes first, then the part hanging on it.
  EXPECT_EQ(*all, (std::vector<Draggable*>{body.part, arm.part}));

  // Lifting the root off and letting go nowhere: both leave the base and fly home.
  DragTo(w, body.at(), {-4, 0, 0});
  EXPECT_TRUE(bench.sdm->attachedDraggables.empty());
  EXPECT_FALSE(Draggable::rootDraggable);
  // The finger never touches the arm in this drag, so its return home shows that the root took its
  // subtree along. Both must be home in the same frame.
  EXPECT_TRUE(
      w.RunUntil([&] { return Near(body.at(), body.home()) && Near(arm.at(), arm.home()); }, 900));
  EXPECT_FALSE(arm.part->IsConnected());
  EXPECT_TRUE(body.part->childDraggables.empty());
}

TEST(DraggableSceneTest, APartPulledHarderThanItsJointHoldsBreaksOffAndFliesHome) {
  GameTestWorld w;
  RobotBench bench(w);
  Part body(w, "body", {-3, -2, 0}, true);
  // Set before the part joins, so the limit of 50 holds from the first moment it hangs on the
  // base.
  body.joint->SetBreakForce(50);
  w.RunFrames(2);
  DragTo(w, body.at(), bench.socketAt() - kBallOffset);
  ASSERT_TRUE(body.part->IsConnected());
  w.RunFor(0.5);
  ASSERT_TRUE(body.part->IsConnected()) << "its own weight must not break it";

  // An impulse changes the velocity at once instead of building up over time, so the hinge is
  // overloaded within the few frames allowed below.
  body.rigidbody->AddForce({0, -5000}, ForceMode2D::Impulse);
  EXPECT_TRUE(w.RunUntil([&] { return !body.part->IsConnected(); }, 10));
  EXPECT_TRUE(bench.sdm->attachedDraggables.empty());
  EXPECT_TRUE(w.RunUntil([&] { return Near(body.at(), body.home()); }, 900));

  // A fresh joint lets it join again.
  DragTo(w, body.at(), bench.socketAt() - kBallOffset);
  EXPECT_TRUE(body.part->IsConnected());
  // Asks the part for its joint, because body.joint was stored when the rig was built and refers
  // to the one that broke.
  ASSERT_NE(body.part->HJoint(), nullptr);
  EXPECT_EQ(body.part->HJoint()->connectedBody(), bench.base);
}

TEST(DraggableSceneTest, TheSharedPartListsDoNotOutliveTheirParts) {
  GameTestWorld w;
  RobotBench bench(w);
  Part body(w, "body", {-3, -2, 0}, true);
  w.RunFrames(2);
  DragTo(w, body.at(), bench.socketAt() - kBallOffset);
  ASSERT_EQ(Draggable::rootDraggable.get(), body.part);
  ASSERT_EQ(Draggable::connectedDraggables().size(), 1u);

  // Destroying the root takes the body and the handle with its Draggable along. After this the
  // test reads only the static lists and no longer follows the pointers in body.
  Destroy(body.root);
  w.RunFrames(1);
  EXPECT_FALSE(Draggable::rootDraggable);
  EXPECT_TRUE(Draggable::connectedDraggables().empty());
}

TEST(DraggableSceneTest, APulseStoppedBeforeItRanLeavesTheScaleAlone) {
  GameTestWorld w;
  GameObject& ball = w.Create("Ball");
  ball.transform().SetLocalScale({2, 2, 1});
  auto& pulse = ball.AddComponent<DraggableEffect>();
  pulse.TargetSelf = true;
  // No frame has run since the component was added, so a stop that put back a scale it had not yet
  // recorded would show up here.
  pulse.StopPulse();
  EXPECT_EQ(ball.transform().localScale(), Vector3(2, 2, 1));
  EXPECT_FALSE(pulse.enabled());
}

TEST(DraggableSceneTest, APulseEndsWithTheScaleItHadBefore) {
  GameTestWorld w;
  GameObject& ball = w.Create("Ball");
  ball.transform().SetLocalScale({2, 2, 1});
  auto& pulse = ball.AddComponent<DraggableEffect>();
  pulse.TargetSelf = true;
  // The checks fall at 0.7 s, well inside the 1.3 s pulse, and at 1.7 s, after its end.
  pulse.PulseTime = 1.3f;
  w.RunFor(0.7);
  EXPECT_GT(ball.transform().localScale().x, 2.05f);
  w.RunFor(1);
  EXPECT_FALSE(pulse.enabled());
  EXPECT_NEAR(ball.transform().localScale().x, 2, 1e-4f);
}

}  // namespace
}  // namespace velbrook::hoistling
