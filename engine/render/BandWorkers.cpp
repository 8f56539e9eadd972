/*
 * Hands the numbered pieces of a job to a pool of threads and to the calling thread. Run publishes
 * the job under the mutex, wakes the pool, takes pieces itself and waits until done_ reaches the
 * count. There is one set of job state, so only one Run may be in progress at a time.
 */
#include "engine/render/BandWorkers.h"

#include <algorithm>

#if defined(__unix__)
#include <pthread.h>

#include <csignal>
#endif

namespace velbrook::engine {

BandWorkers::~BandWorkers() {
  Stop();
}

void BandWorkers::SetThreadCount(int count) {
  count = std::max(0, count);
  if (count == wanted_) return;
  Stop();
  wanted_ = count;
}

int BandWorkers::threadCount() const {
  if (wanted_ > 0) return wanted_;
  return std::max(1, int(std::thread::hardware_concurrency()));
}

void BandWorkers::Run(int count, const Work& work) {
  if (threadCount() <= 1 || count <= 1) {
    for (int i = 0; i < count; ++i) work(i);
    return;
  }
  if (threads_.empty()) Start();
  uint32_t job;
  {
    std::lock_guard lock(mutex_);
    job = ++job_;
    work_ = &work;
    count_ = count;
    done_ = 0;
    next_ = uint64_t(job) << 32;
  }
  wake_.notify_all();
  TakePieces(job, &work, count);
  std::unique_lock lock(mutex_);
  finished_.wait(lock, [&] { return done_ == count; });
  work_ = nullptr;
}

void BandWorkers::Start() {
  // Starts at 1 because the caller works too: a count of 4 makes 3 threads.
  for (int i = 1; i < threadCount(); ++i) threads_.emplace_back([this] { Loop(); });
}

void BandWorkers::Stop() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  for (std::thread& t : threads_) t.join();
  threads_.clear();
  stopping_ = false;
}

void BandWorkers::Loop() {
#if defined(__unix__)
  // Signals go to the program's own threads, as they would without these.
  sigset_t all;
  sigfillset(&all);
  pthread_sigmask(SIG_BLOCK, &all, nullptr);
#endif
  uint32_t seen = 0;
  for (;;) {
    const Work* work;
    int count;
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [&] { return stopping_ || job_ != seen; });
      if (stopping_) return;
      seen = job_;
      work = work_;
      count = count_;
    }
    TakePieces(seen, work, count);
  }
}

void BandWorkers::TakePieces(uint32_t job, const Work* work, int count) {
  for (;;) {
    // Job number and piece index are checked and advanced in one atomic step, so a thread late
    // from job 3 sees job 4 in the upper half and leaves. The index stops at count, so it does not
    // carry into the job number.
    uint64_t next = next_.load();
    do {
      if (uint32_t(next >> 32) != job || int(uint32_t(next)) >= count) return;
    } while (!next_.compare_exchange_weak(next, next + 1));
    // A piece of this job is taken, so Run has not returned and `work` is still there.
    (*work)(int(uint32_t(next)));
    if (done_.fetch_add(1) + 1 == count) {
      // Taking the mutex keeps this notify from falling between Run's test of done_ and its wait,
      // where it would be lost.
      std::lock_guard lock(mutex_);
      finished_.notify_all();
    }
  }
}

}  // namespace velbrook::engine
