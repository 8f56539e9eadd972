/*
 * Opens whole level fixtures and runs the real loader over them in simulated time, checking which
 * objects stand, which colliders and bodies work and which effects have started. The fixture loads
 * the audio manager and creates the loader before a level is opened, because level objects
 * register with the loader on their first frame. One test follows a page through standing up and
 * folding away; the other shows that the same calls leave a no-flips level untouched.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/loop/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/levels/LevelLoader.h"
#include "game/levels/LevelObjectFlipper.h"
#include "game/levels/flippable/FlippableLevelObject.h"
#include "tests/support/GameTestWorld.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

namespace {

using test::GameTestWorld;

// A level page with one flippable of every kind, opened under a level loader whose sweeps take
// two seconds, with the project's audio manager writing down each effect as it starts.
class LevelFlipSceneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NE(world.LoadFixtureScene("audio/audio_manager"), nullptr);
    AudioSystem::Get().voiceStarted.AddListener(
        [this](AudioSource*, AudioClip* clip) { sounds.push_back(clip->name()); });
    loader = &world.CreateWith<LevelLoader>("LevelLoader");
    loader->pageFlipSpeed = 1;
    loader->foldDownSpeed = 1;
    world.RunFrames(1);
  }

  void Open(const std::string& fixture) {
    level = world.LoadFixtureScene(fixture);
    ASSERT_NE(level, nullptr);
    world.RunFrames(1);
  }

  // Searches the root objects alone and returns the first match; an object further down is reached
  // through its parent's transform. A missing name fails the test but still yields the first root,
  // so that a reference can be returned.
  GameObject& Object(const std::string& name) const {
    for (GameObject* root : level->GetRootGameObjects()) {
      if (root->name() == name) return *root;
    }
    ADD_FAILURE() << "no object " << name;
    return *level->GetRootGameObjects().front();
  }
  FlippableLevelObject& Flippable(const std::string& name) const {
    return *Object(name).GetComponent<FlippableLevelObject>();
  }

  // Declared before the world and therefore destroyed after it, so the listener still has a list
  // to write to while the world is torn down.
  std::vector<std::string> sounds;
  GameTestWorld world;
  LevelLoader* loader = nullptr;
  Scene* level = nullptr;
};

const std::vector<std::string> kProps = {"Tree", "Crate", "Sign", "Rock", "Star"};

TEST_F(LevelFlipSceneTest, ThePageStandsUpFromRightToLeftWithItsSoundsAndFoldsAwayTheSameWay) {
  Open("levels/flip_level");
  for (const std::string& name : kProps) {
    EXPECT_FALSE(Flippable(name).flippedUp) << name;
    EXPECT_FALSE(Object(name).activeSelf()) << name;
  }
  EXPECT_TRUE(Flippable("Mouse").flippedUp);
  EXPECT_FALSE(Object("Gate").GetComponent<BoxCollider2D>()->enabled());
  EXPECT_FALSE(Object("Crate").GetComponent<Rigidbody2D>()->simulated());

  // Progress runs from 0 to 2 at one unit per second: 1.1 s is just into the half that stands the
  // new page up, and the further 1.3 s brings the total to 2.4 s, past the end of the sweep.
  world.RunFor(1.1);
  EXPECT_TRUE(sounds.empty()) << "the first half of the sweep is the old page's";
  world.RunFor(1.3);
  for (const std::string& name : kProps) {
    EXPECT_TRUE(Flippable(name).flippedUp) << name;
    EXPECT_TRUE(Object(name).activeSelf()) << name;
  }
  EXPECT_TRUE(Flippable("Scenery").flippedUp);
  EXPECT_TRUE(Object("Gate").GetComponent<BoxCollider2D>()->enabled());
  EXPECT_TRUE(Object("Crate").GetComponent<Rigidbody2D>()->simulated());
  EXPECT_EQ(sounds, (std::vector<std::string>{"flip_basic_up", "flip_zoom_up", "flip_background_up",
                                              "flip_movesmall_up", "flip_movesmall_up"}));

  sounds.clear();
  loader->FoldLevelDown(nullptr);
  // Checked with no frame run since the call, so the star must have gone inside FoldLevelDown
  // itself.
  EXPECT_FALSE(Object("Star").activeSelf()) << "the immediate list goes first";
  world.RunFor(3);
  for (const char* name : {"Tree", "Crate", "Sign", "Rock", "Mouse"}) {
    EXPECT_FALSE(Flippable(name).flippedUp) << name;
    EXPECT_FALSE(Object(name).activeSelf()) << name;
  }
  EXPECT_EQ(sounds,
            (std::vector<std::string>{"flip_basic_down", "flip_zoom_down", "flip_background_down",
                                      "flip_movesmall_down", "flip_movesmall_down"}));
}

TEST_F(LevelFlipSceneTest, InANoFlipsLevelThePageStandsFromTheStartAndNeverMoves) {
  Open("levels/noflips_level");
  for (const std::string& name : kProps) {
    EXPECT_TRUE(Flippable(name).flippedUp) << name;
    EXPECT_TRUE(Object(name).activeSelf()) << name;
    EXPECT_FALSE(Flippable(name).enableFlipIn) << name;
  }
  EXPECT_TRUE(Object("Crate").GetComponent<Rigidbody2D>()->simulated());
  EXPECT_EQ(Object("Scenery").transform().Find("Sky")->GetComponent<SpriteRenderer>()->color,
            (Color{0.5f, 0.8f, 1, 1}));
  EXPECT_FLOAT_EQ(Object("Scenery").transform().Find("Hills")->position().y, 1);
  Vector3 sign = Object("Sign").transform().position();

  // Time for a full sweep before and after the fold request, so a flip that merely started late
  // would still be seen.
  world.RunFor(2.5);
  loader->FoldLevelDown(nullptr);
  world.RunFor(3);
  for (const std::string& name : kProps) {
    EXPECT_TRUE(Flippable(name).flippedUp) << name;
    EXPECT_TRUE(Object(name).activeSelf()) << name;
  }
  EXPECT_EQ(Object("Sign").transform().position(), sign);
  EXPECT_TRUE(sounds.empty());
}

}  // namespace
}  // namespace velbrook::hoistling
