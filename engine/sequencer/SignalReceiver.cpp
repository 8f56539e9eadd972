/*
 * Answers signal markers on an object by invoking the reactions that match them, by shared asset
 * or by name.
 */
#include "engine/sequencer/SignalReceiver.h"

#include "engine/core/reflection/Reflection.h"

namespace velbrook::engine {

const std::string& SignalReaction::key() const {
  if (!signal.empty() || !asset) return signal;
  return asset->name();
}

bool SignalReaction::Matches(const SignalEmitter& emitter) const {
  // The same asset matches even if the two sides spell out different signal names.
  if (asset && emitter.asset == asset) return true;
  // The empty check keeps a reaction without a name from answering a marker without one.
  return !key().empty() && key() == emitter.key();
}

void SignalReaction::Describe(TypeDescriber<SignalReaction>& d) {
  d.Field("signal", &SignalReaction::signal)
      .Field("asset", &SignalReaction::asset)
      .Field("reaction", &SignalReaction::reaction);
}

void SignalReceiver::Describe(TypeDescriber<SignalReceiver>& d) {
  d.Base<Behaviour>().Field("reactions", &SignalReceiver::reactions);
}

void SignalReceiver::OnNotify(Playable&, const SignalEmitter& signal) {
  for (SignalReaction& r : reactions) {
    if (r.Matches(signal)) r.reaction.Invoke();
  }
}

// Compares key(), so a reaction given only an asset is found by that asset's name. The pointer
// leads into reactions and lasts only until that list is resized.
Event<>* SignalReceiver::GetReaction(std::string_view signal) {
  for (SignalReaction& r : reactions) {
    if (r.key() == signal) return &r.reaction;
  }
  return nullptr;
}

}  // namespace velbrook::engine
