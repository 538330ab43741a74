// Decodes pictures on a thread of its own, ahead of the frame that first shows them.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "host/common/bitmap.h"

namespace recollect {

class PictureLoader {
 public:
  /// Runs on the loader's thread.
  using Decoder = std::function<std::optional<Bitmap>(const std::string& name)>;

  explicit PictureLoader(Decoder decode) : decode_(std::move(decode)) {}

  void Request(const std::string& name);
  /// For a picture that is needed now: waits if it is being decoded, and else drops its request.
  void Settle(const std::string& name);
  /// Those that were decoded since the last call.
  std::map<std::string, Bitmap> TakeDecoded();

 private:
  void Work(const std::stop_token& stop);

  Decoder decode_;
  std::mutex mutex_;
  std::condition_variable_any changed_;
  std::deque<std::string> requests_;
  std::string decoding_;
  std::map<std::string, Bitmap> decoded_;
  std::jthread thread_;  ///< Last, so that it ends before what it uses.
};

}  // namespace recollect
