#include "host/services/http_fetcher.h"

#include <curl/curl.h>

#include <chrono>
#include <map>
#include <memory>

#include "engine/log.h"
#include "host/common/loaded_library.h"
#include "host/common/threads.h"
#include "platform/host.h"

namespace recollect {
namespace {

constexpr const char* kProtocols = "http,https";
constexpr long kMostRedirects = 5;
constexpr long kMostConnections = 8;
constexpr int kLongestSleepMilliseconds = 60'000;

/// libcurl and the dozens of libraries below it are loaded by the first download, so that a launch
/// that downloads nothing neither waits for them nor keeps them in memory.
struct Curl {
  /// Null where the library is missing.
  static const Curl* Load();

  decltype(&curl_global_init) global_init = nullptr;
  decltype(&curl_easy_init) easy_init = nullptr;
  decltype(&curl_easy_setopt) easy_setopt = nullptr;
  decltype(&curl_easy_getinfo) easy_getinfo = nullptr;
  decltype(&curl_easy_strerror) easy_strerror = nullptr;
  decltype(&curl_easy_cleanup) easy_cleanup = nullptr;
  decltype(&curl_multi_init) multi_init = nullptr;
  decltype(&curl_multi_setopt) multi_setopt = nullptr;
  decltype(&curl_multi_add_handle) multi_add_handle = nullptr;
  decltype(&curl_multi_remove_handle) multi_remove_handle = nullptr;
  decltype(&curl_multi_perform) multi_perform = nullptr;
  decltype(&curl_multi_info_read) multi_info_read = nullptr;
  decltype(&curl_multi_poll) multi_poll = nullptr;
  decltype(&curl_multi_wakeup) multi_wakeup = nullptr;
  decltype(&curl_multi_cleanup) multi_cleanup = nullptr;
};

const Curl* Curl::Load() {
  // Never freed, as the library is never unloaded: a thread may still download while the process
  // ends.
  static const Curl* const loaded = []() -> std::unique_ptr<const Curl> {
    // The library's name for its programs, the same since 2006.
    const LoadedLibrary library("libcurl.so.4");
    auto curl = std::make_unique<Curl>();
    const bool complete = library.Find(curl->global_init, "curl_global_init") &&
                          library.Find(curl->easy_init, "curl_easy_init") &&
                          library.Find(curl->easy_setopt, "curl_easy_setopt") &&
                          library.Find(curl->easy_getinfo, "curl_easy_getinfo") &&
                          library.Find(curl->easy_strerror, "curl_easy_strerror") &&
                          library.Find(curl->easy_cleanup, "curl_easy_cleanup") &&
                          library.Find(curl->multi_init, "curl_multi_init") &&
                          library.Find(curl->multi_setopt, "curl_multi_setopt") &&
                          library.Find(curl->multi_add_handle, "curl_multi_add_handle") &&
                          library.Find(curl->multi_remove_handle, "curl_multi_remove_handle") &&
                          library.Find(curl->multi_perform, "curl_multi_perform") &&
                          library.Find(curl->multi_info_read, "curl_multi_info_read") &&
                          library.Find(curl->multi_poll, "curl_multi_poll") &&
                          library.Find(curl->multi_wakeup, "curl_multi_wakeup") &&
                          library.Find(curl->multi_cleanup, "curl_multi_cleanup");
    if (!complete || curl->global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) return nullptr;
    return curl;
  }()
                                                .release();
  return loaded;
}

struct Transfer {
  std::size_t maxBytes = 0;
  HttpFetcher::Done done;
  HttpResponse response;
  bool outOfMemory = false;
};

/// Called by libcurl, which nothing may be thrown through.
std::size_t Receive(char* bytes, std::size_t /*one*/, std::size_t count, void* context) noexcept {
  auto& transfer = *static_cast<Transfer*>(context);
  if (transfer.response.body.size() + count > transfer.maxBytes) return 0;
  try {
    transfer.response.body.append(bytes, count);
  } catch (const std::bad_alloc&) {
    transfer.outOfMemory = true;
    return 0;
  }
  return count;
}

std::string ErrorOf(const Curl& curl, CURL* handle, CURLcode result, const Transfer& transfer) {
  if (result == CURLE_WRITE_ERROR) {
    return transfer.outOfMemory ? "Out of memory" : "The answer is too long";
  }
  if (result != CURLE_OK) return curl.easy_strerror(result);
  long status = 0;
  curl.easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status);
  return status / 100 == 2 ? "" : "HTTP status " + std::to_string(status);
}

}  // namespace

/// The downloads under way. Only `Wake` is for other threads than the fetcher's.
class HttpFetcher::Transfers {
 public:
  Transfers() : curl_(Curl::Load()), multi_(curl_ ? curl_->multi_init() : nullptr) {
    if (multi_) {
      curl_->multi_setopt(multi_, CURLMOPT_MAX_HOST_CONNECTIONS, kMostConnections);
    } else {
      LogError("Nothing can be downloaded: libcurl is missing");
    }
  }
  Transfers(const Transfers&) = delete;
  Transfers& operator=(const Transfers&) = delete;
  ~Transfers() {
    while (!running_.empty()) Remove(running_.begin()->first);
    if (multi_) curl_->multi_cleanup(multi_);
  }

  bool IsEmpty() const { return running_.empty(); }

