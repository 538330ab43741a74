// Every thread that the host makes starts here. The system may have none to give (a process limit,
// no memory for a stack): then the place that asked goes on without it, and the log names it once.
// What a thread's work throws ends that thread alone, with a line in the log that names it.
#pragma once

#include <cstdint>
#include <new>
#include <stop_token>
#include <string_view>
#include <system_error>
#include <thread>
#include <type_traits>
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

/// Says whether the system is to be taken as having no thread left for that purpose.
using Refusal = bool (*)(ThreadPurpose purpose);
/// The one that `StartThread` asks, in place of none; returns the one before. For tests.
Refusal SetRefusal(Refusal refusal);

bool MayStart(ThreadPurpose purpose);
/// One warning for the first failure of each purpose since one last started; `instead` says how the
/// game goes on.
void ReportFailure(ThreadPurpose purpose, std::string_view why, std::string_view instead);
void NoteStarted(ThreadPurpose purpose);
/// In a handler: logs the exception that it handles, as what ended a piece of that thread's work.
void ReportThrown(ThreadPurpose purpose) noexcept;

}  // namespace threads

/// Runs `work` (which may take a `std::stop_token`) on a new thread, or returns an empty one when
/// no thread can be had.
template <class Work>
std::jthread StartThread(ThreadPurpose purpose, std::string_view instead, Work&& work) {
  using Body = std::decay_t<Work>;
  try {
    if (!threads::MayStart(purpose)) {
      throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again));
    }
    std::jthread thread(
        [purpose, body = Body(std::forward<Work>(work))](const std::stop_token& stop) mutable {
          try {
            if constexpr (std::is_invocable_v<Body&, const std::stop_token&>) {
              body(stop);
            } else {
              body();
            }
          } catch (...) {
            threads::ReportThrown(purpose);
          }
        });
    threads::NoteStarted(purpose);
    return thread;
  } catch (const std::system_error& failure) {
    threads::ReportFailure(purpose, failure.code().message(), instead);
  } catch (const std::bad_alloc&) {
    threads::ReportFailure(purpose, "no memory", instead);
  }
  return {};
}

}  // namespace recollect
