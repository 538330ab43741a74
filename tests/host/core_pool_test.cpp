#include "host/common/core_pool.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <set>

#include "host/common/threads.h"
#include "support/captured_log.h"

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
      std::vector<std::atomic<int>> done(kShares);
      std::atomic<std::size_t> next = 0;
      pool.Run(kThreads, [&] {
        for (std::size_t i = 0; (i = next.fetch_add(1)) < kShares;) ++done[i];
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
  EXPECT_EQ(TimesLogged("No thread for painting ("), 1);
}

}  // namespace
}  // namespace recollect
