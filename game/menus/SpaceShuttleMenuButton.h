#pragma once

#include "engine/core/object/Behaviour.h"
#include "engine/core/object/Ref.h"

namespace velbrook::engine {
class Button;
}  // namespace velbrook::engine

namespace velbrook::hoistling {

// The space shuttle beside the solo tools, the way into the co-op episodes: it shows, and the
// tool on its left leads to it, only once a level of the first co-op episode is reached.
class SpaceShuttleMenuButton : public engine::Behaviour {
 public:
  engine::Ref<engine::Button> WaterPumpAndCan;

  void OnEnable() override;
  static void Describe(engine::TypeDescriber<SpaceShuttleMenuButton>& d);
};

}  // namespace velbrook::hoistling
