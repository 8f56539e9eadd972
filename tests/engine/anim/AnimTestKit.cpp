/*
 * Builds clips and controllers from JSON text for the animation tests and describes the probe
 * component that records what reaches it. A test registers the probe with its world, makes a
 * controller, and then puts clips into the controller's states by name with SetClip.
 */
#include "tests/engine/anim/AnimTestKit.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/reflection/Reflection.h"

namespace velbrook::test {

void RegisterAnimProbes(Registrar& r) {
  r.Type<AnimProbe>();
}

// Clips and events find the probe's members by these strings, as in "AnimProbe.level", so a
// renamed member must keep its string or the JSON in the tests must follow.
void AnimProbe::Describe(TypeDescriber<AnimProbe>& d) {
  d.Base<Behaviour>()
      .Field("level", &AnimProbe::level)
      .Field("steps", &AnimProbe::steps)
      .Field("lit", &AnimProbe::lit)
      .Method("OnFadeOutDone", &AnimProbe::OnFadeOutDone)
      .Method("OnFadeInDone", &AnimProbe::OnFadeInDone)
      .Method("Mark", &AnimProbe::Mark)
      .Method("Count", &AnimProbe::Count)
      .Method("Scale", &AnimProbe::Scale)
      .Method("Hear", &AnimProbe::Hear);
}

int AnimProbe::CountOf(const std::string& call) const {
  return static_cast<int>(std::count(calls.begin(), calls.end(), call));
}

std::shared_ptr<AnimationClip> MakeClip(const std::string& name, const std::string& json) {
  std::string error;
  auto data = ParseJson(json, &error);
  // The ASSERT macros cannot be used in a function that returns a value, so bad text is recorded
  // as a failure and loading goes on with an empty object.
  EXPECT_TRUE(data) << error;
  LoadContext ctx(name);
  auto clip = AnimationClip::FromJson(data ? *data : Json::object(), ctx);
  EXPECT_EQ(ctx.errorCount(), 0) << name;
  clip->SetName(name);
  return clip;
}

std::shared_ptr<AnimatorController> MakeController(const std::string& json) {
  std::string error;
  auto data = ParseJson(json, &error);
  EXPECT_TRUE(data) << error;
  LoadContext ctx("controller");
  auto controller = AnimatorController::FromJson(data ? *data : Json::object(), ctx);
  EXPECT_EQ(ctx.errorCount(), 0);
  return controller;
}

void SetClip(AnimatorController& controller, int layer, const std::string& state,
             std::shared_ptr<AnimationClip> clip) {
  int s = controller.layers[layer].FindState(AnimatorHash(state));
  // A failure leaves this helper but not the calling test, which runs on with no clip set in that
  // state.
  ASSERT_GE(s, 0) << state;
  controller.layers[layer].states[s].clip = std::move(clip);
}

}  // namespace velbrook::test
