/*
 * Checks that a watchdog stays quiet while the host's posted work keeps running, and that several
 * stalls in a row give a single report, made on the thread that runs that work.
 */
#include "host/services/watchdog.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "host/headless/headless_host.h"

namespace recollect {
namespace {

TEST(WatchdogTest, AStallIsReportedOnceAndOnTheMainThread) {
  constexpr double kLimitSeconds = 0.2;
  HeadlessHost host;
  Watchdog watchdog(host, kLimitSeconds);
  std::vector<std::thread::id> reports;
  watchdog.Create(
      {.detected = [&](const auto&) { reports.push_back(std::this_thread::get_id()); }});
  watchdog.Start();
  // Started twice, so the single report below also covers a repeated start.
  watchdog.Start();

  // At least 300 ms in all, longer than the limit of 200 ms, so a watchdog that ignored the
  // running work would report.
  for (int frame = 0; frame < 150; ++frame) {
    host.RunPostedWork();
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  EXPECT_TRUE(reports.empty());

  for (int stall = 0; stall < 4; ++stall) watchdog.ForceANR();
  host.RunPostedWork();
  EXPECT_EQ(reports, std::vector{std::this_thread::get_id()});
}

}  // namespace
}  // namespace recollect
