/*
 * Keeps the episode tables and runs the change from one level scene to the next. LoadLevel picks
 * the list and index, saves progress and loads the new scene additively, so the old one is still
 * there to be folded away. When the new scene's LevelObjectFlipper starts, it calls
 * NextLevelReadyToShow, which starts the Unfold routine; that drives both flippers with one
 * progress value and ends in LevelLoadCompleted, where the old scene is unloaded. A scene change
 * listener keeps currentSceneName up to date, and LoadLevel finds its place by that name when
 * _currentLevel is -1.
 */
#include "game/levels/LevelLoader.h"

#include <algorithm>
#include <cctype>

#include "engine/core/files/Assets.h"
#include "engine/core/files/Log.h"
#include "engine/core/loop/Clock.h"
#include "engine/core/loop/Input.h"
#include "engine/core/loop/SceneManager.h"
#include "engine/core/loop/Wait.h"
#include "engine/core/reflection/Reflection.h"
#include "game/audio/AudioManager.h"
#include "game/audio/LocalizedSoundBase.h"
#include "game/core/MenuHooks.h"
#include "game/core/StaticLoader.h"
#include "game/core/TransitionController.h"
#include "game/levels/LevelObjectFlipper.h"
#include "game/persistence/GameProgressManager.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

void Level::Describe(TypeDescriber<Level>& d) {
  d.Field("levelName", &Level::levelName)
      .Field("scene", &Level::scene)
      .Field("InLevelChooser", &Level::InLevelChooser);
}

// The loading methods go through lambdas because a member pointer carries no default arguments and
// ReloadCurrentLevel is overloaded. Running state such as levels and PrevLevel is not described.
void LevelLoader::Describe(TypeDescriber<LevelLoader>& d) {
  d.Base<Behaviour>()
      .Field("transitionController", &LevelLoader::transitionController)
      .Field("pageFlipSpeed", &LevelLoader::pageFlipSpeed)
      .Field("foldDownSpeed", &LevelLoader::foldDownSpeed)
      .Field("flipObjDurationUp", &LevelLoader::flipObjDurationUp)
      .Field("flipObjDurationDown", &LevelLoader::flipObjDurationDown)
      .Field("levelFlipDelay", &LevelLoader::levelFlipDelay)
      .Field("introTimeLineDelay", &LevelLoader::introTimeLineDelay)
      .Field("episode1_levels", &LevelLoader::episode1_levels)
      .Field("episode2_levels", &LevelLoader::episode2_levels)
      .Field("episode3_levels", &LevelLoader::episode3_levels)
      .Field("episode4_levels", &LevelLoader::episode4_levels)
      .Field("episode5_levels", &LevelLoader::episode5_levels)
      .Field("episode6_levels", &LevelLoader::episode6_levels)
      .Field("episode7_levels", &LevelLoader::episode7_levels)
      .Field("episode8_levels", &LevelLoader::episode8_levels)
      .Field("episode9_levels", &LevelLoader::episode9_levels)
      .Field("test_levels", &LevelLoader::test_levels)
      .Field("OnLevelLoadBegin", &LevelLoader::OnLevelLoadBegin)
      .Field("OnLevelLoadCompleted", &LevelLoader::OnLevelLoadCompleted)
      .Field("delaySeconds", &LevelLoader::delaySeconds)
      .Field("delaySecondsForTimeline", &LevelLoader::delaySecondsForTimeline)
      .Method(
          "LoadNextLevel", +[](LevelLoader& l) { l.LoadNextLevel(); })
      .Method(
          "LoadPrevLevel", +[](LevelLoader& l) { l.LoadPrevLevel(); })
      .Method(
          "ReloadCurrentLevel", +[](LevelLoader& l) { l.ReloadCurrentLevel(); })
      .Method(
          "FoldLevelDown", +[](LevelLoader& l) { l.FoldLevelDown(nullptr); });
}

std::vector<Level>* LevelLoader::MutableEpisode(int episode) {
  switch (episode) {
    case 1:
      return &episode1_levels;
    case 2:
      return &episode2_levels;
    case 3:
      return &episode3_levels;
    case 4:
      return &episode4_levels;
    case 5:
      return &episode5_levels;
    case 6:
      return &episode6_levels;
    case 7:
      return &episode7_levels;
    case 8:
      return &episode8_levels;
    case 9:
      return &episode9_levels;
    case 10:
      return &test_levels;
    default:
      return nullptr;
  }
}

