#include "engine/core/files/Files.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <map>
#include <mutex>
#include <system_error>
#include <thread>

#include "engine/core/files/Log.h"

namespace velbrook::engine {
namespace fs = std::filesystem;
namespace {

void FinishWritesOf(const std::string& path);

std::string OsError(int error) {
  return std::error_code(error, std::generic_category()).message();
}

std::string WriteFailure(const std::string& path, std::string_view step, int error) {
  return fmt::format("Could not write {} ({}: {}); the old file is left as it was.", path, step,
                     OsError(error));
}

bool WriteAll(int fd, std::string_view text) {
  while (!text.empty()) {
    ssize_t written = ::write(fd, text.data(), text.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) {
      if (written == 0) errno = EIO;
      return false;
    }
    text.remove_prefix(static_cast<size_t>(written));
  }
  return true;
}

// Opens a new file beside the target. The name holds the process id and a counter, so two
// writers never share a temporary; O_EXCL guards against leftovers of a crashed run.
int CreateTemporary(const fs::path& target, std::string& tempPath) {
  static std::atomic<unsigned> counter{0};
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::string name =
        fmt::format(".{}.{}.{}.tmp", target.filename().string(), ::getpid(), counter++);
    tempPath = (target.parent_path() / name).string();
    int fd = ::open(tempPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  errno = EEXIST;
  return -1;
}

// A failure here comes after the rename, when the new content is already in place; it only
// means the rename might not survive a power cut.
void SyncDirectory(const fs::path& dir) {
  int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  if (::fsync(fd) != 0 && errno != EINVAL) {
    Log::Warningf("Could not flush folder {} to the disk: {}.", dir.string(), OsError(errno));
  }
  ::close(fd);
}

// A save interrupted by a crash or a kill leaves its temporary behind. Those of processes that
// no longer run are removed when the same file is next written; a live writer's are kept.
void RemoveStaleTemporaries(const fs::path& target) {
  // Appended rather than concatenated: GCC 12 at -O2 warns falsely about the temporary's copy.
  std::string prefix = ".";
  prefix += target.filename().string();
  prefix += ".";
  fs::path dir = target.parent_path().empty() ? fs::path(".") : target.parent_path();
  std::error_code ec;
  for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    std::string name = it->path().filename().string();
    if (name.rfind(prefix, 0) != 0 || name.size() < prefix.size() + 4 ||
        name.compare(name.size() - 4, 4, ".tmp") != 0)
      continue;
    pid_t pid = static_cast<pid_t>(std::atoll(name.c_str() + prefix.size()));
    if (pid <= 0 || pid == ::getpid()) continue;
    if (::kill(pid, 0) == 0 || errno != ESRCH) continue;
    ::unlink(it->path().c_str());
  }
}

std::vector<std::string> ListEntries(const std::string& dir, bool directories) {
  std::vector<std::string> result;
  std::error_code ec;
  fs::directory_iterator it(dir, ec);
  if (ec) {
    if (ec != std::errc::no_such_file_or_directory) {
      Log::Errorf("Could not list folder {}: {}.", dir, ec.message());
    }
    return result;
  }
  for (; it != fs::directory_iterator(); it.increment(ec)) {
    std::error_code statusError;
    bool isDirectory = fs::is_directory(it->symlink_status(statusError));
    if (statusError) continue;  // removed while listing
    if (isDirectory == directories) result.push_back(it->path().string());
  }
  if (ec) Log::Errorf("Could not list all of folder {}: {}.", dir, ec.message());
  std::sort(result.begin(), result.end());
  return result;
}

}  // namespace

bool Files::Exists(const std::string& path) {
  FinishWritesOf(path);
  std::error_code ec;
  return fs::exists(path, ec);
}

std::optional<std::string> Files::ReadAllText(const std::string& path) {
  FinishWritesOf(path);
  // O_NONBLOCK keeps a FIFO at the path from stalling the caller; it changes nothing for files.
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) {
    if (errno != ENOENT) Log::Errorf("Could not read {}: {}.", path, OsError(errno));
    return std::nullopt;
  }
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    Log::Errorf("Could not read {}: it is not a regular file.", path);
    ::close(fd);
    return std::nullopt;
  }
  std::string text;
  char buffer[65536];
  for (;;) {
    ssize_t got = ::read(fd, buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      Log::Errorf("Could not read {}: {}.", path, OsError(errno));
      ::close(fd);
      return std::nullopt;
    }
    if (got == 0) break;
    text.append(buffer, static_cast<size_t>(got));
  }
  ::close(fd);
  return text;
}

namespace {

// One spelling per file, so that waits find the writes of a path however it was written.
fs::path Normal(const std::string& path) {
  std::error_code ec;
  fs::path full = fs::absolute(path, ec);
  return (ec ? fs::path(path) : full).lexically_normal();
}

// The reason the atomic replace failed, or empty. Logs nothing, so any thread may call it.
std::string TryWriteAllText(const std::string& path, std::string_view text) {
  fs::path target(path);
  if (target.filename().empty()) return WriteFailure(path, "no file name", EISDIR);
  std::string tempPath;
  int fd = CreateTemporary(target, tempPath);
  if (fd < 0) return WriteFailure(path, "creating the temporary file", errno);
  auto fail = [&](std::string_view step) {
    int error = errno;
    if (fd >= 0) ::close(fd);
    ::unlink(tempPath.c_str());
    return WriteFailure(path, step, error);
  };
  if (!WriteAll(fd, text)) return fail("writing");
  if (::fsync(fd) != 0) return fail("flushing to the disk");
  int closed = ::close(fd);
  fd = -1;
  if (closed != 0) return fail("closing");
  if (::rename(tempPath.c_str(), target.c_str()) != 0) return fail("replacing the old file");
  SyncDirectory(target.parent_path().empty() ? fs::path(".") : target.parent_path());
  RemoveStaleTemporaries(target);
  return {};
}

// One thread that does the queued writes, oldest file first, latest text of each file.
class BackgroundWriter {
 public:
  ~BackgroundWriter() {
    {
      std::unique_lock lock(mutex_);
      stopping_ = true;
    }
    changed_.notify_all();
    if (thread_.joinable()) thread_.join();
  }

