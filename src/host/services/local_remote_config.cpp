/*
 * Serves text values by key and refreshes them from the bundled file, a web address or a file that
 * the player names. The constructor starts with the values kept by an earlier run.
 * FetchAndActivate picks the source, and each of them ends in Received, which parses, keeps the
 * document on disk and posts the new values. A failed fetch leaves both the current values and the
 * kept file as they were.
 */
#include "host/services/local_remote_config.h"

#include <nlohmann/json.hpp>

#include "engine/log.h"
#include "engine/web_link.h"
#include "foundation/json.h"
#include "host/files/kept_files.h"
#include "host/files/open_file.h"

namespace recollect {
namespace {

constexpr const char* kBundledFile = "remote_config.json";
constexpr const char* kKeptFile = kRemoteValuesFile;

/// `error` says why there are none.
auto ValuesIn(const std::string& document, std::string& error) {
  std::map<std::string, std::string, std::less<>> values;
  // This parser reports bad input as text, so the second one, which throws on it, only gets a
  // document that has passed. `error` must be empty on entry, or no values are returned.
  const auto checked = Json::Parse(document, &error);
  if (checked && !checked->IsObject()) error = "not a JSON object";
  if (!error.empty()) return values;
  const auto object = nlohmann::json::parse(document);
  for (const auto& [key, value] : object.items()) {
    // A text goes in without its quotes, which dump() would add: {"a": "x", "b": 3, "c": true}
    // gives x, 3 and true.
    values[key] = value.is_string() ? value.get<std::string>() : value.dump();
  }
  return values;
}

}  // namespace

LocalRemoteConfig::LocalRemoteConfig(Host& host, const LocalClientOptions& options)
    : host_(host),
      source_(options.remoteConfig),
      maxSeconds_(options.maxDownloadSeconds),
      dataFiles_(options.dataFolder),
      fetcher_(host, options.headStartSeconds) {
  const Reading kept =
      dataFiles_->ReadKept(kKeptFile, Json::kMaxBytes, [this](const std::string& document) {
        std::string error;
        // The check also loads: values_ is filled while the file is being validated, so the
        // document is not parsed again.
        values_ = ValuesIn(document, error);
        return error.empty();
      });
  if (kept.found == Reading::Found::Unreadable || kept.found == Reading::Found::Damage) {
    LogWarning("Cannot read the remote values kept in {}: {}", kKeptFile, kept.why);
  }
}

std::string LocalRemoteConfig::GetValue(std::string_view key) const {
  const auto found = values_.find(key);
  // An unknown key and an empty value look the same to the caller.
  return found == values_.end() ? "" : found->second;
}

void LocalRemoteConfig::FetchAndActivate(Done done) {
  if (source_.empty()) {
    Received({.body = host_.assets().ReadText(kBundledFile).value_or("")}, done);
  } else if (IsWebLink(source_)) {
    fetcher_.Get({source_, Json::kMaxBytes, maxSeconds_},
                 [this, done](HttpResponse response) { Received(std::move(response), done); });
  } else {
    // Read on the fetcher's thread, so that a slow disk does not hold up the caller.
    fetcher_.Run([this, done] { Received(ReadSourceFile(), done); });
  }
}

HttpResponse LocalRemoteConfig::ReadSourceFile() const {
  HttpResponse file;
  std::error_code error;
  // The player names this file, so a link to it is followed.
  const Descriptor source = OpenNamedFile(source_, error);
  // Reads only what was opened; an error from either step ends up in the same message, after the
  // file's name.
  if (!error) error = ReadAll(source, file.body, Json::kMaxBytes);
  if (error) file.error = source_ + ": " + error.message();
  return file;
}

void LocalRemoteConfig::Received(HttpResponse response, const Done& done) {
  Values values;
  if (response.error.empty()) values = ValuesIn(response.body, response.error);
  if (!response.error.empty()) {
    return host_.Post([done, reason = response.error] { done({FetchStatus::Failure, reason}); });
  }
  // Accepts any content, because it is only compared: an unchanged document is not written again,
  // and a damaged one is replaced.
  const Reading kept = dataFiles_->ReadKept(kKeptFile, Json::kMaxBytes,
                                            [](const std::string& /*content*/) { return true; });
  if (kept.found != Reading::Found::Content || kept.content != response.body) {
    const FileError error = dataFiles_->Replace(kKeptFile, response.body);
    if (error) LogWarning("Cannot keep the remote values: {}", error.message());
  }
  host_.Post([this, done, values = std::move(values)] {
    // Assigned in the posted call, not on the fetcher's thread, where GetValue could be reading
    // the map. It comes before `done`, which can therefore read the new values.
    values_ = values;
    done({});
  });
}

}  // namespace recollect
