/*
 * Runs a child program to its end and returns its exit code with the text it printed. The child
 * writes into a temporary file, which is read back once the child has ended and deleted when the
 * call returns. With a file, unlike a pipe, the child cannot stall on a full buffer while the
 * parent is only waiting. The path search is separate, since the spawn call does none; its result
 * can serve as the first argument.
 */
#include "tools/sound_generator/Subprocess.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <stdexcept>

extern char** environ;

namespace velbrook::hoistling::tools {
namespace {

// Owns both the open descriptor and the file on disk. Copying is disabled because a second owner
// would close and delete them twice.
class CaptureFile {
 public:
  CaptureFile() {
    const std::string pattern =
        (std::filesystem::temp_directory_path() / "hoistling-XXXXXX").string();
    // mkstemp writes the final name over the Xs, so it needs a writable, zero-terminated buffer.
    buffer.assign(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    fd = mkstemp(buffer.data());
    if (fd < 0)
      throw std::runtime_error(fmt::format("cannot create {}: {}", pattern, strerror(errno)));
  }
  ~CaptureFile() {
    close(fd);
    unlink(buffer.data());
  }
  CaptureFile(const CaptureFile&) = delete;
  CaptureFile& operator=(const CaptureFile&) = delete;

  int descriptor() const { return fd; }
  std::string Contents() const {
    // Opening by name gives a fresh read position at the start. The descriptor shares its position
    // with the child, whose writes have moved it forward.
    std::ifstream in(buffer.data(), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }

 private:
  std::vector<char> buffer;
  int fd = -1;
};

class SpawnActions {
 public:
  explicit SpawnActions(int outputFd) {
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, outputFd, 1);
    // Both streams duplicate one descriptor and so share one file position. Opened separately,
    // they would overwrite each other's text.
    posix_spawn_file_actions_adddup2(&actions, outputFd, 2);
  }
  ~SpawnActions() { posix_spawn_file_actions_destroy(&actions); }
  SpawnActions(const SpawnActions&) = delete;
  SpawnActions& operator=(const SpawnActions&) = delete;

  const posix_spawn_file_actions_t* get() const { return &actions; }

 private:
  posix_spawn_file_actions_t actions;
};

int WaitFor(pid_t pid) {
  int status = 0;
  while (waitpid(pid, &status, 0) < 0) {
    // A signal can interrupt the wait while the child is still running, so EINTR means wait again.
    if (errno != EINTR) throw std::runtime_error(fmt::format("waitpid: {}", strerror(errno)));
  }
  if (WIFEXITED(status)) return WEXITSTATUS(status);
  // Follows the shell convention: a child killed by signal 9 gives 137.
  return 128 + WTERMSIG(status);
}

}  // namespace

ProcessResult RunProcess(const std::vector<std::string>& argv) {
  if (argv.empty()) throw std::runtime_error("no program to run");
  std::vector<char*> args;
  // The pointers borrow the strings in `argv`, which must stay unchanged until the spawn. The list
  // ends with a null pointer, as the call requires.
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  CaptureFile capture;
  SpawnActions actions(capture.descriptor());
  pid_t pid = 0;
  const int error = posix_spawn(&pid, args[0], actions.get(), nullptr, args.data(), environ);
  // posix_spawn returns its error number instead of setting errno.
  if (error != 0) {
    throw std::runtime_error(fmt::format("cannot run {}: {}", argv[0], strerror(error)));
  }
  ProcessResult result;
  result.exitCode = WaitFor(pid);
  result.output = capture.Contents();
  return result;
}

std::optional<std::filesystem::path> FindOnPath(std::string_view program) {
  const char* path = std::getenv("PATH");
  if (path == nullptr) return std::nullopt;
  std::istringstream dirs(path);
  std::string dir;
  while (std::getline(dirs, dir, ':')) {
    // Shells read an empty PATH entry as the current directory; here it is skipped.
    if (dir.empty()) continue;
    const std::filesystem::path candidate = std::filesystem::path(dir) / program;
    // Directories can pass the execute check too, so they are ruled out separately.
    if (access(candidate.c_str(), X_OK) == 0 && !std::filesystem::is_directory(candidate)) {
      return candidate;
    }
  }
  return std::nullopt;
}

}  // namespace velbrook::hoistling::tools
