#include "host/services/event_log.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/log.h"

namespace recollect {

void EventLog::Append(const std::string& event, const std::vector<EventParameter>& parameters) {
  using Document = nlohmann::ordered_json;
  Document record{{"event", event}, {"parameters", Document::object()}};
  for (const EventParameter& parameter : parameters) {
    record["parameters"][parameter.name] =
        std::visit([](const auto& value) { return Document(value); }, parameter.value);
  }
  const std::string line = record.dump(-1, ' ', false, Document::error_handler_t::replace) + '\n';

  std::error_code error;
  const auto size = std::filesystem::file_size(path_, error);
  if (!error && size + line.size() > kMaxBytes) std::filesystem::rename(path_, path_ + ".1", error);

  std::ofstream file(path_, std::ios::app);
  file << line << std::flush;
  if (!file && !failing_) LogWarning("Cannot write to {}", path_);
  failing_ = !file;
}

}  // namespace recollect
