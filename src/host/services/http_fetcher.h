// Downloads over http and https, several at a time, on a thread of its own.
#pragma once

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace recollect {

class Host;

struct HttpRequest {
  std::string url;
  std::size_t maxBytes = 0;
  /// For the whole of it, redirects included.
  double maxSeconds = 0;
};

struct HttpResponse {
  std::string body;
  std::string error;  ///< Empty on success.
};

class HttpFetcher {
 public:
  /// Runs on the fetcher's thread, where slow work such as decoding belongs; what the game is to
  /// hear goes on through `Host::Post`. Where the fetcher has no thread, it runs on the main thread
  /// in a later frame, with an error.
  using Done = std::function<void(HttpResponse)>;

  /// Where frames run on a virtual clock they would outrun any server, so the frame after a request
  /// can be made to give it up to `headStartSeconds` of real time.
  explicit HttpFetcher(Host& host, double headStartSeconds = 0);
  HttpFetcher(const HttpFetcher&) = delete;
  HttpFetcher& operator=(const HttpFetcher&) = delete;
  /// Drops what is under way. Declare a fetcher after whatever its callbacks use.
  ~HttpFetcher();

  void Get(HttpRequest request, Done done);
  /// Runs other slow work, such as reading a cache, on the same thread. It may call `Get`. Where
  /// the fetcher has no thread, the main thread runs it in a later frame.
  void Run(std::function<void()> work);

 private:
  class Transfers;

  /// Starts the thread if need be; false where none can be had. It is tried again at each call.
  bool Serving();
  void Serve();
  /// To the main thread, for a later frame, unless the fetcher is gone by then.
  void PostWhileAlive(std::function<void()> work);

  Host& host_;
  double headStartSeconds_;
  /// Expires with the fetcher.
  std::shared_ptr<const bool> alive_ = std::make_shared<const bool>(true);
  std::unique_ptr<Transfers> transfers_;

  std::mutex mutex_;
  std::condition_variable becameIdle_;
  std::vector<std::function<void()>> waiting_;
  bool idle_ = true;
  bool stopping_ = false;
  std::jthread thread_;
};

}  // namespace recollect
