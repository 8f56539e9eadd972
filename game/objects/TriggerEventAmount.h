#pragma once

#include <string>
#include <vector>

#include "engine/core/object/Behaviour.h"
#include "engine/core/object/Event.h"
#include "engine/core/object/Ref.h"
#include "engine/physics/Collider2D.h"

namespace velbrook::hoistling {

// Raises its event once, when `triggerAmount` different bodies tagged `triggerTag` have entered.
class TriggerEventAmount : public engine::Behaviour {
 public:
  std::string triggerTag;
  int triggerAmount = 1;
  engine::Event<> OnEnter;
  std::vector<engine::Ref<engine::Collider2D>> triggerObjects;

  void OnTriggerEnter(engine::Collider2D& other) override;
  static void Describe(engine::TypeDescriber<TriggerEventAmount>& d);

 private:
  bool Counted(engine::Collider2D& other) const;
};

}  // namespace velbrook::hoistling
