/*
 * Checks that a prop with a Billboard turns its forward axis to a camera. The first test leaves
 * the choice of camera to the component and moves the CameraSingleton camera between frames, and
 * the second names a different camera while a game camera is present. Both run a frame before they
 * compare, as the turning happens in the frame.
 */
#include <gtest/gtest.h>

#include "engine/core/object/GameObject.h"
#include "engine/render/Camera.h"
#include "game/core/AppConfig.h"
#include "game/presentation/Billboard.h"
#include "tests/support/GameTestWorld.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

namespace {

using test::GameTestWorld;

// Compares unit vectors, so the distance between the two does not matter. They must not share a
// position, as normalizing a zero offset gives NaN and fails the checks.
void ExpectFaces(const Transform& prop, const Transform& camera) {
  Vector3 towards = glm::normalize(camera.position() - prop.position());
  Vector3 forward = prop.forward();
  EXPECT_NEAR(forward.x, towards.x, 1e-4f);
  EXPECT_NEAR(forward.y, towards.y, 1e-4f);
  EXPECT_NEAR(forward.z, towards.z, 1e-4f);
}

// Without a camera of its own it faces the game camera, and keeps facing it as the camera moves.
TEST(BillboardSceneTest, FacesTheGameCameraWhereverItGoes) {
  GameTestWorld w;
  GameObject& cam = w.Create("Main Camera");
  cam.AddComponent<Camera>();
  cam.AddComponent<CameraSingleton>();
  cam.transform().SetPosition({0, 0, -10});
  GameObject& sun = w.Create("Sun");
  sun.transform().SetPosition({6, 3, 40});
  sun.AddComponent<Billboard>();
  w.RunFrames(1);
  ExpectFaces(sun.transform(), cam.transform());

  // The direction's x goes from about -0.12 to -0.27 here, far beyond the tolerance, so a
  // billboard that turned only once would fail.
  cam.transform().SetPosition({-8, 2, -10});
  w.RunFrames(1);
  ExpectFaces(sun.transform(), cam.transform());
}

TEST(BillboardSceneTest, ItsOwnCameraWinsOverTheGameCamera) {
  GameTestWorld w;
  GameObject& game = w.Create("Main Camera");
  game.AddComponent<Camera>();
  game.AddComponent<CameraSingleton>();
  game.transform().SetPosition({0, 0, -10});
  GameObject& own = w.Create("Close-up");
  own.transform().SetPosition({5, -4, -3});
  auto& ownCam = own.AddComponent<Camera>();
  GameObject& sign = w.Create("Sign");
  sign.AddComponent<Billboard>().optionalCam = &ownCam;
  w.RunFrames(1);
  ExpectFaces(sign.transform(), own.transform());
}

}  // namespace
}  // namespace velbrook::hoistling
