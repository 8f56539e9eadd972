/*
 * Runs SimpleAnimation on a sprite in front of a main camera and measures its angle or position
 * after set times. One test puts the prop out of view to see the animation rest and then resume.
 * The other switches the same prop to a sine bounce and samples it at its two extremes.
 */
#include <gtest/gtest.h>

#include "engine/core/object/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "game/presentation/SimpleAnimation.h"
#include "tests/engine/render/RenderFixture.h"
#include "tests/support/GameTestWorld.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

namespace {

using test::GameTestWorld;

// A prop turning at 90 degrees a second from the first frame on.
SimpleAnimation& TurningProp(GameTestWorld& w, Vector3 at) {
  GameObject& g = w.Create("Prop");
  g.transform().SetPosition(at);
  g.AddComponent<SpriteRenderer>().sprite = test::SolidSprite({255, 255, 255, 255});
  auto& anim = g.AddComponent<SimpleAnimation>();
  // Without this the times in the tests would not count from the first frame.
  anim.startDelay = 0;
  anim.axis = {0, 0, 1};
  anim.speed = 90;
  return anim;
}

float Angle(const SimpleAnimation& anim) {
  return anim.transform().localEulerAngles().z;
}

// Off screen it keeps turning for `keepAnimatingThreshold` seconds, then rests until it is seen
// again.
TEST(SimpleAnimationSceneTest, OffScreenItStopsAfterTheThresholdUntilSeenAgain) {
  GameTestWorld w;
  test::MainCamera(w);
  SimpleAnimation& anim = TurningProp(w, {30, 0, 0});
  w.RunFor(0.5);
  // Half a second at 90 degrees a second is about 45, so 30 leaves room for a late frame while
  // still proving that it turns off screen.
  EXPECT_GT(Angle(anim), 30);
  // Long enough to pass the threshold, so the angle read next is the resting one.
  w.RunFor(1);
  float resting = Angle(anim);
  w.RunFor(1);
  EXPECT_FLOAT_EQ(Angle(anim), resting);

  anim.transform().SetPosition({0, 0, 0});
  w.RunFor(0.5);
  EXPECT_NE(Angle(anim), resting);
}

TEST(SimpleAnimationSceneTest, SineBounceSwaysAroundWhereItStarted) {
  GameTestWorld w;
  test::MainCamera(w);
  SimpleAnimation& anim = TurningProp(w, {1, 2, 0});
  anim.animationType = AnimType::SineBounce;
  anim.axis = {0, 1, 0};
  anim.amount = 0.5f;
  // With a speed of pi the sine is 1 after 0.5 s and -1 after 1.5 s. Around the starting height of
  // 2 with an amount of 0.5, that gives 2.5 and then 1.5.
  anim.speed = 3.14159265f;
  w.RunFor(0.5);
  EXPECT_NEAR(anim.transform().position().y, 2.5f, 0.02f);
  w.RunFor(1);
  EXPECT_NEAR(anim.transform().position().y, 1.5f, 0.02f);
  EXPECT_FLOAT_EQ(anim.transform().position().x, 1);
}

}  // namespace
}  // namespace velbrook::hoistling
