/*
 * Reads and parses settings.json anew at each call, then walks down it one member name at a time.
 */
#include "foundation/settings.h"

#include "engine/log.h"
#include "engine/runtime.h"
#include "engine/text_scan.h"
#include "platform/assets.h"
#include "platform/host.h"

namespace recollect {

Json Setting(std::string_view path) {
  const Json settings =
      Json::Parse(TheHost().assets().ReadText("settings.json").value_or("")).value_or(Json());
  const Json* value = &settings;
  for (const std::string_view name : Split(path, '.')) value = &(*value)[name];
  if (value->IsNull()) LogError("[Settings] settings.json has no value at {}", path);
  // Returned as a copy, because `value` points into `settings`, which ends with this call.
  return *value;
}

std::string SettingText(std::string_view path) { return Setting(path).AsString().value_or(""); }

}  // namespace recollect
