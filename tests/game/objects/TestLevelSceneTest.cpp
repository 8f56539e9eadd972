#include <gtest/gtest.h>

#include <string>

#include "engine/core/loop/SceneManager.h"
#include "engine/core/object/GameObject.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/SliderJoint2D.h"
#include "game/levels/LevelLoader.h"
#include "tests/support/GameTestWorld.h"

namespace velbrook::test {
namespace {

// A test level of one mechanism family opened on its own, as from the test level chooser, with the
// game started around it; once it has unfolded its mechanisms are played by moving their loads by
// hand.
class TestLevel : public ::testing::Test {
 protected:
  void Open(const std::string& level) {
    w.LoadScene(level, LoadSceneMode::Single);
    ASSERT_TRUE(w.RunUntil(
        [&] {
          Scene* active = SceneManager::Get().GetActiveScene();
          return active && active->name() == level && hoistling::LevelLoader::Instance();
        },
        600));
    w.RunFor(2.5);
  }
  static GameObject& Object(const std::string& path) {
    GameObject* found = GameObject::Find(path);
    EXPECT_NE(found, nullptr) << path;
    return *found;
  }
  static Rigidbody2D& BodyOf(const std::string& path) {
    return *Object(path).GetComponent<Rigidbody2D>();
  }
  // Where a load is set down: moved there at rest and awake, as a hook lets it go.
  static void SetDown(const std::string& path, Vector2 at) {
    Rigidbody2D& body = BodyOf(path);
    body.transform().SetPosition({at.x, at.y, 0});
    body.SetVelocity({0, 0});
    body.WakeUp();
  }
  GameTestWorld w;
};

// The boat sails until the crate on the water is in its way; set on the quay, the crate's
// stopper goes and the boat sails on.
TEST_F(TestLevel, TheBoatWaitsAtTheCrateAndSailsOnOnceItIsOnTheQuay) {
  Open("E10_014_BoatHarbour");
  w.RunFor(4);
  Rigidbody2D& boat = BodyOf("Boat");
  EXPECT_GT(boat.transform().position().x, -3) << "the boat never sailed";
  EXPECT_LT(std::abs(boat.velocity().x), 0.05f) << "the crate stops the boat";
  SetDown("Crate_Wood", {1.6f, -2.8f});
  w.RunFor(2.5);
  EXPECT_GT(boat.velocity().x, 0.5f) << "the boat sails on";
}

// A crate set on the lift presses it down and the gate beside it rises out of the way.
TEST_F(TestLevel, ACrateOnTheLiftRaisesTheGate) {
  Open("E10_020_SeesawLiftSlingshot");
  float shut = Object("LiftGate/Gate").transform().position().y;
  SetDown("LiftCrate", {2.5f, -2.2f});
  w.RunFor(3);
  EXPECT_GT(Object("LiftGate/Gate").transform().position().y - shut, 0.5f);
}

// Pulled back into the slingshot's pull zone and let go, she is sprung back past the fork, the
// band lets her loose and she flies on the other way.
TEST_F(TestLevel, TheSlingshotShootsHerOffFromItsPullZone) {
  Open("E10_020_SeesawLiftSlingshot");
  float rest = Object("Vuraduzid").transform().position().x;
  SetDown("Vuraduzid", {rest + 1.6f, -3.55f});
  w.RunFor(1.5);
  EXPECT_FALSE(Object("Slingshot/Anchor").GetComponent<SliderJoint2D>()->enabled())
      << "the band never let her go";
  EXPECT_LT(Object("Vuraduzid").transform().position().x, rest - 1);
}

// Two crates set in the bin fire its counting trigger (one is not enough): the wagon walks its
// chain of points to the last one, and there starts the gondola, which follows its line track to
// the end and stops.
TEST_F(TestLevel, TwoCratesInTheBinWalkTheWagonWhichSendsTheGondolaUpItsTrack) {
  Open("E10_021_PathsAndTriggers");
  Vector3 start = Object("Wagon").transform().position();
  SetDown("CrateA", {-1.2f, -3.2f});
  w.RunFor(2);
  EXPECT_EQ(Object("Wagon").transform().position(), start) << "one crate is not enough";
  SetDown("CrateB", {-0.6f, -3.2f});
  ASSERT_TRUE(w.RunUntil([&] { return w.Logged("STOP FOLLOWING TRACK"); }, 900));
  EXPECT_TRUE(w.Logged("START FOLLOWING TRACK"));
  Vector3 wagon = Object("Wagon").transform().position();
  EXPECT_NEAR(wagon.x, 4.2f, 1e-3f);
  Vector3 gondola = Object("Gondola").transform().position();
  EXPECT_NEAR(gondola.x, 8.0f, 1e-3f);
  EXPECT_NEAR(gondola.y, -0.8f, 1e-3f);
}

}  // namespace
}  // namespace velbrook::test
