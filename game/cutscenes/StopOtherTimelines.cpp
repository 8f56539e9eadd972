/*
 * Listens to the director on its own object and stops other cutscenes when that one plays. OnStart
 * settles the scene manager and subscribes, OnPlayed does the stopping, and OnDestroy
 * unsubscribes.
 */
#include "game/cutscenes/StopOtherTimelines.h"

#include "engine/core/files/Log.h"
#include "engine/core/loop/Scene.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/reflection/Reflection.h"
#include "engine/sequencer/PlayableDirector.h"
#include "game/cutscenes/TimelineSceneManager.h"
#include "game/hints/HintManager.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

void StopOtherTimelines::Describe(TypeDescriber<StopOtherTimelines>& d) {
  d.Base<Behaviour>()
      .Field("stopType", &StopOtherTimelines::stopType)
      .Field("directorsToStop", &StopOtherTimelines::directorsToStop)
      .Field("timelineSceneManager", &StopOtherTimelines::timelineSceneManager)
      .Field("hintManager", &StopOtherTimelines::hintManager);
}

// Managers of several loaded scenes may be found, so only one from this object's own scene is
// accepted; null when there is none.
TimelineSceneManager* StopOtherTimelines::FindSceneManager() const {
  Scene* own = gameObject().scene();
  for (TimelineSceneManager* manager : GameObject::FindObjectsOfType<TimelineSceneManager>()) {
    if (manager->gameObject().scene() == own) return manager;
  }
  return nullptr;
}

void StopOtherTimelines::OnStart() {
  if (stopType == StopType::ALL && !timelineSceneManager) {
    timelineSceneManager = FindSceneManager();
    if (!timelineSceneManager) {
      Scene* scene = gameObject().scene();
      Log::Warning("Could not find a TimelineSceneManager in the scene: " +
                   (scene ? scene->name() : std::string()));
      // Leaves before subscribing, so without a manager the ALL mode never reacts to the director,
      // not even to end hints.
      return;
    }
  }
  director_ = GetComponent<PlayableDirector>();
  if (director_)
    playedToken_ = director_->played.AddListener([this](PlayableDirector*) { OnPlayed(); });
}

void StopOtherTimelines::OnDestroy() {
  if (PlayableDirector* director = director_.get()) director->played.RemoveListener(playedToken_);
}

void StopOtherTimelines::OnPlayed() {
  if (HintManager* hints = hintManager.get()) hints->StopAllHints();
  if (stopType == StopType::SPECIFIC) {
    // Works on a copy, since stopping a director runs its listeners and those could change the
    // list during the loop.
    std::vector<Ref<PlayableDirector>> directors = directorsToStop;
    for (const Ref<PlayableDirector>& director : directors) {
      if (director) director->Stop();
    }
    return;
  }
  // Passes its own director as the one to keep, or the cutscene that just began would be stopped
  // too.
  if (TimelineSceneManager* manager = timelineSceneManager.get())
    manager->StopAllOtherTimelines(director_.get());
}

}  // namespace velbrook::hoistling
