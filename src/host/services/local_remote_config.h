// Remote values from a JSON object in a file or at an http(s) address. A member that is not a text
// is handed on as its JSON. The last good fetch is kept in the data folder for the next run.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "host/files/folder.h"
#include "host/services/http_fetcher.h"
#include "host/services/local_clients.h"
#include "platform/remote_config_client.h"

namespace recollect {

class LocalRemoteConfig : public RemoteConfigClient {
 public:
  LocalRemoteConfig(Host& host, const LocalClientOptions& options);

  void FetchAndActivate(std::function<void(const FetchResult&)> done) override;
  std::string GetValue(std::string_view key) const override;

 private:
  using Values = std::map<std::string, std::string, std::less<>>;
  using Done = std::function<void(const FetchResult&)>;

  HttpResponse ReadSourceFile() const;
  /// On the fetcher's thread, except for the bundled values.
  void Received(HttpResponse response, const Done& done);

  Host& host_;
  std::string source_;
  double maxSeconds_;
  std::shared_ptr<Folder> dataFiles_;
  Values values_;
  HttpFetcher fetcher_;
};

}  // namespace recollect
