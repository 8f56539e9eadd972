/*
 * Scene tests for the crane's magnet, the two ways it holds crates, and an object shown by a saved
 * collectible. MagnetRig loads the crane scene and wires a magnet whose on and off events drive a
 * joint controller; the tests then use touches or call Active and Inactive themselves. Results are
 * read from the effector's active flag, the bodies on the joints, or a carried crate's parent and
 * kinematic flag. The collectible cases use no rig: they save progress first and then activate the
 * object.
 */
#include <gtest/gtest.h>

#include "engine/core/loop/SceneManager.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/PointEffector2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/crane/CraneController.h"
#include "game/objects/Collectible.h"
#include "game/objects/CollectibleToggle.h"
#include "game/objects/Magnet.h"
#include "game/objects/MagnetJointController.h"
#include "game/objects/MagnetRigidBodyController.h"
#include "game/persistence/GameProgressManager.h"
#include "tests/game/objects/MouseRig.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

namespace {

using test::GameTestWorld;
using testing::SpawnPrefab;

// The crane fixture with a magnet beside it: an effector child it switches, and a catch area
// whose crates stick by two joints or by being carried.
struct MagnetRig {
  explicit MagnetRig(GameTestWorld& world) : w(world) {
    std::string file = std::string(HOISTLING_FIXTURES_DIR) + "/crane/crane_rig.scene.json";
    w.engine().scenes().RegisterSceneFile("crane_rig", file);
    EXPECT_NE(w.LoadScene("crane_rig", LoadSceneMode::Single), nullptr);
    crane = GameObject::Find("Crane")->GetComponent<CraneController>();
    // Wired while switched off, as a scene load does, in the crane's scene.
    GameObject& root = w.Create("Magnet", GameObject::Find("Crane"));
    root.SetActive(false);
    root.transform().SetPosition({3, 2, 0});
    // The hinge joints need a body on this object, and a kinematic one holds its place instead of
    // falling.
    root.AddComponent<Rigidbody2D>().SetBodyType(RigidbodyType2D::Kinematic);
    auto& area = root.AddComponent<BoxCollider2D>();
    area.SetSize({2, 1});
    area.SetIsTrigger(true);
    GameObject& field = w.Create("Field", &root);
    field.AddComponent<PointEffector2D>();
    magnet = &root.AddComponent<Magnet>();
    magnet->magnetEffector = field.GetComponent<PointEffector2D>();
    joints = &root.AddComponent<MagnetJointController>();
    // Both joints sit on the magnet's own object, and each can hold one body, so this rig can hold
    // two crates.
    for (int i = 0; i < 2; ++i) joints->joints.emplace_back(&root.AddComponent<HingeJoint2D>());
    // The listeners keep the rig's address, so the rig must not be copied or moved while the world
    // can still raise these events.
    magnet->OnMagnetOn.AddListener([this] { joints->Active(); });
    magnet->OnMagnetOff.AddListener([this] { joints->Inactive(); });
    // The components come alive only here, once the effector, joints and listeners are all set.
    root.SetActive(true);
  }
  GameObject& Crate(Vector3 at) {
    GameObject& crate = SpawnPrefab("crate_wood", at);
    crate.SetTag("PuzzleCrate");
    crate.GetComponent<Rigidbody2D>()->SetGravityScale(0);
    return crate;
  }
  // Tells only whether the effector's object is switched on; it says nothing about the joints.
  bool On() const { return magnet->magnetEffector->gameObject().activeSelf(); }

