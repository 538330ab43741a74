// A small HTTP server on the loopback address, which answers each path as the test tells it to.
#pragma once

#include <atomic>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "host/files/descriptor.h"

namespace recollect {

class Simulator;

struct Reply {
  std::string body;
  int status = 200;
  std::string location;  ///< Of a redirect.
  bool endless = false;  ///< The body is repeated until the client gives up.
  bool held = false;     ///< Nothing is sent until the path is given another reply.
};

class LoopbackServer {
 public:
  LoopbackServer();
  ~LoopbackServer();

  /// Returns the path's address. A path without a reply is a 404.
  std::string Serve(const std::string& path, Reply reply);
  std::string UrlOf(const std::string& path) const { return origin_ + path; }
  int Requests(const std::string& path);

 private:
  void Accept();
  void Answer(const Descriptor& client);
  Reply ReplyTo(const std::string& path);

  Descriptor listener_;
  std::string origin_;
  std::mutex mutex_;
  std::map<std::string, Reply> replies_;
  std::map<std::string, int> requests_;
  std::atomic<bool> stopping_ = false;
  std::thread acceptor_;
};

/// Runs frames, with a little real time between them, until `done`; false if that takes too long.
[[nodiscard]] bool StepUntilInRealTime(Simulator& simulator, const std::function<bool()>& done);

}  // namespace recollect