// Returns index + 1, not the index itself. With ten levels whose last two are hidden from the
// chooser, indices 9 and 8 are passed over and index 7 gives 8.
int LevelLoader::EpisodeFinishingLevel(int episode) const {
  const std::vector<Level>* list = EpisodeLevels(episode);
  if (!list || list->empty()) return -1;
  int count = static_cast<int>(list->size());
  // The last level the chooser shows, looking back at most four entries, else the fifth-last.
  for (int back = 1; back <= 4; ++back) {
    int index = count - back;
    if (index < 0) return -1;
    if ((*list)[index].InLevelChooser) return index + 1;
  }
  // Same index + 1 form: the fifth-last entry has index count - 5, so twelve levels give 8.
  return count - 5 < 0 ? -1 : count - 4;
}

const std::vector<Level>* LevelLoader::EpisodeLevels(int episode) const {
  return const_cast<LevelLoader*>(this)->MutableEpisode(episode);
}

void LevelLoader::OnStart() {
  // When InitSingleton refuses this instance, no listener is added, so activeSceneToken_ stays 0
  // and OnDestroy has nothing to remove.
  if (!InitSingleton()) return;
  if (auto& setup = MenuHooks::Get().setupLevelChoosers) setup();
  activeSceneToken_ = SceneManager::Get().activeSceneChanged.AddListener(
      [this](Scene* from, Scene* to) { OnNewLevelActive(from, to); });
  episodes_.clear();
  for (int e = 1; e <= 7; ++e) episodes_.push_back(EpisodeLevels(e));
}

void LevelLoader::OnDestroy() {
  if (activeSceneToken_) SceneManager::Get().activeSceneChanged.RemoveListener(activeSceneToken_);
}

void LevelLoader::OnUpdate() {
  if (Input::GetKeyDown(KeyCode::N)) LoadNextLevel();
  if (Input::GetKeyDown(KeyCode::B) && _currentLevel > 0) LoadPrevLevel();
  if (Input::GetKeyDown(KeyCode::M)) ReloadCurrentLevel();
  if (Input::GetKeyDown(KeyCode::V)) FoldLevelDown(nullptr);
}

void LevelLoader::SetCurrentLevelIndex(int index) {
  int last = static_cast<int>(levels.size()) - 1;
  // The inner max keeps the upper bound at 0 for an empty list, because std::clamp needs a low
  // bound that is not above the high one.
  _currentLevel = std::clamp(index, 0, std::max(0, last));
}

const Level* LevelLoader::GetCurrentLevel() const {
  if (_currentLevel < 0 || _currentLevel >= static_cast<int>(levels.size())) return nullptr;
  return &levels[_currentLevel];
}

const Level* LevelLoader::CurrentLevelData() const {
  int index = std::max(0, _currentLevel);
  return index < static_cast<int>(levels.size()) ? &levels[index] : nullptr;
}

// The number is read up to the underscore, so the test levels' "E10_" give 10 (the third
// character alone would give 0); other names fall back to the digit at index 2.
int LevelLoader::EpisodeOfScene(const std::string& name) {
  if (name.size() >= 3 && name[0] == 'E' && std::isdigit(static_cast<unsigned char>(name[1]))) {
    int episode = 0;
    size_t i = 1;
    for (; i < name.size() && std::isdigit(static_cast<unsigned char>(name[i])); ++i)
      episode = episode * 10 + (name[i] - '0');
    if (i < name.size() && name[i] == '_') return episode;
  }
  // Shorter names have no index 2 and count as episode 0. The fallback reads "Ep4" as 4, but a
  // non-digit there gives a number outside 0 to 9, so callers check the range.
  if (name.size() < 3) return 0;
  return name[2] - '0';
}

