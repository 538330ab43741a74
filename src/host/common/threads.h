// Every thread that the host makes starts here. The system may have none to give (a process limit,
// no memory for a stack): then the place that asked goes on without it, and the log names it once.
#pragma once

#include <cstdint>
#include <string_view>
#include <system_error>
#include <thread>
#include <utility>

namespace recollect {

/// What a thread is for, as the log names it.
enum class ThreadPurpose : std::uint8_t {
  Painting,
  Pictures,
  Icon,
  Sounds,
  Links,
  Watchdog,
  Downloads,
  AdCallbacks,  ///< The last.
};

std::string_view NameOf(ThreadPurpose purpose);

namespace threads {

/// False while a `RefusedThreads` of that purpose lives.
bool MayStart(ThreadPurpose purpose);
/// One warning for the first failure of each purpose; `instead` says how the game goes on.
void ReportFailure(ThreadPurpose purpose, const std::system_error& failure,
                   std::string_view instead);

}  // namespace threads

/// Runs `work` (which may take a `std::stop_token`) on a new thread, or returns an empty one when
/// no thread can be had.
template <class Work>
std::jthread StartThread(ThreadPurpose purpose, std::string_view instead, Work&& work) {
  try {
    if (!threads::MayStart(purpose)) {
      throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again));
    }
    return std::jthread(std::forward<Work>(work));
  } catch (const std::system_error& failure) {
    threads::ReportFailure(purpose, failure, instead);
    return {};
  }
}

/// While it lives, no thread of its purpose starts, as though the system had none left: for tests.
class RefusedThreads {
 public:
  explicit RefusedThreads(ThreadPurpose purpose);
  RefusedThreads(const RefusedThreads&) = delete;
  RefusedThreads& operator=(const RefusedThreads&) = delete;
  ~RefusedThreads();

 private:
  ThreadPurpose purpose_;
};

}  // namespace recollect
