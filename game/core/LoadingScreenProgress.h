#pragma once

#include "engine/core/object/Behaviour.h"
#include "engine/core/object/Ref.h"

namespace velbrook::engine {
class Image;
}

namespace velbrook::hoistling {

// Fills the loading screen's bar as the start-up scenes come in.
class LoadingScreenProgress : public engine::Behaviour {
 public:
  engine::Ref<engine::Image> fill;
  // Scenes open once start-up has loaded everything (the loading scene included).
  int expectedScenes = 5;
  // Fraction per second by which the bar catches up.
  float catchUpSpeed = 2;

  void OnUpdate() override;
  static void Describe(engine::TypeDescriber<LoadingScreenProgress>& d);

 private:
  float shown_ = 0;
};

}  // namespace velbrook::hoistling
