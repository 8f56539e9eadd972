#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "engine/core/object/Event.h"
#include "engine/core/object/Ref.h"
#include "game/input/SwitchControls.h"

namespace velbrook::hoistling {

// Listeners a component holds on the gamepad hub's events, removed together; a hub destroyed
// first takes its events with it, so nothing is removed from a dead hub.
class SwitchControlsListeners {
 public:
  using HubEvent = engine::Event<> SwitchControls::*;

  SwitchControlsListeners() = default;
  SwitchControlsListeners(const SwitchControlsListeners&) = delete;
  SwitchControlsListeners& operator=(const SwitchControlsListeners&) = delete;
  ~SwitchControlsListeners() { Clear(); }

  // Does nothing without a hub in the loaded scenes: there is no gamepad to listen to.
  void Add(HubEvent event, std::function<void()> listener);
  void Clear();

 private:
  engine::Ref<SwitchControls> hub_;
  std::vector<std::pair<HubEvent, int>> tokens_;
};

}  // namespace velbrook::hoistling
