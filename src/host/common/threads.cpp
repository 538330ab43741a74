/*
 * Keeps the state behind the starting of threads: a replaceable refusal that can make a start
 * fail, and a flag per purpose that limits the warnings. A failed start sets the flag and logs,
 * and a later successful one clears it, so that the next failure is logged again. Both are atomic,
 * since several threads may start others at once.
 */
#include "host/common/threads.h"

#include <array>
#include <atomic>
#include <exception>

#include "engine/log.h"

namespace recollect {
namespace {

// Counts on `AdCallbacks` staying the last purpose: with one added after it, `reported.at` would
// throw.
constexpr std::size_t kPurposes = static_cast<std::size_t>(ThreadPurpose::AdCallbacks) + 1;

std::atomic<threads::Refusal> refusal = nullptr;
std::array<std::atomic<bool>, kPurposes> reported{};

std::atomic<bool>& ReportedOf(ThreadPurpose purpose) {
  return reported.at(static_cast<std::size_t>(purpose));
}

}  // namespace

std::string_view NameOf(ThreadPurpose purpose) {
  switch (purpose) {
    case ThreadPurpose::Painting: return "painting";
    case ThreadPurpose::Pictures: return "decoding pictures ahead";
    case ThreadPurpose::Icon: return "the window's icon";
    case ThreadPurpose::Sounds: return "decoding sounds ahead";
    case ThreadPurpose::Links: return "the links of later launches";
    case ThreadPurpose::Watchdog: return "the watchdog";
    case ThreadPurpose::Downloads: return "downloads";
    case ThreadPurpose::AdCallbacks: return "ad callbacks";
  }
  return "?";
}

namespace threads {

Refusal SetRefusal(Refusal refused) { return refusal.exchange(refused); }

bool MayStart(ThreadPurpose purpose) {
  // Read once, so that a swap between the test and the call cannot leave a null pointer to call.
  const Refusal refused = refusal;
  return !refused || !refused(purpose);
}

void ReportFailure(ThreadPurpose purpose, std::string_view why, std::string_view instead) {
  if (ReportedOf(purpose).exchange(true)) return;
  LogWarning("No thread for {} ({}): {}", NameOf(purpose), why, instead);
}

void NoteStarted(ThreadPurpose purpose) { ReportedOf(purpose) = false; }

void ReportThrown(ThreadPurpose purpose) noexcept {
  // Where the log itself finds no memory, the line is lost, and nothing else.
  try {
    try {
      // Throws the handled exception again to learn its type; outside a handler this would end the
      // process.
      throw;
    } catch (const std::exception& thrown) {
      LogError("The thread for {} stopped its work: {}", NameOf(purpose), thrown.what());
    } catch (...) {
      LogError("The thread for {} stopped its work: an unknown exception", NameOf(purpose));
    }
  } catch (...) {
  }
}

}  // namespace threads
}  // namespace recollect
