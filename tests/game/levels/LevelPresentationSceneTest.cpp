#include <gtest/gtest.h>

#include "engine/render/SpriteRenderer.h"
#include "game/levels/BackgroundFader.h"
#include "game/levels/TimelineReferences.h"
#include "game/levels/WinTimelineController.h"
#include "tests/support/GameTestWorld.h"

namespace velbrook::hoistling {
namespace {

TEST(LevelPresentationSceneTest, TheSkyFadesToItsNewColourOnceAsked) {
  test::GameTestWorld world;
  GameObject& sky = world.Create("Sky");
  auto& renderer = sky.AddComponent<SpriteRenderer>();
  renderer.color = {0, 0, 1, 1};
  auto& fader = sky.AddComponent<BackgroundFader>();
  fader.backgroundSky = &renderer;
  fader.newColorForSky = {255, 0, 0, 255};
  world.RunFor(1);
  EXPECT_EQ(renderer.color, (Color{0, 0, 1, 1})) << "nothing before it is asked";
  fader.FadeColor();
  EXPECT_TRUE(world.Logged("fading color"));
  world.RunFrames(1);
  EXPECT_GT(renderer.color.r, 0);
  EXPECT_LT(renderer.color.r, 0.1f);
  world.RunFor(8);
  EXPECT_NEAR(renderer.color.r, 1, 1e-3f);
  EXPECT_NEAR(renderer.color.b, 0, 1e-3f);
}

TEST(LevelPresentationSceneTest, TheWinControllerHidesWhatItsReferencesName) {
  test::GameTestWorld world;
  GameObject& background = world.Create("Background");
  GameObject& colliders = world.Create("Colliders");
  GameObject& blockers = world.Create("Blockers");
  GameObject& rig = world.Create("CutsceneRig");
  auto& references = rig.AddComponent<TimelineReferences>();
  references.background = &background;
  references.Colliders = &colliders;
  references.BlockerHolder = &blockers;
  auto& controller = rig.AddComponent<WinTimelineController>();
  controller.timelineReferences = &references;
  world.RunFrames(1);
  controller.DeactivateColliderBlocker();
  EXPECT_FALSE(colliders.activeSelf());
  EXPECT_FALSE(blockers.activeSelf());
  EXPECT_TRUE(background.activeSelf());
  controller.DeactivateBackground();
  EXPECT_FALSE(background.activeSelf());
}

}  // namespace
}  // namespace velbrook::hoistling
