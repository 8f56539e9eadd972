#pragma once

#include <string>

#include "engine/core/object/Behaviour.h"

namespace velbrook::hoistling {

// Mirrors the part whose collider passes through it, keeping its joint ball the right way round.
class FlipTrigger : public engine::Behaviour {
 public:
  std::string triggerTag;
  bool active = true;

  void Active(bool state) { active = state; }
  void Flip(engine::Collider2D& collider);
  void OnTriggerEnter(engine::Collider2D& other) override;
  void OnTriggerExit(engine::Collider2D& other) override;

  static void Describe(engine::TypeDescriber<FlipTrigger>& d);
};

}  // namespace velbrook::hoistling
