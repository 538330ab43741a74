/*
 * Appends analytics and attribution events to logs in the data folder, and hands out a push token
 * that lasts between runs. Attribution gathers global properties first and writes them out once,
 * when it starts. The push token is read from its file, or made and saved where there is no usable
 * one. Callbacks are passed to the host's Post rather than called directly.
 */
#include "host/services/local_analytics.h"

#include <random>

#include "engine/log.h"
#include "host/files/kept_files.h"

namespace recollect {
namespace {

constexpr const char* kTokenFile = kPushTokenFile;
// Four draws of eight hex digits fill it exactly. A length that is no multiple of 8 would be
// overshot, and RequestToken would then reject its own file in the next run.
constexpr std::size_t kTokenLength = 32;
constexpr std::uint64_t kTokenFileMaxBytes = 4096;

/// Not from the engine's generator: two installations with one seed must still differ.
std::string NewToken() {
  std::random_device entropy;
  std::string token;
  while (token.size() < kTokenLength) token += fmt::format("{:08x}", entropy());
  return token;
}

}  // namespace

void LocalAnalytics::CheckDependencies(std::function<void(DependencyStatus)> done) {
  host_.Post([done = std::move(done)] { done(DependencyStatus::Available); });
}

void LocalAttribution::SetGlobalProperty(const std::string& name, const std::string& value,
                                         bool replace) {
  // Without `replace` the first value stays: setting "a" to "1" and then to "2" leaves "1".
  if (replace || !properties_.contains(name)) properties_[name] = value;
}

void LocalAttribution::Start() {
  // Later calls do nothing, so a property set after the first one is in no record.
  if (std::exchange(started_, true)) return;
  std::vector<EventParameter> parameters;
  parameters.reserve(properties_.size());
  for (const auto& [name, value] : properties_) parameters.push_back({name, value});
  log_.Append("session_start", parameters);
}

void LocalAttribution::ReportAdRevenue(const AdRevenueReport& report) {
  std::vector<EventParameter> parameters{
      {"platform", report.platform},
      {"currency", report.currency},
      {"revenue", report.revenue},
      {"network_name", report.networkName},
      {"ad_unit_id", report.unitId},
      {"ad_unit_name", report.unitName},
      {"impression_id", report.impressionId},
      {"placement_name", report.placementName},
      {"ad_type", report.type},
  };
  // A field that the report left as empty text is omitted from the record rather than written as
  // blank.
  std::erase_if(parameters,
                [](const EventParameter& known) { return known.value == EventValue(""); });
  log_.Append("ad_revenue", parameters);
}

void LocalPush::RequestToken(std::function<void(const std::string&)> done) {
  // The length is the only check on the content; a text of any other length is not accepted as a
  // token.
  Reading kept = dataFiles_->ReadKept(kTokenFile, kTokenFileMaxBytes, [](const std::string& token) {
    return token.size() == kTokenLength;
  });
  if (kept.found == Reading::Found::Unreadable) {
    // A new token would part this installation from the one that it has.
    return LogWarning("Cannot read {}, and so there is no push token: {}", kTokenFile, kept.why);
  }
  if (kept.found == Reading::Found::Damage) {
    LogWarning("Making a new push token in place of {}: {}", kTokenFile, kept.why);
  }
  if (kept.found != Reading::Found::Content) {
    kept.content = NewToken();
    const FileError error = dataFiles_->Replace(kTokenFile, kept.content);
    // The token is still handed out for this run, but the next run will not find it in the file.
    if (error) LogWarning("Cannot keep the push token: {}", error.message());
  }
  host_.Post([done = std::move(done), token = std::move(kept.content)] { done(token); });
}

}  // namespace recollect
