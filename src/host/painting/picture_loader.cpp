/*
 * A single worker thread, started by the first request, makes pictures in the order of asking and
 * keeps them until `TakeDecoded` collects them. One mutex guards the queue, the key in the making
 * and the results, and one condition wakes both the worker and whoever waits in `Settle`.
 */
#include "host/painting/picture_loader.h"

#include <algorithm>
#include <new>
#include <utility>

#include "engine/log.h"
#include "host/common/threads.h"

namespace recollect {

void PictureLoader::Request(const std::string& key, Making make) {
  const std::scoped_lock lock(mutex_);
  const bool queued = std::any_of(requests_.begin(), requests_.end(),
                                  [&](const Job& job) { return job.key == key; });
  // A key is queued at most once, from its request until its result is taken.
  if (queued || making_ == key || decoded_.contains(key) || !hasThread_) return;
  if (!thread_.joinable()) {
    thread_ =
        StartThread(ThreadPurpose::Pictures, "each picture is made in the frame that shows it",
                    [this](const std::stop_token& stop) { Work(stop); });
    // Asked for again and again, so it is not tried again.
    hasThread_ = thread_.joinable();
    if (!hasThread_) return;
  }
  requests_.push_back({key, std::move(make)});
  changed_.notify_all();
}

// Once this returns, the worker is not making the key, but a picture it had finished still waits
// in `decoded_`.
void PictureLoader::Settle(const std::string& key) {
  std::unique_lock lock(mutex_);
  std::erase_if(requests_, [&](const Job& job) { return job.key == key; });
  changed_.wait(lock, [&] { return making_ != key; });
}

std::map<std::string, Bitmap> PictureLoader::TakeDecoded() {
  const std::scoped_lock lock(mutex_);
  return std::exchange(decoded_, {});
}

bool PictureLoader::IsIdle() {
  const std::scoped_lock lock(mutex_);
  // Finished pictures that nobody has taken do not count as work.
  return requests_.empty() && making_.empty();
}

std::optional<Bitmap> PictureLoader::MadeAhead(const Job& job) {
  try {
    return job.make();
  } catch (const std::bad_alloc&) {
    LogWarning("No memory to make the picture \"{}\" ahead: it is made where it is drawn", job.key);
    return std::nullopt;
  }
}

void PictureLoader::Work(const std::stop_token& stop) {
  std::unique_lock lock(mutex_);
  // The wait also returns true when a stop finds requests left, so the second test is what
  // abandons them.
  while (changed_.wait(lock, stop, [this] { return !requests_.empty(); }) &&
         !stop.stop_requested()) {
    const Job job = std::move(requests_.front());
    requests_.pop_front();
    making_ = job.key;
    // Making a picture may take long; without the lock, other threads can go on asking and
    // collecting.
    lock.unlock();
    std::optional<Bitmap> picture = MadeAhead(job);
    lock.lock();
    if (picture) decoded_[job.key] = std::move(*picture);
    // Cleared under the same lock that stored the picture, so `Request` never finds the key in
    // neither place and makes it twice.
    making_.clear();
    changed_.notify_all();
  }
}

}  // namespace recollect
