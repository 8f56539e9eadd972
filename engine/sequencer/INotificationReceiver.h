#pragma once

namespace velbrook::engine {

class Playable;
struct SignalEmitter;

// A component that hears the signal markers of the tracks its object is bound to (and, on a
// director's own object, the timeline's markers). Only active and enabled behaviours hear them.
class INotificationReceiver {
 public:
  virtual ~INotificationReceiver() = default;
  // `origin` is the root of the graph that raised it.
  virtual void OnNotify(Playable& origin, const SignalEmitter& signal) = 0;
};

}  // namespace velbrook::engine
