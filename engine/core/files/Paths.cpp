/*
 * Works out the folders the game reads from and writes to. Each folder getter returns the override
 * a setter stored in the shared state, or else a default: the persistent folder comes from the
 * environment, the content and generated folders from a search that starts at the running program.
 * That search's result lasts for the life of the process, while overrides may change at any time.
 * Asking for the persistent folder or the preference store also creates folders.
 */
#include "engine/core/files/Paths.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>

#include "engine/core/files/BuildInfo.h"
#include "engine/core/files/Files.h"
#include "engine/core/files/Log.h"

namespace velbrook::engine {
namespace {

namespace fs = std::filesystem;

struct PathState {
  std::optional<std::string> persistent;
  // The last path PersistentDataPath tried to create, whether or not that worked.
  std::string persistentCreated;
  std::optional<std::string> content;
  std::optional<std::string> generated;
  std::optional<std::string> streaming;
};

PathState& State() {
  static PathState state;
  return state;
}

std::string WithoutTrailingSlash(std::string path) {
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  return path;
}

// An empty path becomes no override, which puts the getter back on its default.
std::optional<std::string> Override(std::string path) {
  if (path.empty()) return std::nullopt;
  return WithoutTrailingSlash(std::move(path));
}

std::string EnvOrEmpty(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

// $HOME wins over the user database, and the current folder is the last resort, so the result is
// never empty.
std::string HomeFolder() {
  std::string home = EnvOrEmpty("HOME");
  if (!home.empty()) return home;
  const passwd* entry = getpwuid(getuid());
  if (entry && entry->pw_dir && entry->pw_dir[0] != '\0') return entry->pw_dir;
  return ".";
}

std::string DefaultPersistentDataPath() {
  // The base directory rules only accept absolute XDG paths.
  std::string xdg = EnvOrEmpty("XDG_DATA_HOME");
  if (!xdg.empty() && xdg.front() == '/') return WithoutTrailingSlash(xdg) + "/hoistling";
  return WithoutTrailingSlash(HomeFolder()) + "/.local/share/hoistling";
}

fs::path ProgramFolder() {
  std::error_code ec;
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (ec) return fs::current_path(ec);
  return exe.parent_path();
}

// An installed program lies in PREFIX/bin with its data in PREFIX/share/NAME; a build tree, its
// tests and tools are laid out the same way, so nothing of the build's own paths is compiled in.
std::string FindDataFolder() {
  fs::path program = ProgramFolder();
  fs::path relative = fs::path("share") / BuildInfo::Name();
  std::error_code ec;
  fs::path folder = program;
  // Three rounds at most: for /opt/x/bin they try share/NAME/content under /opt/x/bin, /opt/x and
  // /opt.
  for (int up = 0; up < 3 && !folder.empty(); ++up, folder = folder.parent_path()) {
    if (fs::is_directory(folder / relative / "content", ec)) return (folder / relative).string();
  }
  Log::Errorf("The game's data was not found: no {} beside {} or up to two folders above it.",
              (relative / "content").string(), program.string());
  return (program / relative).string();
}

// The build tree's links are resolved so that messages name the files one edits.
std::string InDataFolder(const char* name) {
  // Shared by both names, so the search and its error line happen at most once.
  static const std::string folder = FindDataFolder();
  std::error_code ec;
  fs::path path = fs::path(folder) / name;
  fs::path resolved = fs::canonical(path, ec);
  return (ec ? path : resolved).string();
}

const std::string& DefaultContentPath() {
  static const std::string path = InDataFolder("content");
  return path;
}

const std::string& DefaultGeneratedPath() {
  static const std::string path = InDataFolder("generated");
  return path;
}

}  // namespace

std::string Paths::PersistentDataPath() {
  auto& s = State();
  std::string path = s.persistent.value_or(DefaultPersistentDataPath());
  // The path is recorded before the attempt, so a failure is logged once and not on every call; a
  // changed path is tried anew.
  if (s.persistentCreated != path) {
    s.persistentCreated = path;
    if (!Files::CreateDirectories(path)) {
      Log::Errorf("The persistent data folder {} could not be created; nothing can be saved.",
                  path);
    }
  }
  return path;
}

void Paths::SetPersistentDataPath(std::string path) {
  State().persistent = Override(std::move(path));
}

bool Paths::IsHomeOrAbove(const std::string& path) {
  std::error_code ec;
  fs::path folder = fs::weakly_canonical(fs::absolute(path, ec), ec);
  // A path that cannot be resolved counts as one to leave alone.
  if (ec) return true;
  fs::path home = fs::weakly_canonical(fs::absolute(HomeFolder(), ec), ec);
  if (ec) return true;
  if (folder == folder.root_path()) return true;
  // With home /home/u this compares /home/u, /home and /. The root is its own parent, so the break
  // is what ends the loop there.
  for (fs::path above = home; !above.empty(); above = above.parent_path()) {
    if (above == folder) return true;
    if (above == above.parent_path()) break;
  }
  return false;
}

std::string Paths::ContentPath() {
  return State().content.value_or(DefaultContentPath());
}

void Paths::SetContentPath(std::string path) {
  State().content = Override(std::move(path));
}

std::string Paths::GeneratedPath() {
  return State().generated.value_or(DefaultGeneratedPath());
}

void Paths::SetGeneratedPath(std::string path) {
  State().generated = Override(std::move(path));
}

std::string Paths::PreferenceStorePath() {
  std::string folder = PersistentDataPath() + "/prefs";
  Files::CreateDirectories(folder);
  return folder + "/prefs.json";
}

std::string Paths::StreamingAssetsPath() {
  // The default follows GeneratedPath, so overriding that moves the streaming folder too.
  return State().streaming.value_or(GeneratedPath() + "/streaming");
}

void Paths::SetStreamingAssetsPath(std::string path) {
  State().streaming = Override(std::move(path));
}

}  // namespace velbrook::engine
