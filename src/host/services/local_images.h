// Downloads and decodes PNG and JPEG pictures off the main thread, once for all who ask, and keeps
// them in memory for the run and on disk for the next.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "host/services/download_cache.h"
#include "host/services/http_fetcher.h"
#include "host/services/local_clients.h"
#include "platform/image_client.h"

namespace recollect {

class LocalImages : public ImageClient {
 public:
  LocalImages(HostBase& host, const LocalClientOptions& options);

  void Load(const std::string& url, std::function<void(const std::string& sprite)> done) override;

 private:
  struct Entry {
    std::string sprite;
    std::vector<std::function<void(const std::string&)>> askers;  ///< While it is being fetched.
    double retryAt = 0;  ///< After a failure, in real seconds.
  };

  // These run on the fetcher's thread.
  void Fetch(const std::string& url);
  void Hand(const std::string& url, std::optional<Bitmap> picture);
  /// Where there is no memory to decode it: a failure like any other, so it is tried again later.
  void FailForNow(const std::string& url);

  void Finish(const std::string& url, std::optional<Bitmap> picture);

  HostBase& host_;
  double maxSeconds_;
  std::map<std::string, Entry> entries_;
  std::size_t bytesInMemory_ = 0;
  DownloadCache disk_;
  HttpFetcher fetcher_;
};

}  // namespace recollect
