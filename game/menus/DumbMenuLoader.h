#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

// Placed in an episode's closing scene: when it comes up, the player is taken back to the menu,
// through the mousehole transition closing around `zoomTarget` if `useTransition` is set.
class DumbMenuLoader : public Behaviour {
 public:
  bool useTransition = false;
  Ref<Transform> zoomTarget;

  void LoadMainMenu();

  void OnStart() override;
  static void Describe(TypeDescriber<DumbMenuLoader>& d);
};

}  // namespace velbrook::hoistling
