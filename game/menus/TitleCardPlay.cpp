#include "game/menus/TitleCardPlay.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Wait.h"
#include "engine/render/Camera.h"
#include "game/audio/AudioManager.h"
#include "game/audio/LocalizedSoundBase.h"
#include "game/core/StaticLoader.h"
#include "game/levels/LevelDataLookup.h"
#include "game/levels/LevelLoader.h"
#include "game/persistence/GameProgressManager.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

void TitleCardPlay::Describe(TypeDescriber<TitleCardPlay>& d) {
  d.Base<Behaviour>()
      .Field("episode", &TitleCardPlay::episode)
      .Field("speak_Welcome", &TitleCardPlay::speak_Welcome)
      .Method("Play", &TitleCardPlay::Play);
}

namespace {
// The episode's closing scenes, after the last level the chooser shows, are not played again.
int LastPlayable(const std::vector<Level>& levels) {
  int last = static_cast<int>(levels.size()) - 1;
  while (last > 0 && !levels[last].InLevelChooser) --last;
  return last;
}
}  // namespace

void TitleCardPlay::OnEnable() {
  if (!speak_Welcome) return;
  if (AudioManager* audio = AudioManager::Instance()) audio->PlaySpeak(speak_Welcome.get(), 1, 1);
}

void TitleCardPlay::Play() {
  // A second tap while the level comes in would load it twice.
  if (playing_) return;
  LevelLoader* loader = LevelLoader::Instance();
  bool known = episode >= 1 && episode < PKeys::kEpisodeCount;
  const std::vector<Level>* levels = loader && known ? loader->EpisodeLevels(episode) : nullptr;
  if (!levels || levels->empty()) {
    Log::Errorf("There are no levels to play in episode {}", episode);
    return;
  }
  playing_ = true;
  if (AudioManager* audio = AudioManager::Instance()) audio->StopSpeak(speak_Welcome.get());
  int level = std::clamp(GameProgressManager::MaxLevelReached()[episode], 0, LastPlayable(*levels));
  ShowSkyOf((*levels)[level].scene);
  loader->LoadLevel(level, episode);
  StartRoutine(LeaveWhenLoaded((*levels)[level].scene));
}

// Whoever comes in through the mousehole finds the sky already set; coming from the title card
// the level would show the last one's.
void TitleCardPlay::ShowSkyOf(const std::string& levelScene) {
  std::shared_ptr<LevelObjectHolder> data = LevelDataLookup::ForScene(levelScene).currentLevel;
  Camera* camera = Camera::main();
  if (data && camera) camera->backgroundColor = data->skyColor;
}

// The name is taken by value so that it lives in the coroutine's frame; the pointer used by the
// wait condition stays valid while the routine is suspended.
Routine TitleCardPlay::LeaveWhenLoaded(std::string levelScene) {
  const std::string* name = &levelScene;
  co_await wait::Until([name] {
    Scene* scene = SceneManager::Get().GetSceneByName(*name);
    return scene && scene->isLoaded();
  });
  // Comes after the wait, so the title card stays up until the level is there to replace it.
  if (Scene* own = gameObject().scene()) StaticLoader::UnloadScene(own->name());
}

}  // namespace velbrook::hoistling
