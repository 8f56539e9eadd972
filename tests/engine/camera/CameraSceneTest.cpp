#include <gtest/gtest.h>

#include "engine/camera/CameraBrain.h"
#include "engine/camera/DollyCart.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/render/Camera.h"
#include "tests/support/TestWorld.h"

namespace velbrook::test {
namespace {

// A dive into a mousehole as a level's closing transition does it: the inside camera takes
// over with a blend, its cart starts a quarter of the way into the blend, and the dive ends
// when the cart is nearly through.
TEST(CameraSceneTest, DiveBlendsIntoTheHoleAndRidesTheCart) {
  TestWorld w;
  ASSERT_TRUE(w.LoadFixtureScene("camera/mousehole_dive"));
  for (const LogLine& line : Log::Captured()) EXPECT_NE(line.level, LogLevel::Error) << line.text;
  Camera* camera = Camera::main();
  ASSERT_TRUE(camera);
  CameraBrain* brain = camera->GetComponent<CameraBrain>();
  auto* inside = GameObject::Find("Cam_InsideMousehole")->GetComponent<VirtualCamera>();
  ASSERT_TRUE(brain && inside);
  DollyCart* cart = inside->GetDollyCart();
  ASSERT_TRUE(cart);
  EXPECT_EQ(camera->orthographicSize, 5);

  inside->Priority = 10000;
  bool cartStarted = false;
  float progressWhenStarted = 0;
  int frames = 0;
  while (cart->m_Position < 0.95f && frames++ < 600) {
    w.RunFrames(1);
    if (!brain->IsBlending() || brain->ActiveVirtualCamera() != inside) continue;
    float p = brain->ActiveBlend()->TimeInBlend / brain->ActiveBlend()->Duration * 100;
    if (p >= 25 && !cartStarted) {
      cartStarted = true;
      progressWhenStarted = p;
      cart->m_Speed = 0.8f;
    }
  }
  ASSERT_TRUE(cartStarted);
  EXPECT_LT(progressWhenStarted, 27);
  EXPECT_GE(cart->m_Position, 0.95f);
  // The cart's speed of 0.8 of the path per second needs about 1.2 s after the start.
  EXPECT_NEAR(frames / 60.0f, 0.25f + 0.95f / 0.8f, 0.1f);
  w.RunFrames(1);
  EXPECT_FALSE(brain->IsBlending());
  Vector3 end = camera->transform().position();
  EXPECT_NEAR(end.x, 4, 1e-3f);
  EXPECT_GT(end.z, -2.5f);
  EXPECT_EQ(camera->orthographicSize, 2);

  // Back out: a cut, as the custom blend says.
  inside->Priority = 0;
  w.RunFrames(1);
  EXPECT_FALSE(brain->IsBlending());
  EXPECT_EQ(camera->transform().position(), Vector3(0, 0, -10));
}

}  // namespace
}  // namespace velbrook::test