  void Wake() {
    if (multi_) {
      curl_->multi_wakeup(multi_);
      return;
    }
    const std::lock_guard lock(wakeMutex_);
    woken_ = true;
    wakeUp_.notify_one();
  }

  void Sleep() {
    if (multi_) {
      curl_->multi_poll(multi_, nullptr, 0, kLongestSleepMilliseconds, nullptr);
      return;
    }
    std::unique_lock lock(wakeMutex_);
    wakeUp_.wait(lock, [this] { return woken_; });
    woken_ = false;
  }

  void Add(const HttpRequest& request, const Done& done) {
    CURL* handle = multi_ ? curl_->easy_init() : nullptr;
    if (!handle) return done({.error = multi_ ? "Out of memory" : "No library for downloads"});
    Transfer& transfer = running_[handle] = {request.maxBytes, done};
    const auto set = [&](CURLoption option, auto value) {
      curl_->easy_setopt(handle, option, value);
    };
    set(CURLOPT_URL, request.url.c_str());
    set(CURLOPT_PROTOCOLS_STR, kProtocols);
    set(CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
    set(CURLOPT_FOLLOWLOCATION, 1L);
    set(CURLOPT_MAXREDIRS, kMostRedirects);
    set(CURLOPT_TIMEOUT_MS, static_cast<long>(request.maxSeconds * 1000));
    set(CURLOPT_NOSIGNAL, 1L);
    // Quitting does not wait for a name look-up that hangs.
    set(CURLOPT_QUICK_EXIT, 1L);
    set(CURLOPT_WRITEFUNCTION, Receive);
    set(CURLOPT_WRITEDATA, static_cast<void*>(&transfer));
    curl_->multi_add_handle(multi_, handle);
  }

  void Advance() {
    if (!multi_) return;
    int unused = 0;
    curl_->multi_perform(multi_, &unused);
    while (const CURLMsg* ended = curl_->multi_info_read(multi_, &unused)) {
      std::string error =
          ErrorOf(*curl_, ended->easy_handle, ended->data.result, running_.at(ended->easy_handle));
      Transfer transfer = Remove(ended->easy_handle);
      transfer.response.error = std::move(error);
      transfer.done(std::move(transfer.response));
    }
  }

 private:
  Transfer Remove(CURL* handle) {
    curl_->multi_remove_handle(multi_, handle);
    Transfer transfer = std::move(running_.extract(handle).mapped());
    curl_->easy_cleanup(handle);
    return transfer;
  }

  const Curl* curl_;
  CURLM* multi_;
  std::map<CURL*, Transfer> running_;
  std::mutex wakeMutex_;
  std::condition_variable wakeUp_;
  bool woken_ = false;
};

HttpFetcher::HttpFetcher(Host& host, double headStartSeconds)
    : host_(host), headStartSeconds_(headStartSeconds) {}

HttpFetcher::~HttpFetcher() {
  if (!thread_.joinable()) return;
  {
    const std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  transfers_->Wake();
  thread_.join();
}

void HttpFetcher::Get(HttpRequest request, Done done) {
  if (!Serving()) {
    return PostWhileAlive([done = std::move(done)] { done({.error = "No thread for downloads"}); });
  }
  Run([this, request = std::move(request), done = std::move(done)] {
    transfers_->Add(request, done);
  });
}

void HttpFetcher::Run(std::function<void()> work) {
  if (!Serving()) return PostWhileAlive(std::move(work));
  const std::lock_guard lock(mutex_);
  waiting_.push_back(std::move(work));
  idle_ = false;
  transfers_->Wake();

  if (headStartSeconds_ <= 0) return;
  const auto end =
      std::chrono::steady_clock::now() + std::chrono::duration<double>(headStartSeconds_);
  host_.Post([this, end] {
    std::unique_lock waitLock(mutex_);
    becameIdle_.wait_until(waitLock, end, [this] { return idle_; });
  });
}

void HttpFetcher::PostWhileAlive(std::function<void()> work) {
  // As with the thread, what is under way when the fetcher goes is dropped: it would call into
  // the client that owned the fetcher.
  host_.Post([alive = std::weak_ptr(alive_), work = std::move(work)] {
    if (!alive.expired()) work();
  });
}

bool HttpFetcher::Serving() {
  const std::lock_guard lock(mutex_);
  if (thread_.joinable()) return true;
  // A run that downloads nothing pays for neither the library nor the thread. The thread waits for
  // the lock, and so for the library.
  thread_ = StartThread(ThreadPurpose::Downloads,
                        "each download fails, and the main thread does the rest of the work",
                        [this] { Serve(); });
  if (thread_.joinable()) transfers_ = std::make_unique<Transfers>();
  return thread_.joinable();
}

void HttpFetcher::Serve() {
  while (true) {
    std::vector<std::function<void()>> due;
    {
      const std::lock_guard lock(mutex_);
      if (stopping_) return;
      due.swap(waiting_);
      idle_ = due.empty() && transfers_->IsEmpty();
    }
    becameIdle_.notify_all();
    if (due.empty()) transfers_->Sleep();
    // What one piece of work throws ends it alone: the rest, and later downloads, still need the
    // thread.
    for (const auto& work : due) {
      try {
        work();
      } catch (...) {
        threads::ReportThrown(ThreadPurpose::Downloads);
      }
    }
    try {
      transfers_->Advance();
    } catch (...) {
      threads::ReportThrown(ThreadPurpose::Downloads);
    }
  }
}

}  // namespace recollect
