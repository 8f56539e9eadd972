/*
 * Plays the level's intro cutscene after a delay and completes progression steps as their triggers
 * finish. OnEnable starts the intro routine and gives each trigger this manager through Init.
 * UpdateProgression then looks for steps that hold the reporting trigger and are fully done, and
 * CompleteStep runs their listeners before their cutscenes. The intro routine shares its delays
 * and level chooser flags with LevelLoader, and both reads and resets them.
 */
#include "game/progress/LevelProgressManager.h"

#include <algorithm>

#include "engine/camera/VirtualCamera.h"
#include "engine/core/files/Log.h"
#include "engine/core/loop/Input.h"
#include "engine/core/loop/Wait.h"
#include "engine/core/reflection/Reflection.h"
#include "engine/sequencer/PlayableDirector.h"
#include "game/levels/LevelLoader.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

namespace {
constexpr float kDefaultTimelineDelay = 1.5f;
constexpr int kStartCamPriority = 10;
}  // namespace

void ProgressionStep::Describe(TypeDescriber<ProgressionStep>& d) {
  d.Field("name", &ProgressionStep::name)
      .Field("triggers", &ProgressionStep::triggers)
      .Field("timeLinesToStart", &ProgressionStep::timeLinesToStart)
      .Field("onComplete", &ProgressionStep::onComplete);
}

bool ProgressionStep::AllTriggersDone() const {
  // An unset reference counts as not done, so it holds its step back. An empty list passes here,
  // but UpdateProgression still skips that step because Contains finds nothing in it.
  return std::all_of(triggers.begin(), triggers.end(),
                     [](const Ref<ProgressTrigger>& t) { return t && t->TriggerDone; });
}

bool ProgressionStep::Contains(const ProgressTrigger* trigger) const {
  return std::any_of(triggers.begin(), triggers.end(),
                     [&](const Ref<ProgressTrigger>& t) { return t && t.get() == trigger; });
}

void LevelProgressManager::Describe(TypeDescriber<LevelProgressManager>& d) {
  d.Base<Behaviour>()
      .Field("progressionSteps", &LevelProgressManager::progressionSteps)
      .Field("introTimeLine", &LevelProgressManager::introTimeLine)
      .Field("endTimeline", &LevelProgressManager::endTimeline)
      .Field("startVirtualCam", &LevelProgressManager::startVirtualCam)
      .Field("delay", &LevelProgressManager::delay)
      .Field("checkLevelChooser", &LevelProgressManager::checkLevelChooser)
      .Method("PlayIntroTimeline", &LevelProgressManager::PlayIntroTimeline);
}

void LevelProgressManager::OnCreate() {
  if (introTimeLine) introTimeLine->RebuildGraph();
}

void LevelProgressManager::OnEnable() {
  // Enabling again after the intro has played does not replay it; before that, it restarts the
  // wait.
  if (!timelineStarted) PlayIntroTimeline();
  for (ProgressionStep& step : progressionSteps) {
    for (Ref<ProgressTrigger>& trigger : step.triggers) {
      if (trigger) trigger->Init(this);
    }
  }
}

void LevelProgressManager::OnUpdate() {
  if (!Input::GetKey(KeyCode::E) || developerKeyLatch_) return;
  // Holding the key down completes the level once, not once per frame.
  developerKeyLatch_ = true;
  CompleteLevelFromDeveloperKey();
}

void LevelProgressManager::UpdateProgression(ProgressTrigger* latestTrigger) {
  // By index: a step's listeners may change the level around it.
  for (size_t i = 0; i < progressionSteps.size(); ++i) {
    const ProgressionStep& step = progressionSteps[i];
    // Every step is checked, so one trigger may complete several, and nothing here makes steps
    // finish in list order.
    if (!step.Contains(latestTrigger) || !step.AllTriggersDone()) continue;
    CompleteStep(i);
  }
}

void LevelProgressManager::CompleteStep(size_t index) {
  progressionSteps[index].onComplete.Invoke();
  // Listeners may have shortened the list: index 2 is no longer valid once only two steps remain.
  if (index >= progressionSteps.size()) return;
  // A copy: a cutscene that starts may end the scene this list lives in.
  std::vector<Ref<PlayableDirector>> directors = progressionSteps[index].timeLinesToStart;
  for (const Ref<PlayableDirector>& director : directors) {
    if (director) director->Play();
  }
}

void LevelProgressManager::CompleteLevelFromDeveloperKey() {
  if (endTimeLineStarted) return;
  // As the player's win of the last step does: its cutscenes are what end a level.
  if (!progressionSteps.empty()) {
    CompleteStep(progressionSteps.size() - 1);
  } else if (endTimeline) {
    endTimeline->Play();
  }
  endTimeLineStarted = true;
}

void LevelProgressManager::PlayIntroTimeline() {
  LevelLoader* loader = LevelLoader::Instance();
  float seconds = delay && loader ? loader->delaySecondsForTimeline : 0;
  // Ends a wait still running from an earlier call, so two routines do not compete to start the
  // intro.
  StopRoutine(introRoutine_);
  introRoutine_ = StartRoutine(DelayIntroTimeline(seconds));
}

Routine LevelProgressManager::DelayIntroTimeline(float seconds) {
  // Gives a loader that does not exist yet one frame to appear. It is then held by Ref and tested
  // again after each wait, since it may go away meanwhile.
  if (!LevelLoader::Instance()) co_await wait::NextFrame();
  Ref<LevelLoader> loader = LevelLoader::Instance();
  secondsChangedExternally = false;
  // Waiting with Until keeps this routine's place in the frame's queue, ahead of the loader's
  // own chooser wait, which clears the flag as soon as it sees it.
  if (loader && loader->fromLevelChooser) {
    if (!loader->LevelChooserTransitionReady) {
      // Capturing by reference works because `loader` lives in the coroutine's frame across the
      // wait. Losing the loader also ends the wait.
      co_await wait::Until([&] { return !loader || loader->LevelChooserTransitionReady; });
      if (loader) seconds = loader->introTimeLineDelay;
      secondsChangedExternally = true;
    }
  } else if (loader && !loader->levelChooserUpdated && checkLevelChooser) {
    co_await wait::Until([&] { return !loader || loader->levelChooserUpdated; });
  }
  if (loader) {
    loader->levelChooserUpdated = false;
    // A non-zero value here beats the others: 3 replaces an `introTimeLineDelay` of 2. Otherwise a
    // delay taken after the chooser wait stands, and failing that `delaySecondsForTimeline` is
    // used.
    if (loader->delaySecondsTimeLine_noMouseHole != 0) {
      seconds = loader->delaySecondsTimeLine_noMouseHole;
      secondsChangedExternally = true;
    }
    if (!secondsChangedExternally) seconds = loader->delaySecondsForTimeline;
  }
  Log::Infof("delay timeline with {} seconds", seconds);
  co_await wait::Seconds(seconds);
  // Puts the shared delay back to 1.5 seconds, so a value set for this intro does not carry over
  // to the next.
  if (loader) loader->delaySecondsForTimeline = kDefaultTimelineDelay;
  if (introTimeLine && !timelineStarted) {
    timelineStarted = true;
    introTimeLine->Play();
  }
  // Happens after the delay even when there is no intro cutscene to play.
  if (startVirtualCam) startVirtualCam->Priority = kStartCamPriority;
}

}  // namespace velbrook::hoistling
