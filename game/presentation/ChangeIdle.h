#pragma once

#include "engine/core/object/Behaviour.h"
#include "engine/core/object/Ref.h"

namespace velbrook::engine {
class Animator;
}

namespace velbrook::hoistling {

// Picks the idle an animator plays on its idle layer, or switches that layer off.
class ChangeIdle : public engine::Behaviour {
 public:
  static constexpr int kIdleLayer = 1;

  engine::Ref<engine::Animator> animator;
  int index = 0;
  bool playIdles = true;

  // Applies the settings now; scene events call it after changing them.
  void Apply();
  void SetIndex(int idleIndex);

  void OnStart() override;
  static void Describe(engine::TypeDescriber<ChangeIdle>& d);
};

}  // namespace velbrook::hoistling