  void Queue(const std::string& path, std::string text) {
    ReportFailures();
    std::unique_lock lock(mutex_);
    if (!pending_.contains(path)) order_.push_back(path);
    pending_[path] = std::move(text);
    if (!thread_.joinable()) thread_ = std::thread([this] { Run(); });
    changed_.notify_all();
  }

  void Finish() {
    Wait([](const fs::path&) { return true; });
  }

  // Waits for the queued and current writes whose target `concerns` tells; others go on.
  template <class F>
  void Wait(F&& concerns) {
    {
      std::unique_lock lock(mutex_);
      changed_.wait(lock, [&] {
        if (busy_ && concerns(busyPath_)) return false;
        return std::none_of(order_.begin(), order_.end(),
                            [&](const std::string& p) { return concerns(Normal(p)); });
      });
    }
    ReportFailures();
  }

 private:
  void ReportFailures() {
    std::vector<std::string> failures;
    {
      std::unique_lock lock(mutex_);
      failures.swap(failures_);
    }
    for (const std::string& failure : failures) Log::Error(failure);
  }

  void Run() {
    std::unique_lock lock(mutex_);
    while (true) {
      changed_.wait(lock, [this] { return stopping_ || !order_.empty(); });
      if (order_.empty()) return;
      std::string path = std::move(order_.front());
      order_.pop_front();
      std::string text = std::move(pending_[path]);
      pending_.erase(path);
      busy_ = true;
      busyPath_ = Normal(path);
      lock.unlock();
      std::string failure = TryWriteAllText(path, text);
      lock.lock();
      busy_ = false;
      if (!failure.empty()) failures_.push_back(std::move(failure));
      changed_.notify_all();
    }
  }

  std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<std::string> order_;
  std::map<std::string, std::string> pending_;
  std::vector<std::string> failures_;
  bool busy_ = false;
  fs::path busyPath_;
  bool stopping_ = false;
  std::thread thread_;
};

BackgroundWriter& Writer() {
  static BackgroundWriter writer;
  return writer;
}

// A read, test or removal of one file waits only for the writes of that file: a level start
// reading its data never waits for the progress store's flush to the disk.
void FinishWritesOf(const std::string& path) {
  fs::path target = Normal(path);
  Writer().Wait([&](const fs::path& written) { return written == target; });
}

void FinishWritesIn(const std::string& dir) {
  fs::path folder = Normal(dir);
  Writer().Wait([&](const fs::path& written) { return written.parent_path() == folder; });
}

}  // namespace

bool Files::WriteAllText(const std::string& path, std::string_view text) {
  FinishWritesOf(path);
  std::string failure = TryWriteAllText(path, text);
  if (failure.empty()) return true;
  Log::Error(failure);
  return false;
}

void Files::WriteAllTextInBackground(const std::string& path, std::string text) {
  Writer().Queue(path, std::move(text));
}

void Files::FinishBackgroundWrites() {
  Writer().Finish();
}

std::vector<std::string> Files::ListFiles(const std::string& dir) {
  FinishWritesIn(dir);
  return ListEntries(dir, false);
}

std::vector<std::string> Files::ListDirectories(const std::string& dir) {
  return ListEntries(dir, true);
}

bool Files::Delete(const std::string& path) {
  FinishWritesOf(path);
  std::error_code ec;
  fs::file_status status = fs::symlink_status(path, ec);
  if (!fs::exists(status)) return false;
  if (fs::is_directory(status)) {
    Log::Errorf("Not deleting {}: it is a folder.", path);
    return false;
  }
  if (::unlink(path.c_str()) != 0) {
    Log::Errorf("Could not delete {}: {}.", path, OsError(errno));
    return false;
  }
  return true;
}

bool Files::DeleteWithTemporaries(const std::string& path) {
  fs::path target(path);
  // Appended, not concatenated: GCC 12 at -O2 sees a false overlap in "." + name.
  std::string prefix = ".";
  prefix += target.filename().string();
  prefix += '.';
  for (const std::string& entry : ListFiles(target.parent_path().string())) {
    std::string name = fs::path(entry).filename().string();
    if (name.starts_with(prefix) && name.ends_with(".tmp")) Delete(entry);
  }
  return Delete(path);
}

bool Files::CreateDirectories(const std::string& path) {
  std::error_code ec;
  fs::create_directories(path, ec);
  std::error_code statusError;
  if (fs::is_directory(path, statusError)) return true;
  Log::Errorf("Could not create folder {}: {}.", path,
              ec ? ec.message() : std::string("a file of that name is in the way"));
  return false;
}

bool Files::Rename(const std::string& from, const std::string& to) {
  FinishWritesOf(from);
  FinishWritesOf(to);
  std::error_code ec;
  fs::rename(from, to, ec);
  if (!ec) return true;
  Log::Errorf("Could not rename {} to {}: {}.", from, to, ec.message());
  return false;
}

}  // namespace velbrook::engine
