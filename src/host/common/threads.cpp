#include "host/common/threads.h"

#include <array>
#include <atomic>

#include "engine/log.h"

namespace recollect {
namespace {

constexpr std::size_t kPurposes = static_cast<std::size_t>(ThreadPurpose::AdCallbacks) + 1;

struct Flags {
  std::array<std::atomic<bool>, kPurposes> refused{};
  std::array<std::atomic<bool>, kPurposes> reported{};
};

Flags& TheFlags() {
  static Flags flags;
  return flags;
}

std::size_t IndexOf(ThreadPurpose purpose) { return static_cast<std::size_t>(purpose); }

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

bool MayStart(ThreadPurpose purpose) { return !TheFlags().refused.at(IndexOf(purpose)); }

void ReportFailure(ThreadPurpose purpose, const std::system_error& failure,
                   std::string_view instead) {
  if (TheFlags().reported.at(IndexOf(purpose)).exchange(true)) return;
  LogWarning("No thread for {} ({}): {}", NameOf(purpose), failure.code().message(), instead);
}

}  // namespace threads

RefusedThreads::RefusedThreads(ThreadPurpose purpose) : purpose_(purpose) {
  TheFlags().refused.at(IndexOf(purpose)) = true;
  // So that each refusal is reported as though it were the first.
  TheFlags().reported.at(IndexOf(purpose)) = false;
}

RefusedThreads::~RefusedThreads() { TheFlags().refused.at(IndexOf(purpose_)) = false; }

}  // namespace recollect
