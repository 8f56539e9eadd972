#pragma once

#include <memory>
#include <string>

#include "game/progress/ProgressTrigger.h"

namespace velbrook::hoistling {

class SFXSoundList;

// Collects crates that come near: each one vanishes, and once `amount` were collected the goal
// is done. Later crates are collected too but do not complete it again.
class MagneticTrigger : public ProgressTrigger {
 public:
  std::string triggerTag = "PuzzleCrate";
  int amount = 0;
  std::shared_ptr<SFXSoundList> triggerSound;
  int triggered = 0;

  void OnTriggerEnter(engine::Collider2D& other) override;

  static void Describe(engine::TypeDescriber<MagneticTrigger>& d);
};

}  // namespace velbrook::hoistling