// An episodeNumber of 0 means the current episode or, when that is 0 too, the one named by the
// active scene. A switch to another episode may replace the requested index with the one stored
// for it.
void LevelLoader::LoadLevel(int nextLevelIndex, int episodeNumber) {
  int episode = episodeNumber;
  if (episode == 0) episode = CurrentEpisodeNumber;
  if (episode == 0) {
    Scene* active = SceneManager::Get().GetActiveScene();
    episode = active ? EpisodeOfScene(active->name()) : 0;
  }
  int requested = nextLevelIndex;
  bool switching =
      episode != CurrentEpisodeNumber && episode >= 0 && episode < PKeys::kEpisodeCount;
  // Resume an episode where it was left.
  if (switching && levelIndexes[episode] != 0) nextLevelIndex = levelIndexes[episode];
  const std::vector<Level>* list = &levels;
  if (episode != 0) {
    if (const std::vector<Level>* chosen = EpisodeLevels(episode)) {
      list = chosen;
    } else {
      Log::Error(fmt::format("episode {0} is not available", episode));
    }
  }
  int current = _currentLevel;
  // The place is looked up by scene name. If currentSceneName is at index 3, a request for 0
  // becomes 4; if it is not in the list, current stays -1 and the request becomes 0.
  if (current == -1) {
    for (int i = 0; i < static_cast<int>(list->size()); ++i) {
      if ((*list)[i].scene == currentSceneName) current = i;
    }
    if (nextLevelIndex <= 0) nextLevelIndex = current + 1;
  }
  // Checked before anything changes: a bad index must leave the level playing and the progress
  // as it was.
  if (nextLevelIndex < 0 || nextLevelIndex >= static_cast<int>(list->size())) {
    Log::Error(fmt::format("LevelLoader has no level {0} in episode {1}", nextLevelIndex, episode));
    return;
  }
  if (switching && CurrentEpisodeNumber >= 0 && CurrentEpisodeNumber < PKeys::kEpisodeCount)
    levelIndexes[CurrentEpisodeNumber] = requested;
  if (episode != 0) {
    CurrentEpisodeNumber = episode;
    if (list != &levels) levels = *list;
  }
  _currentLevel = current;
  PrimeEpisodeSpeaks(episode);
  GameProgressManager::SaveLevelProgress(nextLevelIndex, episode, EpisodeFinishingLevel(episode));
  GameProgressManager::SaveLastLevelPlayed(nextLevelIndex, episode);
  // Listeners run before SetCurrentLevelIndex, so CurrentLevelIndex() does not give the new level
  // yet, while levels and CurrentEpisodeNumber already belong to the new episode.
  OnLevelLoadBegin.Invoke();
  PrevLevel = static_cast<int>(levels.size()) < _currentLevel ? -1 : _currentLevel;
  SetCurrentLevelIndex(nextLevelIndex);
  if (LevelObjectFlipper* flipper = currentLevelFlipper.get()) flipper->StartingNewLevelLoad();
  StaticLoader::LoadScene(levels[nextLevelIndex].scene, LoadSceneMode::Additive);
}

// Only episodes 1 to 7 have a primer name; other numbers end in the error line with nothing
// played, and LoadLevel carries on regardless.
void LevelLoader::PrimeEpisodeSpeaks(int epNumber) {
  std::shared_ptr<LocalizedSoundBase> primer;
  if (epNumber >= 1 && epNumber <= 7)
    primer = Resources::Load<LocalizedSoundBase>("EP" + std::to_string(epNumber) + "_Primer");
  if (!primer) {
    Log::Error("LevelLoader failed to prime speaks for ep nr " + std::to_string(epNumber));
    return;
  }
  Log::Info("Priming speaks for EP " + std::to_string(epNumber));
  if (AudioManager* audio = AudioManager::Instance()) audio->PlaySpeak(primer.get(), 1, 1);
}

void LevelLoader::LoadNextLevel(bool instant, bool) {
  // With five levels, index 4 stops here. An empty list gives -1 on the right, so an unset
  // _currentLevel stops too.
  if (_currentLevel >= static_cast<int>(levels.size()) - 1) return;
  // An instant change unloads the current scene now instead of leaving it standing until
  // LevelLoadCompleted.
  if (instant) {
    if (const Level* current = GetCurrentLevel()) StaticLoader::UnloadScene(current->scene);
  }
  LoadLevel(_currentLevel + 1, 0);
}

void LevelLoader::LoadPrevLevel(bool instant) {
  if (_currentLevel <= 0) return;
  if (instant) {
    if (const Level* current = GetCurrentLevel()) StaticLoader::UnloadScene(current->scene);
  }
  LoadLevel(_currentLevel - 1, 0);
}

void LevelLoader::ReloadCurrentLevel() {
  LoadLevel(_currentLevel, 0);
}

// Unlike the overload without arguments, turns an unset index into 0 first, so LoadLevel does not
// look the place up by scene name.
void LevelLoader::ReloadCurrentLevel(bool) {
  Log::Info("Reloading level");
  if (_currentLevel < 0) _currentLevel = 0;
  LoadLevel(_currentLevel, 0);
}

// Raises the same begin event as a load, though no scene is loaded here. FoldDown does not raise
// OnLevelLoadCompleted, so the callback is the sign that folding has ended; it may be empty.
void LevelLoader::FoldLevelDown(std::function<void()> onFlippedDown) {
  OnLevelLoadBegin.Invoke();
  StartRoutine(FoldDown(std::move(onFlippedDown)));
}

