#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object/Behaviour.h"
#include "engine/core/object/Event.h"
#include "engine/sequencer/INotificationReceiver.h"
#include "engine/sequencer/SignalAsset.h"

namespace velbrook::engine {

// What one signal does on this object. A reaction answers a marker whose signal name (or
// signal asset's name) equals its own, or whose signal asset is the same asset.
struct SignalReaction {
  std::string signal;
  std::shared_ptr<SignalAsset> asset;
  Event<> reaction;

  const std::string& key() const;
  bool Matches(const SignalEmitter& emitter) const;
  static void Describe(TypeDescriber<SignalReaction>& d);
};

// Turns the signal markers of tracks bound to its object into scene-wired reactions:
//   { "type": "SignalReceiver", "reactions": [
//       { "signal": "Jump", "reaction": [ { "target": "ref:/Mouse#MouseJump", "method": "Jump" } ]
//       }, { "asset": "asset:signals/land", "reaction": [ ... ] } ] }
// Every matching reaction runs, in list order.
class SignalReceiver : public Behaviour, public INotificationReceiver {
 public:
  // Not to be resized from inside a reaction; add listeners to a reaction's event instead.
  std::vector<SignalReaction> reactions;

  void OnNotify(Playable& origin, const SignalEmitter& signal) override;

  // The first reaction to that signal name, or null.
  Event<>* GetReaction(std::string_view signal);

  static void Describe(TypeDescriber<SignalReceiver>& d);
};

}  // namespace velbrook::engine
