/*
 * Keeps the player's progress in static members and writes changes to the Prefs store under the
 * keys in PKeys. OnCreate fills the level, episode and tool arrays from the store and empties the
 * collectibles list; after that the Save methods update memory and store together. Episode numbers
 * given by callers pass through Kept before they index an array. The Unlock methods end in the
 * Save methods, while ClearEverything resets memory and keys, deletes the data files and reloads
 * the game last.
 */
#include "game/persistence/GameProgressManager.h"

#include <algorithm>
#include <utility>

#include "engine/core/files/Files.h"
#include "engine/core/files/Log.h"
#include "engine/core/files/Paths.h"
#include "engine/core/files/Prefs.h"
#include "engine/core/reflection/Reflection.h"
#include "game/core/StaticLoader.h"
#include "game/core/StaticState.h"
#include "game/persistence/PrefsManager.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

// A friend of the manager because the statics are private. It resets memory only and leaves the
// store alone.
struct GameProgressReset {
  static void Reset() {
    GameProgressManager::_maxLevelReached.fill(0);
    GameProgressManager::_lastLevelPlayed.fill(0);
    GameProgressManager::_episodeFinished.fill(false);
    GameProgressManager::_toolCreated.fill(false);
    GameProgressManager::_spaceShuttleTutorialWatched.fill(false);
    GameProgressManager::_marshmallowPicked.fill(false);
    GameProgressManager::_spaceShuttleObject.fill(0);
    GameProgressManager::_collectibles.clear();
    GameProgressManager::_loadedLanguage.reset();
  }
};

namespace {
// Exists for the side effect of its initialiser, which registers the reset at program start.
[[maybe_unused]] const bool kReset = StaticState::Register(GameProgressReset::Reset);

// Progress is kept for the episodes the store has keys for; any other number would index past
// them.
bool Kept(int episode) {
  return episode >= 0 && episode < PKeys::kEpisodeCount;
}
}  // namespace

void GameProgressManager::Describe(TypeDescriber<GameProgressManager>& d) {
  d.Base<Behaviour>()
      .Method("ClearEverything", &GameProgressManager::ClearEverything)
      .Method("UnlockAllEpisodes", &GameProgressManager::UnlockAllEpisodes)
      .Method("UnlockTools", &GameProgressManager::UnlockTools)
      .Method("UnlockDecorations", &GameProgressManager::UnlockDecorations);
}

void GameProgressManager::OnCreate() {
  LoadProgress();
}

// A missing key reads as 0, so an empty store gives level 0 and nothing finished. Flags are stored
// as integers, and any value but 0 counts as true.
void GameProgressManager::LoadProgress() {
  _loadedLanguage = PrefsManager::StoredLanguage();
  for (int i = 0; i < PKeys::kEpisodeCount; ++i) {
    _maxLevelReached[i] = Prefs::GetInt(PKeys::LevelReachedInEpisode[i], 0);
    _lastLevelPlayed[i] = Prefs::GetInt(PKeys::LastLevelPlayedInEpisode[i], 0);
    _episodeFinished[i] = Prefs::GetInt(PKeys::FinishedEpisode[i], 0) != 0;
  }
  for (size_t i = 0; i < _toolCreated.size(); ++i)
    _toolCreated[i] = Prefs::GetInt(PKeys::Tools[i], 0) != 0;
  _collectibles.clear();
}

std::optional<std::string> GameProgressManager::TakeLoadedLanguage() {
  // Leaves the member empty, so a second call returns nothing until the next load.
  return std::exchange(_loadedLanguage, std::nullopt);
}

