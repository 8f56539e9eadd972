#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>
#include <vector>

#include "engine/render/BandWorkers.h"

namespace velbrook::test {
namespace {

using engine::BandWorkers;

// Many jobs in a row, of sizes that leave threads idle or busy: a piece lost or taken twice
// (a late thread still working on the job before) shows as a count other than one.
TEST(BandWorkers, EveryPieceOfEveryJobRunsExactlyOnce) {
  for (int threads : {1, 2, 3, 8}) {
    BandWorkers workers;
    workers.SetThreadCount(threads);
    for (int job = 0; job < 300; ++job) {
      int count = job % 5 == 0 ? 1 : job % 47;
      auto hits = std::make_unique<std::atomic<int>[]>(size_t(count) + 1);
      workers.Run(count, [&](int i) { hits[size_t(i)]++; });
      for (int i = 0; i < count; ++i)
        ASSERT_EQ(hits[size_t(i)], 1)
            << "piece " << i << " of job " << job << ", " << threads << " threads";
    }
  }
}

TEST(BandWorkers, OneThreadRunsEverythingOnTheCaller) {
  BandWorkers workers;
  workers.SetThreadCount(1);
  std::vector<std::thread::id> ran(20);
  workers.Run(20, [&](int i) { ran[size_t(i)] = std::this_thread::get_id(); });
  for (const auto& id : ran) EXPECT_EQ(id, std::this_thread::get_id());
}

TEST(BandWorkers, SeveralThreadsShareTheWorkAndCanBeChangedBetweenJobs) {
  BandWorkers workers;
  workers.SetThreadCount(4);
  EXPECT_EQ(workers.threadCount(), 4);
  // Each piece waits for another to start: only pieces running at the same time see that.
  // The wait is bounded so that a fault fails the test instead of hanging it.
  std::atomic<int> started{0}, together{0};
  workers.Run(4, [&](int) {
    started++;
    auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (started < 2 && std::chrono::steady_clock::now() < giveUp) std::this_thread::yield();
    together += started >= 2;
  });
  EXPECT_EQ(together, 4);
  workers.SetThreadCount(2);
  std::atomic<int> sum{0};
  workers.Run(10, [&](int i) { sum += i; });
  EXPECT_EQ(sum, 45);
}

TEST(BandWorkers, DefaultIsOnePerCoreAndAtLeastOne) {
  BandWorkers workers;
  int cores = int(std::thread::hardware_concurrency());
  EXPECT_EQ(workers.threadCount(), cores > 0 ? cores : 1);
  workers.SetThreadCount(-3);
  EXPECT_EQ(workers.threadCount(), cores > 0 ? cores : 1);
}

}  // namespace
}  // namespace velbrook::test
