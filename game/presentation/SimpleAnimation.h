#pragma once

#include "engine/core/Math.h"
#include "engine/core/object/Behaviour.h"
#include "engine/core/object/Ref.h"
#include "engine/core/reflection/Enum.h"

namespace velbrook::engine {
class Renderer;
}

namespace velbrook::hoistling {

enum class AnimType { Rotate = 0, SineBounce = 1 };
VELBROOK_ENUM(AnimType, Rotate, SineBounce)

// A looping turn or bob of level decoration, after a (random) start delay; it rests once it
// has been off screen for `keepAnimatingThreshold` seconds.
class SimpleAnimation : public engine::Behaviour {
 public:
  bool useLocalSpace = true;
  bool startActive = true;
  float startDelay = 1;
  bool randomStartDelay = true;
  bool randomSpeed = false;
  float keepAnimatingThreshold = 1;
  AnimType animationType = AnimType::Rotate;
  engine::Vector3 axis{0, 1, 0};
  float speed = 1;
  float amount = 1;
  engine::Vector3 axis2{0, 0, 0};
  float speed2 = 0;
  float amount2 = 0;

  void StartAnimating();
  void StopAnimating();

  void OnStart() override;
  void OnUpdate() override;
  static void Describe(engine::TypeDescriber<SimpleAnimation>& d);

 private:
  bool OutOfViewTooLong();
  void Animate(float dt);

  engine::Ref<engine::Renderer> rend_;
  bool isStarted_ = false;
  bool active_ = false;
  bool isUI_ = false;
  float outOfViewTime_ = 0;
  float countDown_ = 0;
  float time_ = 0;
  engine::Vector3 startPosition_{0, 0, 0};
};

}  // namespace velbrook::hoistling