void GameProgressManager::SaveLevelProgress(int levelIndex, int episode, int finishingLevel, bool) {
  if (!Kept(episode)) return;
  // Runs whether or not the level is a new high. Take a stored level of 7 and a finishing level of
  // 8: reaching 8 marks the episode finished, which re-reads 7 from the store, and the check below
  // then raises both copies to 8. Replaying level 3 later changes nothing.
  updateEpisodeStatus(levelIndex, episode, finishingLevel);
  if (_maxLevelReached[episode] < levelIndex) {
    _maxLevelReached[episode] = levelIndex;
    Prefs::SetInt(PKeys::LevelReachedInEpisode[episode], levelIndex);
  }
}

void GameProgressManager::updateEpisodeStatus(int levelIndex, int episode, int finishingLevel) {
  // Only episodes 1 to 9 can finish by reaching a level, and a finished one is not written again.
  if (episode < 1 || episode > 9 || _episodeFinished[episode]) return;
  // The match is exact: a level past the finishing one does not finish the episode. The default of
  // -1 stops here.
  if (finishingLevel < 0 || levelIndex != finishingLevel) return;
  SaveEpisodeFinishedStatus(episode);
}

void GameProgressManager::SaveEpisodeFinishedStatus(int episode, bool) {
  if (!Kept(episode)) return;
  Prefs::SetInt(PKeys::FinishedEpisode[episode], 1);
  // Memory is refreshed from the store, so a level written there beforehand is picked up too.
  // UnlockEpisode and UnlockAllEpisodes rely on this.
  _maxLevelReached[episode] = Prefs::GetInt(PKeys::LevelReachedInEpisode[episode], 0);
  _episodeFinished[episode] = Prefs::GetInt(PKeys::FinishedEpisode[episode], 1) != 0;
}

bool GameProgressManager::EpisodeFinishedStatus(int episode) {
  if (!Kept(episode)) return false;
  // Asks the store and not the array, so the answer does not depend on LoadProgress having run.
  return Prefs::GetInt(PKeys::FinishedEpisode[episode], 0) != 0;
}

void GameProgressManager::SaveLastLevelPlayed(int levelIndex, int episode) {
  if (!Kept(episode)) return;
  Prefs::SetInt(PKeys::LastLevelPlayedInEpisode[episode], levelIndex);
  _lastLevelPlayed[episode] = levelIndex;
}

void GameProgressManager::UnlockEpisode(int episode) {
  if (!Kept(episode)) return;
  Prefs::SetInt(PKeys::FinishedEpisode[episode], 1);
  // Must come before the call below, which copies the stored level into memory; the other way
  // round, memory would keep the old level.
  Prefs::SetInt(PKeys::LevelReachedInEpisode[episode], 20);
  SaveEpisodeFinishedStatus(episode);
}

void GameProgressManager::UnlockAllEpisodes(bool reloadGame) {
  for (const auto& key : PKeys::FinishedEpisode) Prefs::SetInt(key, 1);
  for (const auto& key : PKeys::LevelReachedInEpisode) Prefs::SetInt(key, 20);
  for (int i = 0; i < PKeys::kEpisodeCount; ++i) SaveEpisodeFinishedStatus(i);
  // Last, so that the reloaded game finds the unlocked values in the store.
  if (reloadGame) StaticLoader::ReloadFullGame();
}

void GameProgressManager::UnlockTools(bool) {
  for (size_t i = 0; i < _toolCreated.size(); ++i) {
    _toolCreated[i] = true;
    SaveToolCreated(static_cast<int>(i));
  }
}

void GameProgressManager::UnlockDecorations(bool) {
  for (size_t i = 0; i < _spaceShuttleTutorialWatched.size(); ++i) {
    _spaceShuttleTutorialWatched[i] = true;
    SaveSpaceShuttleTutorialWatched(static_cast<int>(i));
  }
  for (size_t i = 0; i < PKeys::Marshmallows.size(); ++i) {
    _marshmallowPicked[i] = true;
    // The whole key is passed as the level, so the search in SaveMarshmallow finds it. The two
    // zeros are not read there.
    SaveMarshmallow({0, 0, PKeys::Marshmallows[i]});
  }
}

