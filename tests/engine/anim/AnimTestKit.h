#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/TweenTargets.h"
#include "engine/core/object/Behaviour.h"
#include "engine/core/reflection/Json.h"
#include "engine/core/reflection/Registrar.h"

namespace velbrook::test {

using namespace velbrook::engine;

// Receives animation events and offers fields, a colour and an alpha to animate.
class AnimProbe : public Behaviour, public IColorTarget, public IAlphaTarget {
 public:
  float level = 0;
  int steps = 0;
  bool lit = false;
  Color color{1, 1, 1, 1};
  float alpha = 1;
  std::vector<std::string> calls;

  Color tweenColor() const override { return color; }
  void SetTweenColor(Color c) override { color = c; }
  float tweenAlpha() const override { return alpha; }
  void SetTweenAlpha(float a) override { alpha = a; }

  void OnFadeOutDone() { calls.push_back("OnFadeOutDone"); }
  void OnFadeInDone() { calls.push_back("OnFadeInDone"); }
  void Mark(std::string text) { calls.push_back("Mark:" + text); }
  void Count(int n) { calls.push_back("Count:" + std::to_string(n)); }
  void Scale(float f) { calls.push_back("Scale:" + std::to_string(f)); }
  void Hear(AnimationClip* clip) { calls.push_back("Hear:" + (clip ? clip->name() : "none")); }
  int CountOf(const std::string& call) const;

  static void Describe(TypeDescriber<AnimProbe>& d);
};

// A clip from clip file text; fails the test on data errors.
std::shared_ptr<AnimationClip> MakeClip(const std::string& name, const std::string& json);
// A controller from controller file text (without clip paths); clips are attached with SetClip.
std::shared_ptr<AnimatorController> MakeController(const std::string& json);
void SetClip(AnimatorController& controller, int layer, const std::string& state,
             std::shared_ptr<AnimationClip> clip);

// The probes, findable by name in clips and controllers.
void RegisterAnimProbes(engine::Registrar& r);

}  // namespace velbrook::test
