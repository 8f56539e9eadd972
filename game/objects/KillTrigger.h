#pragma once

#include <string>

#include "engine/core/object/Behaviour.h"
#include "engine/core/reflection/Enum.h"

namespace velbrook::hoistling {

enum class KillType { Destroy = 0, Disable = 1 };
VELBROOK_ENUM(KillType, Destroy, Disable)

// Takes away what falls into it: a collider tagged `triggerTag` that enters has its own object
// destroyed or switched off.
class KillTrigger : public engine::Behaviour {
 public:
  KillType killType = KillType::Destroy;
  std::string triggerTag;

  void OnTriggerEnter(engine::Collider2D& other) override;

  static void Describe(engine::TypeDescriber<KillTrigger>& d);
};

}  // namespace velbrook::hoistling
