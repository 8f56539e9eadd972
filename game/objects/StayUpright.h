#pragma once

#include "engine/core/object/Behaviour.h"
#include "engine/core/object/Ref.h"
#include "engine/core/object/Transform.h"
#include "game/levels/IRigFollower.h"

namespace velbrook::hoistling {

class CraneMovableMouse;

// Keeps the mouse's visual on its body but upright while the body tumbles: on the hook and
// within followAngle of upright the visual turns with the body, otherwise it stands upright.
class StayUpright : public engine::Behaviour, public IRigFollower {
 public:
  engine::Ref<CraneMovableMouse> movableMouse;
  engine::Ref<engine::Transform> followTarget;
  float followAngle = 40;

  void SetFollowing(bool following) override { SetEnabled(following); }
  void OnLateUpdate() override;
  static void Describe(engine::TypeDescriber<StayUpright>& d);

 private:
  engine::Ref<engine::Transform> trans;
};

}  // namespace velbrook::hoistling
