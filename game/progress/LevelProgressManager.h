#pragma once

#include <string>
#include <vector>

#include "engine/core/loop/Routine.h"
#include "engine/core/object/Behaviour.h"
#include "engine/core/object/Event.h"
#include "engine/core/object/Ref.h"
#include "game/progress/ProgressTrigger.h"

namespace velbrook::engine {
class PlayableDirector;
class VirtualCamera;
}  // namespace velbrook::engine

namespace velbrook::hoistling {

// One goal of a level: complete when every one of its triggers has fired.
struct ProgressionStep {
  std::string name;
  std::vector<engine::Ref<ProgressTrigger>> triggers;
  std::vector<engine::Ref<engine::PlayableDirector>> timeLinesToStart;
  engine::Event<> onComplete;

  // A missing trigger can never fire, so it keeps the step open.
  bool AllTriggersDone() const;
  bool Contains(const ProgressTrigger* trigger) const;
  static void Describe(engine::TypeDescriber<ProgressionStep>& d);
};

// One per level scene: the level's goals, and the intro cutscene started after a delay that
// depends on how the level was entered. Nothing is stored; a fresh scene starts from scratch.
class LevelProgressManager : public engine::Behaviour {
 public:
  std::vector<ProgressionStep> progressionSteps;
  engine::Ref<engine::PlayableDirector> introTimeLine;
  engine::Ref<engine::PlayableDirector> endTimeline;
  engine::Ref<engine::VirtualCamera> startVirtualCam;
  bool delay = true;
  bool checkLevelChooser = true;
  bool timelineStarted = false;
  bool endTimeLineStarted = false;
  bool secondsChangedExternally = false;

  void UpdateProgression(ProgressTrigger* latestTrigger);
  void PlayIntroTimeline();

  void OnCreate() override;
  void OnEnable() override;
  void OnUpdate() override;
  static void Describe(engine::TypeDescriber<LevelProgressManager>& d);

 private:
  engine::Routine DelayIntroTimeline(float seconds);
  void CompleteStep(size_t index);
  void CompleteLevelFromDeveloperKey();

  engine::RoutineHandle introRoutine_;
  bool developerKeyLatch_ = false;
};

}  // namespace velbrook::hoistling