  GameTestWorld& w;
  CraneController* crane;
  Magnet* magnet;
  MagnetJointController* joints;
};

TEST(MagnetSceneTest, TheFingerSwitchesItOnlyWhileTheCraneIsFreeButAlwaysOff) {
  GameTestWorld w;
  MagnetRig rig(w);
  rig.crane->SetControlState(ControlState::Normal);
  w.RunFrames(2);
  EXPECT_FALSE(rig.On());
  w.MouseDown(640, 360);
  w.RunFrames(2);
  EXPECT_TRUE(rig.On());
  // The state changes while the finger is still down, so the release below happens in the
  // cutscene, where a new touch would be refused.
  rig.crane->SetControlState(ControlState::Cutscene);
  w.MouseUp(640, 360);
  w.RunFrames(2);
  EXPECT_FALSE(rig.On()) << "a touch up switches it off in any state";
  w.MouseDown(640, 360);
  w.RunFrames(2);
  EXPECT_FALSE(rig.On()) << "a cutscene holds the crane";
  w.MouseUp(640, 360);
  w.RunFrames(1);
}

// Crates stick one a joint; a crate that left the area and comes back never takes a second
// joint; off, every joint lets go.
TEST(MagnetSceneTest, CratesTakeOneJointEachAndAllFallOffWhenItStops) {
  GameTestWorld w;
  MagnetRig rig(w);
  w.RunFrames(2);
  rig.magnet->OnTouchDown();
  rig.crane->SetControlState(ControlState::Normal);
  // Called directly, so this test does not depend on whether the touch above was accepted by the
  // crane.
  rig.joints->Active();
  GameObject& crate = rig.Crate({3, 2, 0});
  w.RunFor(0.1);
  auto* body = crate.GetComponent<Rigidbody2D>();
  EXPECT_EQ(rig.joints->joints[0]->connectedBody(), body);
  // The area spans x 2 to 4, so 8 is well outside it. The first joint is not released by this,
  // which is why coming back must not count as a new catch.
  crate.transform().SetPosition({8, 2, 0});
  w.RunFor(0.1);
  crate.transform().SetPosition({3, 2, 0});
  w.RunFor(0.1);
  EXPECT_EQ(rig.joints->joints[1]->connectedBody(), nullptr) << "a second joint for one crate";
  rig.joints->Inactive();
  // Checked with no frame run in between: Inactive itself must clear and disable the joint.
  EXPECT_EQ(rig.joints->joints[0]->connectedBody(), nullptr);
  EXPECT_FALSE(rig.joints->joints[0]->enabled()) << "an empty joint would pin the magnet";
}

TEST(MagnetSceneTest, ACarriedCrateThatLeftTheAreaIsStillLetGo) {
  GameTestWorld w;
  GameObject& holder = w.Create("Holder");
  holder.AddComponent<Rigidbody2D>().SetBodyType(RigidbodyType2D::Kinematic);
  auto& area = holder.AddComponent<BoxCollider2D>();
  area.SetIsTrigger(true);
  area.SetSize({2, 1});
  auto& carrier = holder.AddComponent<MagnetRigidBodyController>();
  carrier.parentingTrans = &holder.transform();
  // Switched on before the crate exists, so the crate is caught by entering an active area.
  carrier.Active();
  GameObject& crate = SpawnPrefab("crate_wood", {0, 0, 0});
  crate.SetTag("PuzzleCrate");
  auto* body = crate.GetComponent<Rigidbody2D>();
  w.RunFor(0.1);
  EXPECT_TRUE(body->isKinematic());
  EXPECT_EQ(crate.transform().parent(), &holder.transform());
  // The holder is at the origin and its area reaches x = 1, so the crate is outside while still
  // its child. A release that looked only at crates in the area would miss it.
  crate.transform().SetLocalPosition({5, 0, 0});
  w.RunFor(0.1);
  carrier.Inactive();
  EXPECT_FALSE(body->isKinematic());
  EXPECT_EQ(crate.transform().parent(), nullptr);
}

// The expected value follows one rule: shown is true when collected and collectedMeansOff differ.
// Collected with the flag off shows the object; collected with it on hides it.
struct ToggleCase {
  const char* name;
  bool collected;
  bool collectedMeansOff;
  bool shown;
};

class CollectibleToggleShows : public ::testing::TestWithParam<ToggleCase> {};

TEST_P(CollectibleToggleShows, ByWhetherItsCollectibleWasCollected) {
  const ToggleCase& c = GetParam();
  GameTestWorld w;
  // Saved before the object is activated, since that is when the toggle decides. The uncollected
  // cases count on no saved "Bolt" being left by an earlier case.
  if (c.collected) GameProgressManager::SaveCollectible("Bolt");
  GameObject& object = w.Create("Badge");
  object.SetActive(false);
  auto& toggle = object.AddComponent<CollectibleToggle>();
  toggle.CollectibleName = "Bolt";
  toggle.collectedMeansOff = c.collectedMeansOff;
  // No frame runs before the check, so the toggle must act during activation, and it may switch
  // its own object off again inside this call.
  object.SetActive(true);
  EXPECT_EQ(object.activeSelf(), c.shown);
}

INSTANTIATE_TEST_SUITE_P(Collectible, CollectibleToggleShows,
                         ::testing::Values(ToggleCase{"Collected", true, false, true},
                                           ToggleCase{"NotCollected", false, false, false},
                                           ToggleCase{"CollectedMeansOff", true, true, false},
                                           ToggleCase{"NotCollectedMeansOn", false, true, true}),
                         [](const ::testing::TestParamInfo<ToggleCase>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
}  // namespace velbrook::hoistling
