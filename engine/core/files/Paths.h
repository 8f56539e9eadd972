#pragma once

#include <string>

namespace velbrook::engine {

// Where the game reads and writes. Returned paths never end with a slash, so callers append
// "/name". A setter given an empty string goes back to the default.
class Paths {
 public:
  // $XDG_DATA_HOME/hoistling, else $HOME/.local/share/hoistling; the folder is created the first
  // time it is asked for.
  static std::string PersistentDataPath();
  static void SetPersistentDataPath(std::string path);
  // Whether path is the root, the home folder or a folder above it: a place that holds the
  // user's own files, which the game never created and must never clean up.
  static bool IsHomeOrAbove(const std::string& path);

  static std::string ContentPath();
  static void SetContentPath(std::string path);

  static std::string GeneratedPath();
  static void SetGeneratedPath(std::string path);

  // GeneratedPath() + "/streaming" unless set.
  // The preference store's file. It has a folder of its own inside the persistent data folder,
  // so that wiping the game's files there never takes the store with it. The folder is created.
  static std::string PreferenceStorePath();
  static std::string StreamingAssetsPath();
  static void SetStreamingAssetsPath(std::string path);
};

}  // namespace velbrook::engine
