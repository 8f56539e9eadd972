/*
 * Plays the animator_example fixture scene through its Animator and checks states, callbacks and
 * poses as simulated time passes. The fixture finds the Transition object and its Hole and Mouth
 * children; each test then starts a state or sets a parameter, runs the world forward and reads
 * back transforms and captured log lines. FadeLog turns the end-of-fade calls into log lines that
 * can be counted, so its type is handed to the world before SetUp loads the scene.
 */
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/core/reflection/Reflection.h"
#include "engine/core/reflection/Registrar.h"
#include "tests/support/TestWorld.h"

namespace velbrook::test {
namespace {

// Stands in for a screen transition's controller: notes when the hole has closed or opened.
class FadeLog : public Behaviour {
 public:
  void OnFadeOutDone() { Log::Info("OnFadeOutDone"); }
  void OnFadeInDone() { Log::Info("OnFadeInDone"); }
  static void Describe(TypeDescriber<FadeLog>& d) {
    d.Base<Behaviour>()
        .Method("OnFadeOutDone", &FadeLog::OnFadeOutDone)
        .Method("OnFadeInDone", &FadeLog::OnFadeInDone);
  }
};

namespace {
void RegisterFadeLog(Registrar& r) {
  r.Type<FadeLog>();
}
}  // namespace

class AnimatorSceneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(w.LoadFixtureScene("anim/animator_example"));
    GameObject* g = GameObject::Find("Transition");
    ASSERT_TRUE(g);
    animator = g->GetComponent<Animator>();
    hole = g->transform().Find("Hole");
    mouth = g->transform().Find("Mouth");
    // A fatal failure in SetUp makes googletest skip the test body, which is why the tests use
    // these pointers without checking them again.
    ASSERT_TRUE(animator && hole && mouth);
  }
  TestWorld w{TestWorldOptions{.modules = {RegisterFadeLog}}};
  Animator* animator = nullptr;
  Transform* hole = nullptr;
  Transform* mouth = nullptr;
};

TEST_F(AnimatorSceneTest, ControllerAndClipsLoadFromContent) {
  ASSERT_TRUE(animator->runtimeAnimatorController());
  EXPECT_EQ(animator->layerCount(), 2);
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Open"));
  for (const LogLine& line : Log::Captured()) EXPECT_NE(line.level, LogLevel::Error) << line.text;
}

TEST_F(AnimatorSceneTest, ClosingAndOpeningCallBackAtTheirLastFrame) {
  animator->Play("TransOut", 0, 0);
  w.RunFor(0.4);
  EXPECT_FALSE(w.Logged("OnFadeOutDone"));
  EXPECT_GT(hole->localScale().x, 0);
  // The two runs bracket the callback: nothing at 0.4 s, exactly one call by 0.6 s, with the hole
  // fully shrunk by then.
  w.RunFor(0.2);
  EXPECT_EQ(w.LogCount("OnFadeOutDone"), 1u);
  EXPECT_EQ(hole->localScale(), Vector3(0, 0, 1));
  animator->Play("TransIn", 0, 0);
  w.RunFor(1);
  EXPECT_EQ(w.LogCount("OnFadeInDone"), 1u);
  EXPECT_EQ(w.LogCount("OnFadeOutDone"), 1u);
  EXPECT_EQ(hole->localScale(), Vector3(1, 1, 1));
}

TEST_F(AnimatorSceneTest, TalkingLayerFollowsItsParameter) {
  animator->SetBool("talk", true);
  w.RunFor(0.35);
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(1).IsName("DoTalk"));
  EXPECT_LT(mouth->localScale().y, 0.9f);
  animator->SetBool("talk", false);
  w.RunFor(0.5);
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(1).IsName("Blank"));
  // Blank animates nothing: the mouth keeps the pose the fade ended on, its rest pose.
  EXPECT_NEAR(mouth->localScale().y, 1, 1e-4f);
}

}  // namespace
}  // namespace velbrook::test
