#include "support/loopback_server.h"

#include <fmt/core.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <cstdlib>
#include <stdexcept>

#include "engine/text_scan.h"
#include "host/headless/simulator.h"
#include "support/failed_allocations.h"

namespace recollect {
namespace {

using namespace std::chrono_literals;

bool SendAll(const Descriptor& client, std::string_view bytes) {
  return send(*client, bytes.data(), bytes.size(), MSG_NOSIGNAL) == std::ssize(bytes);
}

}  // namespace

LoopbackServer::LoopbackServer() : listener_(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
  setenv("no_proxy", "127.0.0.1", 1);
  // The port is left at zero, so the kernel picks a free one; getsockname then writes it back into
  // the address for the origin.
  sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
  auto* any = reinterpret_cast<sockaddr*>(&address);
  socklen_t size = sizeof address;
  if (bind(*listener_, any, size) != 0 || listen(*listener_, SOMAXCONN) != 0 ||
      getsockname(*listener_, any, &size) != 0) {
    throw std::runtime_error("cannot listen on the loopback address");
  }
  origin_ = fmt::format("http://127.0.0.1:{}", ntohs(address.sin_port));
  acceptor_ = std::thread([this] { Accept(); });
}

LoopbackServer::~LoopbackServer() {
  // The flag goes first, so that held and endless replies end. The shutdown wakes the blocked
  // accept, whose failure ends the loop, and the acceptor then joins its connection threads before
  // it can be joined here.
  stopping_ = true;
  shutdown(*listener_, SHUT_RDWR);
  acceptor_.join();
}

std::string LoopbackServer::Serve(const std::string& path, Reply reply) {
  const std::lock_guard lock(mutex_);
  replies_[path] = std::move(reply);
  return UrlOf(path);
}

int LoopbackServer::Requests(const std::string& path) {
  const std::lock_guard lock(mutex_);
  return requests_[path];
}

Reply LoopbackServer::ReplyTo(const std::string& path) {
  const std::lock_guard lock(mutex_);
  return replies_.contains(path) ? replies_[path] : Reply{.status = 404};
}

void LoopbackServer::Accept() {
  std::vector<std::jthread> connections;
  while (Descriptor client{accept(*listener_, nullptr, nullptr)}) {
    connections.emplace_back([this, client = std::move(client)] { Answer(client); });
  }
}

void LoopbackServer::Answer(const Descriptor& client) {
  const SparedAllocations spared;
  std::string request;
  for (char byte = 0; !request.ends_with("\r\n\r\n"); request += byte) {
    if (recv(*client, &byte, 1, 0) != 1) return;
  }
  const std::string path(Split(request, ' ').at(1));
  {
    const std::lock_guard lock(mutex_);
    // Counted before the wait for a held reply, so a test can see that the request has arrived
    // while it is still unanswered.
    ++requests_[path];
  }
  while (ReplyTo(path).held && !stopping_) std::this_thread::sleep_for(1ms);

  // One copy serves for head and body, so a Serve in between cannot mix two replies.
  const Reply reply = ReplyTo(path);
  SendAll(client, fmt::format("HTTP/1.1 {} -\r\nConnection: close\r\nLocation: {}\r\n\r\n",
                              reply.status, reply.location));
  while (SendAll(client, reply.body) && reply.endless && !stopping_) {
  }
}

bool StepUntilInRealTime(Simulator& simulator, const std::function<bool()>& done) {
  const auto end = std::chrono::steady_clock::now() + 30s;
  for (simulator.Launch(); !done(); simulator.StepFrames()) {
    if (std::chrono::steady_clock::now() > end) return false;
    std::this_thread::sleep_for(1ms);
  }
  return true;
}

}  // namespace recollect
