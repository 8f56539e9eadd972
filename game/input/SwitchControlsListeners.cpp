/*
 * Subscribes callbacks to the gamepad hub's events and keeps each event with its token, so that
 * Clear can undo exactly those subscriptions.
 */
#include "game/input/SwitchControlsListeners.h"

namespace velbrook::hoistling {

void SwitchControlsListeners::Add(HubEvent event, std::function<void()> listener) {
  if (!hub_) {
    // Tokens of a vanished hub mean nothing to its successor.
    tokens_.clear();
    hub_ = SwitchControls::Instance();
  }
  if (!hub_) return;
  tokens_.emplace_back(event, (hub_.get()->*event).AddListener(std::move(listener)));
}

void SwitchControlsListeners::Clear() {
  if (SwitchControls* hub = hub_.get()) {
    for (const auto& [event, token] : tokens_) (hub->*event).RemoveListener(token);
  }
  tokens_.clear();
  hub_ = nullptr;
}

}  // namespace velbrook::hoistling
