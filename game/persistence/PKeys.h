/*
 * Names the saved values. The single keys are compile-time constants usable straight from the
 * header, while the tables are only declared here and get their strings in the source file.
 */
#pragma once

#include <array>
#include <string>

namespace velbrook::hoistling {

// The preference keys: the game's save format.
struct PKeys {
  static constexpr const char* GameLanguage = "game_language";
  static constexpr const char* CollectedScrapTMP = "collected_scrapTMP";
  static constexpr const char* MusicVolume = "music_volume";
  static constexpr const char* SfxVolume = "sfx_volume";
  static constexpr const char* SpeechVolume = "speech_volume";
  static constexpr const char* MusicMuted = "music_muted";
  static constexpr const char* SfxMuted = "sfx_muted";

  // Ten episodes plus the unused slot 0, so a valid episode index runs from 1 to 10. PerEpisode
  // loops up to this count.
  static constexpr int kEpisodeCount = 11;
  static const std::array<std::string, kEpisodeCount> LevelReachedInEpisode;
  static const std::array<std::string, kEpisodeCount> LastLevelPlayedInEpisode;
  static const std::array<std::string, kEpisodeCount> FinishedEpisode;
  // Position 0 belongs to episode 5, unlike the tables above, which are indexed by the episode
  // number itself.
  static const std::array<std::string, 3> Tools;
  static const std::array<std::string, 27> SpaceShuttleTutorials;
  static const std::array<std::string, 9> SpaceShuttleObjects;
  static const std::array<std::string, 60> Marshmallows;
};

}  // namespace velbrook::hoistling
