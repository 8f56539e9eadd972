#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/Singleton.h"
#include "game/persistence/PKeys.h"

namespace velbrook::hoistling {

struct MarshmallowObject {
  int Id = 0;
  int Episode = 0;
  std::string Level;
};

// The progress model: levels reached and last played, finished episodes, tools, tutorials,
// marshmallows and collectibles. Held in statics, so it outlives the component and the
// scenes; loaded each time the component is created and written to the store on every change.
class GameProgressManager : public Singleton<GameProgressManager> {
 public:
  static const std::array<int, PKeys::kEpisodeCount>& MaxLevelReached() { return _maxLevelReached; }
  static const std::array<int, PKeys::kEpisodeCount>& LastLevelPlayed() { return _lastLevelPlayed; }
  static const std::array<bool, PKeys::kEpisodeCount>& EpisodeFinished() {
    return _episodeFinished;
  }
  static const std::array<bool, 3>& ToolCreated() { return _toolCreated; }
  static const std::array<bool, 27>& SpaceShuttleTutorialWatched() {
    return _spaceShuttleTutorialWatched;
  }
  static const std::array<bool, 60>& MarshmallowsPicked() { return _marshmallowPicked; }
  static const std::array<int, 9>& SpaceShuttleObject() { return _spaceShuttleObject; }

  // finishingLevel is the level whose reaching finishes the episode, -1 for none.
  static void SaveLevelProgress(int levelIndex, int episode, int finishingLevel = -1,
                                bool save = false);
  static void SaveLastLevelPlayed(int levelIndex, int episode);
  static void SaveEpisodeFinishedStatus(int episode, bool skipSaveProgressToSwitch = false);
  static bool EpisodeFinishedStatus(int episode);
  static void UnlockEpisode(int episode);
  static void UnlockAllEpisodes(bool reloadGame);
  static void UnlockTools(bool save = false);
  static void UnlockDecorations(bool save = false);
  static void SaveToolCreated(int tool, bool save = false);
  static void SaveSpaceShuttleTutorialWatched(int tutorial, bool save = false);
  static void SaveMarshmallow(const MarshmallowObject& marshmallow, bool save = false);
  static void SaveSpaceShuttleObject(int index, int variation);
  static bool HasCollectibe(const std::string& colName);
  static void SaveCollectible(const std::string& colName);
  static void GetSavedCollectibles() {}
  static void ClearEverything();
  // The stored language text of the last load, handed once to the language manager, which
  // applies it when it is created.
  static std::optional<std::string> TakeLoadedLanguage();

  // The files the game keeps in the persistent data folder: the build files and the collectible
  // save file. A progress reset deletes these and nothing else.
  static constexpr std::array<std::string_view, 5> kDataFileNames{
      "scrapfriend_creation.json", "intercom_creation.json", "spaceShip_creation.json",
      "story_creation.json", "collectibleSaveObject.json"};

  void OnCreate() override;
  static void Describe(engine::TypeDescriber<GameProgressManager>& d);

 private:
  static void LoadProgress();
  static void updateEpisodeStatus(int levelIndex, int episode, int finishingLevel);
  static void DeleteDataFiles();

  static inline std::array<int, PKeys::kEpisodeCount> _maxLevelReached{};
  static inline std::array<int, PKeys::kEpisodeCount> _lastLevelPlayed{};
  static inline std::array<bool, PKeys::kEpisodeCount> _episodeFinished{};
  static inline std::array<bool, 3> _toolCreated{};
  static inline std::array<bool, 27> _spaceShuttleTutorialWatched{};
  static inline std::array<bool, 60> _marshmallowPicked{};
  static inline std::array<int, 9> _spaceShuttleObject{};
  static inline std::vector<std::string> _collectibles;
  static inline std::optional<std::string> _loadedLanguage;

  // Gives GameProgressReset write access to the arrays, which the getters expose as const.
  friend struct GameProgressReset;
};

}  // namespace velbrook::hoistling
