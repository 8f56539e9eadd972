#pragma once

#include "engine/core/object/Ref.h"
#include "game/hints/HintActionBase.h"

namespace velbrook::hoistling {

class HintObject;

// A cue that also times itself: at a random moment every `minTime` to `maxTime` seconds it
// fires, when its object is ready for a hint and the scene's crane (if any) is under the
// player's control.
class HintIdleAction : public HintActionBase {
 public:
  engine::Ref<HintObject> hintObject;
  float minTime = 3;
  float maxTime = 9;

  void DoAction() final;
  void SetNewNextTime();

  void OnEnable() override;
  void OnUpdate() override;
  static void Describe(engine::TypeDescriber<HintIdleAction>& d);

 protected:
  virtual void Fire() = 0;

 private:
  bool CraneInControl() const;
  float nextTime_ = 0;
};

}  // namespace velbrook::hoistling
