#pragma once

#include <memory>

#include "engine/core/object/Ref.h"
#include "engine/core/object/Transform.h"
#include "game/hints/HintIdleAction.h"

namespace velbrook::hoistling {

class SFXSoundList;

// Now and then a swell of something the player can use, with a sound.
class HintInteractableIdle : public HintIdleAction {
 public:
  engine::Ref<engine::Transform> hintTrans;
  std::shared_ptr<SFXSoundList> hintSFX;

  void StopAction() override;
  void OnStart() override;
  static void Describe(engine::TypeDescriber<HintInteractableIdle>& d);

 protected:
  void Fire() override;

 private:
  engine::Vector3 startScale_{1, 1, 1};
};

}  // namespace velbrook::hoistling