void GameProgressManager::SaveToolCreated(int tool, bool) {
  Log::Info("** Tool " + std::to_string(tool) + " is created  **");
  // The number indexes the array directly, so it must be from 0 to 2.
  Prefs::SetInt(PKeys::Tools[tool], 1);
  _toolCreated[tool] = Prefs::GetInt(PKeys::Tools[tool], 1) != 0;
}

void GameProgressManager::SaveSpaceShuttleTutorialWatched(int tutorial, bool) {
  Log::Info("** Tutorial " + std::to_string(tutorial) + " is watched **");
  // Also a direct index, from 0 to 26.
  Prefs::SetInt(PKeys::SpaceShuttleTutorials[tutorial], 1);
  _spaceShuttleTutorialWatched[tutorial] =
      Prefs::GetInt(PKeys::SpaceShuttleTutorials[tutorial], 1) != 0;
}

void GameProgressManager::SaveMarshmallow(const MarshmallowObject& marshmallow, bool) {
  for (size_t i = 0; i < PKeys::Marshmallows.size(); ++i) {
    // The level may be just a part of a key. The first key that contains it is marked and the
    // search ends; if none does, nothing is saved.
    if (PKeys::Marshmallows[i].find(marshmallow.Level) == std::string::npos) continue;
    _marshmallowPicked[i] = true;
    Prefs::SetInt(PKeys::Marshmallows[i], 1);
    return;
  }
}

void GameProgressManager::SaveSpaceShuttleObject(int index, int variation) {
  // The index must be from 0 to 8; the variation is stored as given.
  _spaceShuttleObject[index] = variation;
  Prefs::SetInt(PKeys::SpaceShuttleObjects[index], variation);
}

bool GameProgressManager::HasCollectibe(const std::string& colName) {
  return std::find(_collectibles.begin(), _collectibles.end(), colName) != _collectibles.end();
}

void GameProgressManager::SaveCollectible(const std::string& colName) {
  // A known name is not added twice, though the list is still written again.
  if (!HasCollectibe(colName)) _collectibles.push_back(colName);
  std::string joined;
  // Each name brings its own comma and the loop below strips the trailing one, so "bolt" and
  // "gear" are stored as "bolt,gear".
  for (const std::string& name : _collectibles) joined += name + ",";
  while (!joined.empty() && joined.back() == ',') joined.pop_back();
  Prefs::SetString(PKeys::CollectedScrapTMP, joined);
}

// Only the files the game writes there: the data folder may have been pointed at a folder full
// of the player's own files.
void GameProgressManager::DeleteDataFiles() {
  std::string folder = Paths::PersistentDataPath();
  // Refusing skips only the deletion; ClearEverything still goes on to reload the game.
  if (Paths::IsHomeOrAbove(folder)) {
    Log::Errorf("Not deleting the game's files in {}: it is not a folder of the game's own.",
                folder);
    return;
  }
  for (std::string_view name : kDataFileNames)
    Files::DeleteWithTemporaries(folder + "/" + std::string(name));
}

void GameProgressManager::ClearEverything() {
  _collectibles.clear();
  _maxLevelReached.fill(0);
  _lastLevelPlayed.fill(0);
  _episodeFinished.fill(false);
  _toolCreated.fill(false);
  _spaceShuttleTutorialWatched.fill(false);
  _marshmallowPicked.fill(false);
  _spaceShuttleObject.fill(0);
  // These keys must be zero before the reload, because LoadProgress would otherwise bring the old
  // levels and finished episodes back into memory.
  for (const auto& key : PKeys::LastLevelPlayedInEpisode) Prefs::SetInt(key, 0);
  for (const auto& key : PKeys::FinishedEpisode) Prefs::SetInt(key, 0);
  for (const auto& key : PKeys::LevelReachedInEpisode) Prefs::SetInt(key, 0);
  DeleteDataFiles();
  StaticLoader::ReloadFullGame();
}

}  // namespace velbrook::hoistling
