/*
 * Checks that SkyboxFader moves the main camera's background colour to a tint over a set time, and
 * that it leaves other cameras alone. Each test sets the fader up, runs one frame, then starts the
 * fade by hand and samples the colour as time passes.
 */
#include <gtest/gtest.h>

#include "engine/core/object/GameObject.h"
#include "engine/render/Camera.h"
#include "game/presentation/SkyboxFader.h"
#include "tests/support/GameTestWorld.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

namespace {

using test::GameTestWorld;

Camera& MainCamera(GameTestWorld& w, Color sky) {
  GameObject& cam = w.Create("Main Camera");
  // The tag is what sets this camera apart from the plain one in the last test.
  cam.SetTag("MainCamera");
  auto& camera = cam.AddComponent<Camera>();
  camera.backgroundColor = sky;
  return camera;
}

// Evening falls over the fade's time: part of the way at half time, all the way at the end, and
// it stays there.
TEST(SkyboxFaderSceneTest, TheSkyFadesToTheTintOverItsTime) {
  GameTestWorld w;
  const Color day{0.5f, 0.8f, 0.9f, 1};
  const Color dusk{0.95f, 0.65f, 0.5f, 1};
  Camera& camera = MainCamera(w, day);
  auto& fader = w.CreateWith<SkyboxFader>("Evening");
  fader.newTintColor = dusk;
  fader.time = 2;
  fader.easing = Ease::Linear;
  w.RunFrames(1);
  fader.FadeSkybox();

  // Linear easing makes the half-time colour the plain average: red is (0.5 + 0.95) / 2 = 0.725.
  w.RunFor(1);
  EXPECT_NEAR(camera.backgroundColor.r, (day.r + dusk.r) / 2, 0.02f);
  EXPECT_NEAR(camera.backgroundColor.b, (day.b + dusk.b) / 2, 0.02f);
  // This brings the total to 2.1 s, just past the end. The colour must then equal the tint
  // exactly, not merely come close.
  w.RunFor(1.1);
  EXPECT_EQ(camera.backgroundColor, dusk);
  w.RunFor(1);
  EXPECT_EQ(camera.backgroundColor, dusk);
}

// The scene does hold a camera, but an untagged one, and the fader must not fall back on it.
TEST(SkyboxFaderSceneTest, WithoutAGameCameraNothingHappens) {
  GameTestWorld w;
  GameObject& other = w.Create("Other");
  auto& camera = other.AddComponent<Camera>();
  const Color sky = camera.backgroundColor;
  auto& fader = w.CreateWith<SkyboxFader>("Evening");
  fader.newTintColor = Color::Black();
  w.RunFrames(1);
  fader.FadeSkybox();
  w.RunFor(1.5);
  EXPECT_EQ(camera.backgroundColor, sky);
}

}  // namespace
}  // namespace velbrook::hoistling
