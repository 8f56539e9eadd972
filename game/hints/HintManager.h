#pragma once

#include <vector>

#include "engine/core/object/Behaviour.h"
#include "engine/core/object/Ref.h"
#include "game/input/ITouchBase.h"

namespace velbrook::hoistling {

struct HintActionGroup;
class HintActionStep;

// The idle hints of a level or workshop: when nobody has touched the screen for `idleTime`,
// the groups of the first active step play in turn, each followed by its own growing pause.
// Scene events mark steps done or active as the puzzle goes on.
class HintManager : public engine::Behaviour, public IOnTouchDown, public IOnTouchUp {
 public:
  std::vector<engine::Ref<HintActionStep>> hintActionSteps;
  float idleTime = 1;
  bool noActiveSteps = false;
  float timeSinceInteraction = 0;
  float timeToNextHint = 0;
  int hintIndex = 0;
  int hintStep = 0;
  bool interaction = false;

  void OnTouchDown() override;
  void OnTouchUp(engine::Vector3 worldDelta) override;
  // The player did something worth a fresh pause (a workshop tool).
  void DelayHints();
  // No more idle hints in this scene (a cutscene started, the workshop is finished).
  void StopAllHints();
  void SetStepDone(int index);
  void SetStepDone(HintActionStep* step);
  void SetStepActive(int index);
  void SetStepActive(HintActionStep* step);

  void OnEnable() override;
  void OnDisable() override;
  void OnStart() override;
  void OnUpdate() override;
  static void Describe(engine::TypeDescriber<HintManager>& d);

 private:
  void ChooseActiveStep(bool force);
  // The first active step that has groups; -1 when none.
  int FirstActiveStep();
  void GiveHint();
  void StopAllActions();
  void SetStepActiveAt(int index, bool active);
  // The group `hintIndex` points at, wrapped to the active step's first group when past its
  // last; null without an active step.
  HintActionGroup* CurrentGroup();

  // Steps already reported as having no groups, so each is reported once.
  std::vector<const HintActionStep*> reportedEmpty_;
};

}  // namespace velbrook::hoistling
