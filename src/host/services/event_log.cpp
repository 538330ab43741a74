#include "host/services/event_log.h"

#include <cstdio>
#include <nlohmann/json.hpp>

#include "engine/log.h"
#include "host/files/open_file.h"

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
  Descriptor file = OpenFile(path_, Opening::Append, error);
  if (file && SizeOf(file) + line.size() > kMaxBytes &&
      std::rename(path_.c_str(), (path_ + ".1").c_str()) == 0) {
    file = OpenFile(path_, Opening::Append, error);
  }
  if (file) error = WriteAll(file, line);
  if (error && !failing_) LogWarning("Cannot write to {}: {}", path_, error.message());
  failing_ = static_cast<bool>(error);
}

}  // namespace recollect
