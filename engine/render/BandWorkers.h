#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace velbrook::engine {

// A few threads that share out the numbered pieces of one job: Run(count, work) calls work(i)
// once for every i in [0, count), on the threads and on the caller, and returns when all are
// done. Which thread takes which piece depends on timing, so a piece must own what it writes.
// Run waits for the pieces, not for the threads: a thread that wakes late, on a busy machine,
// finds nothing left and holds nobody up. The threads are joined when the workers go.
class BandWorkers {
 public:
  BandWorkers() = default;
  ~BandWorkers();
  BandWorkers(const BandWorkers&) = delete;
  BandWorkers& operator=(const BandWorkers&) = delete;

  // Threads in all, the caller's included; 0 is one per core. The threads start on first use.
  void SetThreadCount(int count);
  int threadCount() const;
  void Run(int count, const std::function<void(int)>& work);

 private:
  using Work = std::function<void(int)>;
  void Start();
  void Stop();
  void Loop();
  // Takes pieces of job `job` until none are left; pieces of another job are never taken.
  void TakePieces(uint32_t job, const Work* work, int count);

  int wanted_ = 0;
  std::vector<std::thread> threads_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable finished_;
  const Work* work_ = nullptr;
  int count_ = 0;
  uint32_t job_ = 0;
  bool stopping_ = false;
  // The running job in the upper half, its next piece in the lower one.
  std::atomic<uint64_t> next_{0};
  std::atomic<int> done_{0};
};

}  // namespace velbrook::engine
