// A file with one line of JSON for each event. When it is full it becomes "<name>.1", replacing the
// one before.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "host/files/folder.h"
#include "platform/analytics_client.h"

namespace recollect {

class EventLog {
 public:
  static constexpr std::size_t kMaxBytes = 1'000'000;

  EventLog(std::shared_ptr<Folder> folder, std::string name)
      : folder_(std::move(folder)), name_(std::move(name)) {}

  void Append(const std::string& event, const std::vector<EventParameter>& parameters);

 private:
  std::shared_ptr<Folder> folder_;
  std::string name_;
  bool failing_ = false;  ///< So that a full disk is reported once.
};

}  // namespace recollect
