// Texts under keys that the maker can change without a new release.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace recollect {

enum class FetchStatus : std::uint8_t { Success, Failure, Pending };

struct FetchResult {
  FetchStatus status = FetchStatus::Success;
  std::string failureReason;
};

class RemoteConfigClient {
 public:
  virtual ~RemoteConfigClient() = default;

  /// A fetch that fails leaves the values as they were.
  virtual void FetchAndActivate(std::function<void(const FetchResult&)> done) = 0;
  /// Empty for a key that has no value.
  virtual std::string GetValue(std::string_view key) const = 0;
};

}  // namespace recollect
