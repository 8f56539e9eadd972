#pragma once

#include <string>

#include "engine/core/object/Behaviour.h"
#include "engine/core/object/Event.h"

namespace velbrook::hoistling {

// Raises scene events when a body tagged `tag` enters or leaves its trigger; at most once every
// `cooldown` seconds, and only the first time when `onlyTriggerOnce`.
class TriggerEvent : public engine::Behaviour {
 public:
  std::string tag;
  engine::Event<> OnEnter;
  engine::Event<> OnExit;
  bool onlyTriggerOnce = false;
  float cooldown = 0;
  float nextTriggerTime = 0;

  void OnTriggerEnter(engine::Collider2D& other) override;
  void OnTriggerExit(engine::Collider2D& other) override;
  static void Describe(engine::TypeDescriber<TriggerEvent>& d);

 private:
  // The checks run before the collider is switched off, so a body that may not fire the event
  // (one out of the simulation, or within the cooldown) does not use the trigger up.
  void Raise(engine::Collider2D& other, engine::Event<>& event);
  bool CooledDown();
};

}  // namespace velbrook::hoistling
