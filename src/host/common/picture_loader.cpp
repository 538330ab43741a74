/*
 * Passes picture names to one decoding thread and collects the bitmaps. A name moves from
 * requests_ to decoding_ to decoded_ under the mutex, so Request can tell whether it is already on
 * its way; a failed decode leaves no trace and may be requested again.
 */
#include "host/common/picture_loader.h"

#include <algorithm>
#include <utility>

namespace recollect {

void PictureLoader::Request(const std::string& name) {
  const std::scoped_lock lock(mutex_);
  const bool queued = std::find(requests_.begin(), requests_.end(), name) != requests_.end();
  if (queued || decoding_ == name || decoded_.contains(name)) return;
  requests_.push_back(name);
  if (!thread_.joinable()) thread_ = std::jthread([this](const auto& stop) { Work(stop); });
  changed_.notify_all();
}

void PictureLoader::Settle(const std::string& name) {
  std::unique_lock lock(mutex_);
  std::erase(requests_, name);
  changed_.wait(lock, [&] { return decoding_ != name; });
}

std::map<std::string, Bitmap> PictureLoader::TakeDecoded() {
  const std::scoped_lock lock(mutex_);
  return std::exchange(decoded_, {});
}

void PictureLoader::Work(const std::stop_token& stop) {
  std::unique_lock lock(mutex_);
  // On a stop the wait still returns true while requests are left, hence the second test.
  while (changed_.wait(lock, stop, [this] { return !requests_.empty(); }) &&
         !stop.stop_requested()) {
    const std::string name = decoding_ = requests_.front();
    requests_.pop_front();
    // Decoding runs unlocked, so that the other methods need not wait for it.
    lock.unlock();
    std::optional<Bitmap> picture = decode_(name);
    lock.lock();
    if (picture) decoded_[name] = std::move(*picture);
    decoding_.clear();
    changed_.notify_all();
  }
}

}  // namespace recollect