void LevelLoader::UnloadAllLevels(const std::vector<Level>* in_levels) {
  const std::vector<Level>& list = in_levels ? *in_levels : levels;
  // A level already on its way out (folded down, say) is not asked to go twice.
  for (const Level& level : list) {
    Scene* scene = SceneManager::Get().GetSceneByName(level.scene);
    if (scene && !scene->isUnloading()) StaticLoader::UnloadScene(level.scene);
  }
}

// Called by a LevelObjectFlipper from its OnStart. The flippers change places first, since the
// delay rules below weigh the old level against the new. With no old level there is nothing to
// fold, so no delay is set here; an old level with DelayFlipToNextLevel brings in the new level's
// own delays.
void LevelLoader::NextLevelReadyToShow(LevelObjectFlipper& newLevelFlipper) {
  oldLevelFlipper = currentLevelFlipper;
  currentLevelFlipper = &newLevelFlipper;
  delaySecondsTimeLine_noMouseHole = newLevelFlipper.delaySecondsTimeLine_noMouseHole;
  levelChooserUpdated = true;
  if (!oldLevelFlipper) {
    delayIntroTimeline = false;
  } else if (oldLevelFlipper->DelayFlipToNextLevel) {
    delaySeconds = newLevelFlipper.FlipperDelaySeconds;
    delaySecondsForTimeline = newLevelFlipper.TimelineDelaySeconds;
    delayIntroTimeline = true;
  } else {
    delayIntroTimeline = newLevelFlipper.DelayIntroTimeline;
  }
  if (fromLevelChooser) {
    StartRoutine(LevelChooserWait());
  } else {
    unfold_ = StartRoutine(Unfold());
  }
}

Routine LevelLoader::LevelChooserWait() {
  // Both are set before Unfold is started, because Unfold reads them at its start.
  delayIntroTimeline = true;
  delaySeconds = levelFlipDelay;
  unfold_ = StartRoutine(Unfold());
  // Holds the timeline back until the chooser signals; the delay then drops to introTimeLineDelay
  // but never under 0.1, so the default 0.8 stays 0.8.
  delaySecondsForTimeline = 6.6f;
  LevelChooserTransitionReady = false;
  while (!LevelChooserTransitionReady) co_await wait::NextFrame();
  LevelChooserTransitionReady = false;
  delaySecondsForTimeline = std::max(introTimeLineDelay, 0.1f);
}

// One progress value runs from 0 to 2: the old level folds between 0 and 1, the new one stands up
// between 1 and 2. At a pageFlipSpeed of 0.1 that takes about 20 seconds, extra waits aside.
Routine LevelLoader::Unfold() {
  if (delayIntroTimeline) co_await wait::Seconds(delaySeconds);
  if (LevelObjectFlipper* old = oldLevelFlipper.get()) old->FlippingOutBegins();
  co_await wait::EndOfFrame();
  float progress = 0;
  while (progress < 2) {
    // The refs are fetched anew on every pass, because a flipper may be destroyed while the
    // routine waits between frames.
    if (LevelObjectFlipper* old = oldLevelFlipper.get()) old->FlipObjectsOut(progress);
    LevelObjectFlipper* fresh = currentLevelFlipper.get();
    if (fresh && fresh->delaySecondsForFlip_noMousehole > 0) {
      if (LevelObjectFlipper* old = oldLevelFlipper.get()) old->FlippingOutDone();
      co_await wait::Seconds(fresh->delaySecondsForFlip_noMousehole);
    }
    if (LevelObjectFlipper* f = currentLevelFlipper.get()) f->FlipObjectsIn(progress);
    progress += Time::deltaTime() * pageFlipSpeed;
    co_await wait::NextFrame();
  }
  // The loop ends once progress reaches 2, so the line may never be tested at its end position;
  // these calls finish what the sweep left, such as objects beyond the edges.
  if (LevelObjectFlipper* f = currentLevelFlipper.get()) f->FlippingInDone();
  if (LevelObjectFlipper* old = oldLevelFlipper.get()) old->FlippingOutDone();
  LevelLoadCompleted();
}

