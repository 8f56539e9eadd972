#include "game/menus/MainMenuBase.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "game/core/StaticState.h"
#include "game/levels/LevelLoader.h"
#include "game/levels/LevelTransitionManager.h"
#include "game/menus/ButtonBase.h"
#include "game/startup/GameIntroManager.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

namespace {
Ref<MainMenuBase> _instance;
[[maybe_unused]] const bool kReset = StaticState::Register([] { _instance.Reset(); });
}  // namespace

void MainMenuBase::Describe(TypeDescriber<MainMenuBase>& d) {
  d.Base<Behaviour>()
      .Field("skipButton", &MainMenuBase::skipButton)
      .Method("GoToMenuFromFinishedEpisode", &MainMenuBase::GoToMenuFromFinishedEpisode);
}

MainMenuBase* MainMenuBase::Instance() {
  if (!_instance) _instance = GameObject::FindObjectOfType<MainMenuBase>();
  return _instance.get();
}

bool MainMenuBase::Exists() {
  return static_cast<bool>(_instance);
}

void MainMenuBase::OnStart() {
  if (!_instance) _instance = this;
  Ref<MainMenuBase> self = this;
  episodeEndedToken_ = LevelTransitionManager::episodeEnded.AddListener([self] {
    if (self && Instance() == self.get()) self->GoToMenuFromFinishedEpisode(true);
  });
}

void MainMenuBase::OnDestroy() {
  if (_instance.get() == this) _instance.Reset();
  if (episodeEndedToken_) LevelTransitionManager::episodeEnded.RemoveListener(episodeEndedToken_);
}

// Until the menu's screens exist, the episode ends where the game began: on the title card.
void MainMenuBase::GoToMenuFromFinishedEpisode(bool) {
  justFinishedEpisode = true;
  if (LevelLoader* loader = LevelLoader::Instance()) loader->UnloadAllLevels();
  GameIntroManager::OpenOnTitleCard();
}

}  // namespace velbrook::hoistling
