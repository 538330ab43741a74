// A file with one line of JSON for each event. When it is full it becomes "<name>.1", replacing the
// one before.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/analytics_client.h"

namespace recollect {

class EventLog {
 public:
  static constexpr std::size_t kMaxBytes = 1'000'000;

  explicit EventLog(std::string path) : path_(std::move(path)) {}

  void Append(const std::string& event, const std::vector<EventParameter>& parameters);

 private:
  std::string path_;
  bool failing_ = false;  ///< So that a full disk is reported once.
};

}  // namespace recollect
