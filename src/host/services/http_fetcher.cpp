#include "host/services/http_fetcher.h"

#include <curl/curl.h>

#include <chrono>
#include <map>
#include <memory>

#include "platform/host.h"

namespace recollect {
namespace {

constexpr const char* kProtocols = "http,https";
constexpr long kMostRedirects = 5;
constexpr long kMostConnections = 8;
constexpr int kLongestSleepMilliseconds = 60'000;

struct Transfer {
  std::size_t maxBytes = 0;
  HttpFetcher::Done done;
  HttpResponse response;
};

std::size_t Receive(char* bytes, std::size_t /*one*/, std::size_t count, void* context) {
  auto& transfer = *static_cast<Transfer*>(context);
  if (transfer.response.body.size() + count > transfer.maxBytes) return 0;
  transfer.response.body.append(bytes, count);
  return count;
}

std::string ErrorOf(CURL* handle, CURLcode result) {
  if (result == CURLE_WRITE_ERROR) return "The answer is too long";
  if (result != CURLE_OK) return curl_easy_strerror(result);
  long status = 0;
  curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status);
  return status / 100 == 2 ? "" : "HTTP status " + std::to_string(status);
}

}  // namespace

/// The downloads under way. Only `Wake` is for other threads than the fetcher's.
class HttpFetcher::Transfers {
 public:
  Transfers() { curl_multi_setopt(multi_, CURLMOPT_MAX_HOST_CONNECTIONS, kMostConnections); }
  Transfers(const Transfers&) = delete;
  Transfers& operator=(const Transfers&) = delete;
  ~Transfers() {
    while (!running_.empty()) Remove(running_.begin()->first);
    curl_multi_cleanup(multi_);
  }

  bool IsEmpty() const { return running_.empty(); }
  void Wake() { curl_multi_wakeup(multi_); }
  void Sleep() { curl_multi_poll(multi_, nullptr, 0, kLongestSleepMilliseconds, nullptr); }

  void Add(const HttpRequest& request, const Done& done) {
    CURL* handle = curl_easy_init();
    if (!handle) return done({.error = "Out of memory"});
    Transfer& transfer = running_[handle] = {request.maxBytes, done};
    curl_easy_setopt(handle, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, kProtocols);
    curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
    curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(handle, CURLOPT_MAXREDIRS, kMostRedirects);
    curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, static_cast<long>(request.maxSeconds * 1000));
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    // Quitting does not wait for a name look-up that hangs.
    curl_easy_setopt(handle, CURLOPT_QUICK_EXIT, 1L);
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, Receive);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, &transfer);
    curl_multi_add_handle(multi_, handle);
  }

  void Advance() {
    int unused = 0;
    curl_multi_perform(multi_, &unused);
    while (const CURLMsg* ended = curl_multi_info_read(multi_, &unused)) {
      std::string error = ErrorOf(ended->easy_handle, ended->data.result);
      Transfer transfer = Remove(ended->easy_handle);
      transfer.response.error = std::move(error);
      transfer.done(std::move(transfer.response));
    }
  }

 private:
  Transfer Remove(CURL* handle) {
    curl_multi_remove_handle(multi_, handle);
    Transfer transfer = std::move(running_.extract(handle).mapped());
    curl_easy_cleanup(handle);
    return transfer;
  }

  CURLM* multi_ = curl_multi_init();
  std::map<CURL*, Transfer> running_;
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
  Run([this, request = std::move(request), done = std::move(done)] {
    transfers_->Add(request, done);
  });
}

void HttpFetcher::Run(std::function<void()> work) {
  const std::lock_guard lock(mutex_);
  waiting_.push_back(std::move(work));
  idle_ = false;
  if (!transfers_) {
    // A run that downloads nothing pays for neither the library nor the thread.
    curl_global_init(CURL_GLOBAL_DEFAULT);
    transfers_ = std::make_unique<Transfers>();
    thread_ = std::thread([this] { Serve(); });
  }
  transfers_->Wake();

  if (headStartSeconds_ <= 0) return;
  const auto end =
      std::chrono::steady_clock::now() + std::chrono::duration<double>(headStartSeconds_);
  host_.Post([this, end] {
    std::unique_lock waitLock(mutex_);
    becameIdle_.wait_until(waitLock, end, [this] { return idle_; });
  });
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
    for (const auto& work : due) work();
    transfers_->Advance();
  }
}

}  // namespace recollect
