#pragma once

#include <vector>

#include "engine/core/object/Behaviour.h"
#include "game/hints/HintActionStep.h"
#include "game/input/ITouchBase.h"

namespace velbrook::hoistling {

// A simpler idle-hint driver: after `idleTime` without a touch its groups play in turn, each
// followed by its pause; a touch stops every running cue at once.
class HintHelp : public engine::Behaviour, public IOnTouchDown, public IOnTouchUp {
 public:
  float idleTime = 10;
  std::vector<HintActionGroup> hintActionGroups;
  bool interaction = false;
  float timeSinceIdle = 0;
  bool doingHint = false;
  float timeToNextHint = 0;
  int hintIndex = 0;
  int hintStep = 0;

  // A new step starts again from the first group.
  void SetHintStep(int step);
  void OnTouchDown() override;
  void OnTouchUp(engine::Vector3 worldDelta) override;

  void OnEnable() override;
  void OnDisable() override;
  void OnStart() override;
  void OnUpdate() override;
  static void Describe(engine::TypeDescriber<HintHelp>& d);
};

}  // namespace velbrook::hoistling
