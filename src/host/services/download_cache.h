// Keeps downloads in a folder, and drops those used longest ago when it outgrows its budget.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace recollect {

class DownloadCache {
 public:
  DownloadCache(std::string folder, std::uint64_t budgetBytes)
      : folder_(std::move(folder)), budget_(budgetBytes) {}

  /// A hash, so that no address has a say in a path.
  static std::string NameOf(std::string_view url);

  std::optional<std::string> Read(std::string_view url) const;
  void Write(std::string_view url, std::string_view content) const;

 private:
  void Trim() const;

  std::string folder_;
  std::uint64_t budget_;
};

}  // namespace recollect
