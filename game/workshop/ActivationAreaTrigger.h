#pragma once

#include <memory>

#include "engine/core/object/Behaviour.h"
#include "engine/core/object/Ref.h"

namespace velbrook::engine {
class GameObject;
}

namespace velbrook::hoistling {

class DropAreaTrigger;
class FixManager;
class SFXSoundList;

// A spot fixed by holding the tool tip on it while its drop area holds a part.
class ActivationAreaTrigger : public engine::Behaviour {
 public:
  engine::Ref<FixManager> fixManager;
  engine::Ref<DropAreaTrigger> DropArea;
  int ActivationTimer = 5;
  std::shared_ptr<SFXSoundList> ActivationSound;
  engine::Ref<engine::GameObject> ActivationImage;
  bool hasActivation = false;
  int toolActivationCounter = 0;

  void OnTriggerStay(engine::Collider2D& other) override;
  void OnTriggerExit(engine::Collider2D& other) override;
  void StartActivation();

  static void Describe(engine::TypeDescriber<ActivationAreaTrigger>& d);
};

}  // namespace velbrook::hoistling
