#pragma once

#include "engine/core/object/Behaviour.h"
#include "engine/core/object/Ref.h"

namespace velbrook::hoistling {

// Placed in an episode's closing scene: when it comes up, the player is taken back to the menu,
// through the mousehole transition closing around `zoomTarget` if `useTransition` is set.
class DumbMenuLoader : public engine::Behaviour {
 public:
  bool useTransition = false;
  engine::Ref<engine::Transform> zoomTarget;

  void LoadMainMenu();

  void OnStart() override;
  static void Describe(engine::TypeDescriber<DumbMenuLoader>& d);
};

}  // namespace velbrook::hoistling
