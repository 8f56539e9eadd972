#pragma once

#include <string>
#include <vector>

#include "engine/core/object/Behaviour.h"
#include "engine/core/object/Ref.h"
#include "game/hints/HintActionBase.h"

namespace velbrook::hoistling {

// A cue of a group and when, after the group starts, it runs.
struct DelayedHint {
  float delayFromStart = 0;
  engine::Ref<HintActionBase> hintAction;

  HintActionBase* GetHint() const { return hintAction.get(); }
  static void Describe(engine::TypeDescriber<DelayedHint>& d);
};

// Cues given together, and the pause after them: it starts at `timeMin` and grows by
// `timeIncrement` each time the group plays, up to `timeMax`.
struct HintActionGroup {
  float timeMin = 5;
  float timeMax = 15;
  float timeIncrement = 5;
  std::vector<DelayedHint> hintActions;
  float currentTime = 0;

  // The pause after this group without growing it (`timeMin` the first time).
  float CurrentPause();
  // Grows the pause, starts every cue after its delay and returns the pause.
  float Play();
  void StopAll();
  static void Describe(engine::TypeDescriber<HintActionGroup>& d);

 private:
  // Bad data is reported once per group, not every time the group comes round.
  bool reported_ = false;
};

// One step of a puzzle and the cues that help with it.
class HintActionStep : public engine::Behaviour {
 public:
  bool isActive = true;
  std::string description;
  std::vector<HintActionGroup> hintActionGroups;

  void StopAll();
  static void Describe(engine::TypeDescriber<HintActionStep>& d);
};

}  // namespace velbrook::hoistling
