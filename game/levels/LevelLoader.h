/*
 * Declares the singleton that holds the level lists and the state of a level change. Other code
 * asks it to load, reload or fold; LevelObjectFlipper reports back through NextLevelReadyToShow
 * once a new scene has started. The public delay fields are working state as well as settings,
 * since NextLevelReadyToShow and LevelChooserWait may overwrite them during a change.
 */
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/loop/Routine.h"
#include "engine/core/object/Event.h"
#include "engine/core/object/Ref.h"
#include "game/core/Singleton.h"
#include "game/levels/SceneCharacters.h"
#include "game/persistence/PKeys.h"

namespace velbrook::hoistling {

class LevelObjectFlipper;
class TransitionController;

// The scene name is what a level is loaded and found by. Entries with InLevelChooser false are
// passed over when the finishing level is sought.
struct Level {
  std::string levelName;
  std::string scene;
  bool InLevelChooser = true;
  static void Describe(engine::TypeDescriber<Level>& d);
};

// The table of episodes and levels, the current level, and the page-turn between levels:
// the old level folds down from right to left while the new one stands up.
class LevelLoader : public Singleton<LevelLoader> {
 public:
  SceneCharacters sceneCharacters;
  engine::Ref<TransitionController> transitionController;
  // Progress per second for a sweep from 0 to 2: 0.1 takes about 20 seconds, and 0.2 for
  // foldDownSpeed about 10.
  float pageFlipSpeed = 0.1f;
  float foldDownSpeed = 0.2f;
  float flipObjDurationUp = 0.35f;
  float flipObjDurationDown = 0.35f;
  float levelFlipDelay = 0.001f;
  float introTimeLineDelay = 0.8f;
  // 0 while no episode is known; LoadLevel then reads it from the active scene's name.
  int CurrentEpisodeNumber = 0;
  std::string currentSceneName;
  // A copy of the current episode's list, not a view of it, so later changes to the episode lists
  // do not show here.
  std::vector<Level> levels;
  // Where to resume each episode; 0 counts as nothing stored.
  std::array<int, PKeys::kEpisodeCount> levelIndexes{};
  std::vector<Level> episode1_levels, episode2_levels, episode3_levels, episode4_levels,
      episode5_levels, episode6_levels, episode7_levels, episode8_levels, episode9_levels;
  std::vector<Level> test_levels;
  engine::Event<> OnLevelLoadBegin;
  engine::Event<> OnLevelLoadCompleted;
  bool delayIntroTimeline = true;
  float delaySeconds = 1.5f;
  float delaySecondsForTimeline = 1.5f;
  float delaySecondsTimeLine_noMouseHole = 0;
  bool levelChooserUpdated = false;
  engine::Scene* lastLevelLoaded = nullptr;
  bool fromLevelChooser = false;
  bool LevelChooserTransitionReady = false;
  // Index of the level to unload after the page turn, -1 for none.
  int PrevLevel = -1;

  void LoadLevel(int nextLevelIndex, int episodeNumber);
  void LoadNextLevel(bool instant = false, bool simple = false);
  // The episode a scene belongs to, from its name "E<episode>_<level>_<Name>".
  static int EpisodeOfScene(const std::string& name);
  void LoadPrevLevel(bool instant = false);
  void ReloadCurrentLevel();
  void ReloadCurrentLevel(bool instant);
  void FoldLevelDown(std::function<void()> onFlippedDown);
  void UnloadAllLevels(const std::vector<Level>* in_levels = nullptr);
  const Level* GetCurrentLevel() const;
  // Reads an unset index as 0, where GetCurrentLevel returns null.
  const Level* CurrentLevelData() const;
  int CurrentLevelIndex() const { return _currentLevel; }
  void SetCurrentLevelIndex(int index);
  int GetPrevLevel() const { return PrevLevel; }
  const std::string& CurrentSceneName() const { return currentSceneName; }
  LevelObjectFlipper* CurrentLevelObjectFlipper() const { return currentLevelFlipper.get(); }
  const std::vector<const std::vector<Level>*>& Episodes() const { return episodes_; }
  // The list of episodes 1 to 9, or the test levels for 10; null for any other number.
  const std::vector<Level>* EpisodeLevels(int episode) const;
  // The level whose reaching finishes the episode, -1 when its list has none.
  int EpisodeFinishingLevel(int episode) const;

  void NextLevelReadyToShow(LevelObjectFlipper& newLevelFlipper);
  void FixIndexFromEditor(const std::string& sceneName, int epNo);
  void SetLevelIndexWithoutLevelLoader(const std::string& sceneName);
  void setCurrentFlipper(LevelObjectFlipper* flipper);
  void AddToEpisode(const Level& level);
  float getDelaySecondsForIntroTimeline();

  void OnStart() override;
  void OnUpdate() override;
  void OnDestroy() override;
  static void Describe(engine::TypeDescriber<LevelLoader>& d);

 private:
  void PrimeEpisodeSpeaks(int epNumber);
  void OnNewLevelActive(engine::Scene* oldScene, engine::Scene* newScene);
  void LevelLoadCompleted();
  engine::Routine Unfold();
  engine::Routine LevelChooserWait();
  engine::Routine FoldDown(std::function<void()> onFlippedDown);
  std::vector<Level>* MutableEpisode(int episode);

  // Index into levels; -1 until a level is known and again after FoldDown.
  int _currentLevel = -1;
  engine::Ref<LevelObjectFlipper> oldLevelFlipper;
  engine::Ref<LevelObjectFlipper> currentLevelFlipper;
  // Points into the lists above, so the entries live as long as this object.
  std::vector<const std::vector<Level>*> episodes_;
  int activeSceneToken_ = 0;
  engine::RoutineHandle unfold_;
};

}  // namespace velbrook::hoistling
