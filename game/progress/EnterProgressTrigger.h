#pragma once

#include <string>

#include "game/progress/ProgressTrigger.h"

namespace velbrook::hoistling {

// Fires once, when a collider tagged `triggerTag` stays inside its trigger area; that object's
// body is taken out of the simulation so it stays where it arrived.
class EnterProgressTrigger : public ProgressTrigger {
 public:
  std::string triggerTag = "Mouse";

  void OnTriggerStay(engine::Collider2D& other) override;
  static void Describe(engine::TypeDescriber<EnterProgressTrigger>& d);

 private:
  bool triggerActive_ = true;
};

}  // namespace velbrook::hoistling
