#include "host/services/event_log.h"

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
  Descriptor file = folder_->Open(name_, Opening::Append, error);
  if (file && SizeOf(file) + line.size() > kMaxBytes && !folder_->Rename(name_, name_ + ".1")) {
    file = folder_->Open(name_, Opening::Append, error);
  }
  if (file) error = WriteAll(file, line);
  if (error && !failing_) LogWarning("Cannot write to {}: {}", name_, error.message());
  failing_ = static_cast<bool>(error);
}

}  // namespace recollect
