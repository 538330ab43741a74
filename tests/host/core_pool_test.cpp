/*
 * Checks that the pool does each share exactly once, shares the work with the calling thread, and
 * copes when threads or memory are refused. RunRounds is the common workload: it counts every
 * share and collects the ids of the threads that took part. The failure tests run it again to show
 * that the pool still works.
 */
#include "host/common/core_pool.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <mutex>
#include <new>
#include <set>
#include <string>

#include "support/captured_log.h"
#include "support/failed_allocations.h"
#include "support/refused_threads.h"

namespace recollect {
namespace {

constexpr std::size_t kThreads = 4;
constexpr std::size_t kShares = 500;
constexpr int kRounds = 50;

/// Runs rounds of shares, and says which threads did them.
class CorePoolTest : public testing::Test, public CapturedLog {
 protected:
  void RunRounds() {
    for (int round = 0; round < kRounds; ++round) {
      // The counters belong to one round, so Run must not return while a helper can still touch
      // them.
      std::vector<std::atomic<int>> done(kShares);
      pool.Run(kShares, kThreads, [&](std::size_t share) {
        ++done[share];
        // The counters are atomic, but the set of ids is not and needs the lock.
        const std::scoped_lock lock(mutex);
        workers.insert(std::this_thread::get_id());
      });
      ASSERT_TRUE(std::all_of(done.begin(), done.end(), [](const auto& d) { return d == 1; }))
          << "round " << round;
    }
  }

  CorePool pool;
  std::mutex mutex;
  std::set<std::thread::id> workers;
};

TEST_F(CorePoolTest, EachShareIsDoneOnceByHelpersThatAreMadeOnce) {
  RunRounds();
  // The calling thread is one of the workers, so eight cores give 4 threads and 3 helpers, and two
  // cores give 1 helper. A helper may come too late for any share, hence the upper bound on
  // workers.
  const std::size_t threads = std::min<std::size_t>(kThreads, std::thread::hardware_concurrency());
  EXPECT_EQ(pool.helpers(), threads - 1);
  EXPECT_LE(workers.size(), threads);
  EXPECT_TRUE(workers.contains(std::this_thread::get_id()));
}

TEST_F(CorePoolTest, WithoutHelpersThisThreadDoesItAll) {
  const RefusedThreads refused(ThreadPurpose::Painting);
  RunRounds();
  EXPECT_EQ(pool.helpers(), 0U);
  EXPECT_EQ(workers, std::set{std::this_thread::get_id()});
  // The refusal is logged once, not in each of the 50 rounds.
  EXPECT_EQ(TimesLogged("No thread for painting ("), 1);
}

/// Where an allocation fails.
enum class Thrower : std::uint8_t { Helper, ThisThread };

TEST_F(CorePoolTest, WhereverAnAllocationFailsTheRoundEndsOnceEveryThreadHasLeftItsWork) {
  using namespace std::chrono_literals;
  if (std::thread::hardware_concurrency() < 2) GTEST_SKIP() << "a single core has no helper";
  constexpr std::size_t kLargest = std::size_t{1} << 20;
  const std::thread::id self = std::this_thread::get_id();
  for (const Thrower thrower : {Thrower::Helper, Thrower::ThisThread}) {
    SCOPED_TRACE(static_cast<int>(thrower));
    const FailedAllocations failing(kLargest, thrower == Thrower::Helper
                                                  ? FailedAllocations::On::OtherThreads
                                                  : FailedAllocations::On::ThisThread);
    std::atomic<bool> helperBegan = false;
    std::atomic<bool> helperEnded = false;
    std::array<std::string, 2> blocks;
    // Each thread takes one share, since this one waits for a helper to take the other.
    const auto work = [&](std::size_t /*share*/) {
      if (std::this_thread::get_id() != self) {
        helperBegan = true;
        // One byte over the limit makes this allocation fail when helpers are the ones refused, so
        // helperEnded stays false. Otherwise the helper sleeps on while this thread throws, and
        // Run must wait for it, because the work uses locals of this test.
        blocks[0].resize(kLargest + 1);
        std::this_thread::sleep_for(50ms);
        helperEnded = true;
        return;
      }
      // Waits at most 1000 times 5 ms, so a helper that never comes fails the test instead of
      // hanging it.
      for (int wait = 0; wait < 1000 && !helperBegan; ++wait) std::this_thread::sleep_for(5ms);
      blocks[1].resize(kLargest + 1);
    };
    EXPECT_THROW(pool.Run(2, work), std::bad_alloc);
    ASSERT_TRUE(helperBegan) << "no helper took a share";
    EXPECT_EQ(helperEnded, thrower == Thrower::ThisThread);
    EXPECT_EQ(failing.failures(), 1);
    // And the pool goes on.
    RunRounds();
  }
}

}  // namespace
}  // namespace recollect
