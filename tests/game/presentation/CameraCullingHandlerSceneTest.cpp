/*
 * Drives a camera's culling mask through a CameraCullingHandler and checks that the mask it
 * started with can be brought back. One test has the handler on the camera's own object, the other
 * on a separate object that refers to the camera. In both, the camera's mask is set before the
 * handler comes to life, because that is the mask it later restores.
 */
#include <gtest/gtest.h>

#include "engine/core/object/GameObject.h"
#include "engine/render/Camera.h"
#include "game/presentation/CameraCullingHandler.h"
#include "tests/support/GameTestWorld.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

namespace {

using test::GameTestWorld;

// What the camera drew when the handler was made is what "default" brings back, however often
// the mask was changed in between.
TEST(CameraCullingHandlerSceneTest, TheDefaultMaskIsTheOneTheCameraWasAuthoredWith) {
  GameTestWorld w;
  GameObject& cam = w.Create("Camera");
  auto& camera = cam.AddComponent<Camera>();
  const LayerMask authored = LayerMask::GetMask({"Default", "UI"});
  camera.cullingMask = authored;
  auto& handler = cam.AddComponent<CameraCullingHandler>();
  w.RunFrames(1);

  handler.SetCullingMask(int(LayerMask::GetMask({"UI"}).value));
  EXPECT_EQ(camera.cullingMask, LayerMask::GetMask({"UI"}));
  // Zero is a real mask, no layers at all, and not a request for the default.
  handler.SetCullingMask(0);
  EXPECT_EQ(camera.cullingMask.value, 0u);
  handler.SetDefaultCullingMask();
  EXPECT_EQ(camera.cullingMask, authored);
}

TEST(CameraCullingHandlerSceneTest, ACameraElsewhereIsDrivenThroughItsReference) {
  GameTestWorld w;
  GameObject& cam = w.Create("Camera");
  auto& camera = cam.AddComponent<Camera>();
  camera.cullingMask = LayerMask::GetMask({"Default"});
  GameObject& director = w.Create("Director");
  // Inactive until cam is set, so the handler does not wake without its camera.
  director.SetActive(false);
  auto& handler = director.AddComponent<CameraCullingHandler>();
  handler.cam = &camera;
  director.SetActive(true);
  w.RunFrames(1);
  handler.SetCullingMask(-1);
  EXPECT_EQ(camera.cullingMask.value, 0xFFFFFFFFu) << "every layer, the mask's sign bit too";
  handler.SetDefaultCullingMask();
  EXPECT_EQ(camera.cullingMask, LayerMask::GetMask({"Default"}));
}

}  // namespace
}  // namespace velbrook::hoistling
