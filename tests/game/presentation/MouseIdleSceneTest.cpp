#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/files/Assets.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/reflection/Json.h"
#include "game/presentation/ChangeIdle.h"
#include "game/presentation/ControlAnimatorFromStart.h"
#include "tests/support/GameTestWorld.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

namespace {

using test::GameTestWorld;

// A mouse rig with the game's mouse controller.
Animator& MouseAnimator(GameTestWorld& w) {
  GameObject& rig = w.Create("Little Mouse");
  auto& animator = rig.AddComponent<Animator>();
  animator.SetRuntimeAnimatorController(Assets::Load<AnimatorController>("animation/mouse"));
  return animator;
}

struct IdleCase {
  int index;
  const char* state;
};

class ChangeIdleSceneTest : public ::testing::TestWithParam<IdleCase> {};

// The chosen idle plays on the idle layer, on top of the base layer, and comes back after it ends.
TEST_P(ChangeIdleSceneTest, TheIndexPicksTheIdleTheMousePlays) {
  GameTestWorld w;
  Animator& animator = MouseAnimator(w);
  auto& idle = animator.gameObject().AddComponent<ChangeIdle>();
  idle.animator = &animator;
  idle.index = GetParam().index;
  w.RunFrames(2);
  EXPECT_FLOAT_EQ(animator.GetLayerWeight(ChangeIdle::kIdleLayer), 1);
  EXPECT_TRUE(
      animator.GetCurrentAnimatorStateInfo(ChangeIdle::kIdleLayer).IsName(GetParam().state));
  w.RunFor(3);
  EXPECT_TRUE(
      animator.GetCurrentAnimatorStateInfo(ChangeIdle::kIdleLayer).IsName(GetParam().state) ||
      animator.GetNextAnimatorStateInfo(ChangeIdle::kIdleLayer).IsName(GetParam().state));
}

INSTANTIATE_TEST_SUITE_P(Idles, ChangeIdleSceneTest,
                         ::testing::Values(IdleCase{1, "Idle_Look"}, IdleCase{2, "Idle_Scratch"},
                                           IdleCase{3, "Idle_Happy"}));

TEST(ChangeIdleSceneTest, NoIdlesSwitchesTheIdleLayerOff) {
  GameTestWorld w;
  Animator& animator = MouseAnimator(w);
  auto& idle = animator.gameObject().AddComponent<ChangeIdle>();
  idle.animator = &animator;
  idle.index = 2;
  w.RunFrames(2);
  idle.playIdles = false;
  idle.Apply();
  EXPECT_FLOAT_EQ(animator.GetLayerWeight(ChangeIdle::kIdleLayer), 0);
  idle.playIdles = true;
  idle.SetIndex(3);
  EXPECT_FLOAT_EQ(animator.GetLayerWeight(ChangeIdle::kIdleLayer), 1);
  EXPECT_EQ(animator.GetInteger("IdleIndex"), 3);
}

// The sleepy mouse of the closing scene: the yawn is a state of the mouse controller, so the
// default name starts it, and the mouse goes back to standing once it is over.
TEST(ControlAnimatorFromStartSceneTest, TheMouseYawnsOnItsFirstFrameAndThenStands) {
  GameTestWorld w;
  Animator& animator = MouseAnimator(w);
  animator.gameObject().AddComponent<ControlAnimatorFromStart>().animator = &animator;
  w.RunFrames(2);
  EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("Tov_Anim_Mouse_Idle_Yawning"));
  w.RunFor(3);
  EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("mouse_tAnim_idle_1"));
  EXPECT_FALSE(w.Logged("Tov_Anim_Mouse_Idle_Yawning")) << "no warning about the state";
}

}  // namespace
}  // namespace velbrook::hoistling
