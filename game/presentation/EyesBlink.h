#pragma once

#include <string>

#include "engine/core/object/Behaviour.h"
#include "engine/core/object/Ref.h"

namespace velbrook::engine {
class Animator;
}

namespace velbrook::hoistling {

// Blinks at random intervals by setting a trigger on the animator of its own object.
class EyesBlink : public engine::Behaviour {
 public:
  std::string blinkTriggerName = "blink";
  float minTime = 5;
  float maxTime = 12;
  bool _active = true;

  void StartBlinking();
  void StartBlinking(float minTime, float maxTime);
  void StopBlinking();
  void SetNewTime();

  void OnStart() override;
  void OnUpdate() override;
  static void Describe(engine::TypeDescriber<EyesBlink>& d);

 private:
  engine::Ref<engine::Animator> animator_;
  float _nextBlinkTime = 0;
};

}  // namespace velbrook::hoistling
