#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velbrook::engine {

// Whole-file access. Failures are logged with the path and the system's reason and reported
// through the return value; a missing file is never logged by the readers.
class Files {
 public:
  // Whether the path names something, following symbolic links.
  static bool Exists(const std::string& path);
  // The whole content of a regular file (links are followed); nothing if it cannot be read.
  static std::optional<std::string> ReadAllText(const std::string& path);
  // Atomic replace: the text goes to a temporary file beside the target (".NAME.<unique>.tmp"),
  // is flushed to the disk and renamed over the target, so a crash leaves the old or the new
  // content, never a mix. On failure the old file is untouched and the temporary is removed.
  // Temporaries that interrupted saves of the same file left behind are removed after a write.
  static bool WriteAllText(const std::string& path, std::string_view text);
  // The same replace done on a thread of its own, so the caller never waits for the disk. Writes
  // of one file keep their order, and a text queued while an older one still waits replaces it.
  // Every other operation on a file first waits for the writes of that file (a listing, for
  // those of files in its folder), so what was written is what is read, listed or deleted;
  // other files are read without waiting for the disk. A failure is logged by the next call
  // that queues or waits.
  static void WriteAllTextInBackground(const std::string& path, std::string text);
  // Waits until the background writes are on the disk (the program does so before it exits).
  static void FinishBackgroundWrites();
  // Full paths of the entries directly in dir that are not directories (symbolic links are
  // listed as themselves, whatever they point to), sorted by name.
  static std::vector<std::string> ListFiles(const std::string& dir);
  // Full paths of the real sub-directories of dir (not links to directories), sorted by name.
  static std::vector<std::string> ListDirectories(const std::string& dir);
  // Removes a file or a symbolic link itself, never its target; refuses directories. False if
  // nothing was removed.
  static bool Delete(const std::string& path);
  // Delete, and also the temporaries that interrupted writes of this file left beside it.
  // True if the file itself was removed.
  static bool DeleteWithTemporaries(const std::string& path);
  // True when the folder exists afterwards.
  static bool CreateDirectories(const std::string& path);
  // Replaces `to` if it exists.
  static bool Rename(const std::string& from, const std::string& to);
};

}  // namespace velbrook::engine