// The old scene goes only now, since Unfold used its objects until the end. On a reload PrevLevel
// equals _currentLevel, so this step is skipped and OnNewLevelActive unloads the old copy.
void LevelLoader::LevelLoadCompleted() {
  if (PrevLevel >= 0 && PrevLevel < static_cast<int>(levels.size()) && PrevLevel != _currentLevel) {
    const std::string& scene = levels[PrevLevel].scene;
    if (SceneManager::Get().GetSceneByName(scene)) {
      auto op = StaticLoader::UnloadScene(scene);
      // Assets are dropped only after the unload has finished, as the old scene may use its own
      // until then.
      op->completed.AddListener([](AsyncOperation*) {
        Log::Info("LevelLoadCompleted: Unloading unused assets");
        Assets::UnloadUnused();
      });
    }
  }
  OnLevelLoadCompleted.Invoke();
}

// Takes the callback by value, so the routine's frame owns it after FoldLevelDown has returned.
Routine LevelLoader::FoldDown(std::function<void()> onFlippedDown) {
  if (LevelObjectFlipper* f = currentLevelFlipper.get()) f->FlippingOutBegins();
  co_await wait::EndOfFrame();
  float progress = 0;
  while (progress < 2) {
    if (LevelObjectFlipper* f = currentLevelFlipper.get()) f->FlipObjectsOut(progress);
    progress += Time::deltaTime() * foldDownSpeed;
    co_await wait::NextFrame();
  }
  // The scene is found through _currentLevel, so that index is reset only after the unload. The
  // callback comes last and sees both indices at -1.
  PrevLevel = -1;
  if (const Level* current = GetCurrentLevel()) {
    if (SceneManager::Get().GetSceneByName(current->scene))
      StaticLoader::UnloadScene(current->scene);
  }
  _currentLevel = -1;
  if (onFlippedDown) onFlippedDown();
}

// Equal names mean that a reload brought in a second copy of the scene. The old copy is unloaded
// through its pointer, as a name could not tell the two apart.
void LevelLoader::OnNewLevelActive(Scene* oldScene, Scene* newScene) {
  std::string from = oldScene ? oldScene->name() : "";
  std::string to = newScene ? newScene->name() : "";
  Log::Info(fmt::format("Scene active, from: {0} to: {1}", from, to));
  if (oldScene && newScene && from == to && oldScene->isLoaded())
    SceneManager::Get().UnloadSceneAsync(*oldScene);
  lastLevelLoaded = newScene;
  currentSceneName = to;
}

// Called as each level's flipper starts, so a level scene opened without LoadLevel also finds its
// list and index. Episode 0 leaves levels as it is; numbers outside 0 to 10 fall back to episode
// 1. An index that is already set is kept.
void LevelLoader::FixIndexFromEditor(const std::string& sceneName, int) {
  int episode = EpisodeOfScene(sceneName);
  if (episode < 0 || episode > 10) {
    levels = episode1_levels;
  } else if (episode >= 1) {
    levels = *MutableEpisode(episode);
  }
  if (_currentLevel != -1) return;
  for (int i = 0; i < static_cast<int>(levels.size()); ++i) {
    if (levels[i].scene == sceneName) _currentLevel = i;
  }
  if (_currentLevel != -1) return;
  auto lower = [](std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
  };
  for (int i = 0; i < static_cast<int>(levels.size()); ++i) {
    if (lower(levels[i].scene) == lower(sceneName)) _currentLevel = i;
  }
}

// Records index and progress without loading anything. The loop does not stop at a match, so for a
// scene listed twice the last entry stands.
void LevelLoader::SetLevelIndexWithoutLevelLoader(const std::string& sceneName) {
  for (int i = 0; i < static_cast<int>(levels.size()); ++i) {
    if (levels[i].scene != sceneName) continue;
    SetCurrentLevelIndex(i);
    GameProgressManager::SaveLevelProgress(i, CurrentEpisodeNumber,
                                           EpisodeFinishingLevel(CurrentEpisodeNumber));
  }
}

void LevelLoader::setCurrentFlipper(LevelObjectFlipper* flipper) {
  currentLevelFlipper = flipper;
}

// Duplicates are judged by levelName alone, so the same scene under another name is added.
void LevelLoader::AddToEpisode(const Level& level) {
  for (const Level& l : test_levels) {
    if (l.levelName == level.levelName) {
      Log::Info("Level is already part of test-levels :-)");
      return;
    }
  }
  test_levels.push_back(level);
}

float LevelLoader::getDelaySecondsForIntroTimeline() {
  LevelObjectFlipper* f = currentLevelFlipper.get();
  Scene* scene = f ? f->gameObject().scene() : nullptr;
  Log::Info(fmt::format("scene: {0}", scene ? scene->name() : std::string()));
  return delaySecondsForTimeline;
}

}  // namespace velbrook::hoistling
