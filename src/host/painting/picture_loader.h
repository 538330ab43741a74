// Decodes and shrinks pictures on a thread of its own, ahead of the frame that first shows them.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "host/painting/bitmap.h"

namespace recollect {

class PictureLoader {
 public:
  /// Runs on the loader's thread; nothing when the picture cannot be made.
  using Making = std::function<std::optional<Bitmap>()>;

  /// Nothing happens when a bitmap of that key is already asked for or made, or when the loader has
  /// no thread: then the bitmap is made where it is needed.
  void Request(const std::string& key, Making make);
  /// For a bitmap that is needed now: waits if it is being made, and else drops its request.
  void Settle(const std::string& key);
  /// Those that were made since the last call, by key.
  std::map<std::string, Bitmap> TakeDecoded();
  /// Nothing is waiting to be made.
  bool IsIdle();

 private:
  struct Job {
    std::string key;
    Making make;
  };

  /// Nothing, with a line in the log, where there is no memory for it.
  static std::optional<Bitmap> MadeAhead(const Job& job);
  void Work(const std::stop_token& stop);

  std::mutex mutex_;
  std::condition_variable_any changed_;
  std::deque<Job> requests_;
  std::string making_;
  std::map<std::string, Bitmap> decoded_;
  bool hasThread_ = true;
  std::jthread thread_;  ///< Last, so that it ends before what it uses.
};

}  // namespace recollect
