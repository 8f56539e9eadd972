#pragma once

#include "engine/anim/Tween.h"
#include "engine/core/object/Behaviour.h"
#include "engine/core/object/Ref.h"

namespace velbrook::engine {
class Animator;
}

namespace velbrook::hoistling {

// Plays the strain of an arm asked to reach beyond its limits: the "OverExtend" or
// "UnderExtend" state on one animator layer, faded in and out by the layer's weight.
class CraneOverExtender : public engine::Behaviour {
 public:
  engine::Ref<engine::Animator> animator;
  // Seconds for a full fade from 0 to 1.
  float fadeTime = 1;
  int animatorLayer = 4;
  bool overExtending = false;
  bool underExtending = false;
  engine::Tween fadeTween;

  void OverExtend();
  void UnderExtend();
  void Stop();
  void Fade(float target);

  void OnDestroy() override;

  static void Describe(engine::TypeDescriber<CraneOverExtender>& d);

 private:
  void CrossFadeTo(const char* state);
};

}  // namespace velbrook::hoistling
