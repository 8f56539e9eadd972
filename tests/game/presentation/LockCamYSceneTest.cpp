/*
 * Checks that LockCamY holds a following VirtualCamera at a fixed height while the other two axes
 * still follow. The enabled case moves the mouse both below and above the locked height. The
 * disabled case shows that the height is then followed as usual.
 */
#include <gtest/gtest.h>

#include "engine/camera/VirtualCamera.h"
#include "engine/core/object/GameObject.h"
#include "game/presentation/LockCamY.h"
#include "tests/support/GameTestWorld.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

namespace {

using test::GameTestWorld;

// The camera follows the mouse sideways and in depth, but not up and down.
TEST(LockCamYSceneTest, AFollowingCameraKeepsItsHeight) {
  GameTestWorld w;
  GameObject& mouse = w.Create("Mouse");
  GameObject& rig = w.Create("LevelCam");
  auto& vcam = rig.AddComponent<VirtualCamera>();
  vcam.Follow = &mouse.transform();
  vcam.followOffset = {0.5f, 1, -10};
  // The locked height differs from what following would give: -3.5 + 1 = -2.5 for the first
  // position and 6 + 1 = 7 for the second.
  rig.AddComponent<LockCamY>().m_YPosition = 2;
  w.RunFrames(1);
  for (Vector3 at : {Vector3{3, -3.5f, 0}, Vector3{-4, 6, 0}}) {
    mouse.transform().SetPosition(at);
    // No frame runs between the move and this call, so the lock has to hold in the state as it is
    // asked for.
    CameraState state = vcam.State();
    EXPECT_FLOAT_EQ(state.position.x, at.x + 0.5f);
    EXPECT_FLOAT_EQ(state.position.y, 2);
    EXPECT_FLOAT_EQ(state.position.z, -10);
  }
}

TEST(LockCamYSceneTest, SwitchedOffTheCameraFollowsInHeightToo) {
  GameTestWorld w;
  GameObject& mouse = w.Create("Mouse");
  mouse.transform().SetPosition({1, 4, 0});
  GameObject& rig = w.Create("LevelCam");
  auto& vcam = rig.AddComponent<VirtualCamera>();
  vcam.Follow = &mouse.transform();
  rig.AddComponent<LockCamY>().SetEnabled(false);
  w.RunFrames(1);
  EXPECT_FLOAT_EQ(vcam.State().position.y, 4);
}

}  // namespace
}  // namespace velbrook::hoistling
