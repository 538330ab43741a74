/*
 * Entries sit in a list from the latest used to the oldest, and a map leads from a key to its
 * place there. Adding may exceed the budget; only `Trim` brings the total back within it.
 */
#include "host/painting/bitmap_cache.h"

namespace recollect {

const Bitmap* BitmapCache::Find(const std::string& key) {
  const auto found = byKey_.find(key);
  if (found == byKey_.end()) return nullptr;
  // Splicing relinks the node without moving the entry, so the iterator in `byKey_` and the
  // pointers already handed out stay valid.
  newestFirst_.splice(newestFirst_.begin(), newestFirst_, found->second);
  return &found->second->bitmap;
}

const Bitmap& BitmapCache::Add(const std::string& key, Bitmap bitmap) {
  // What is kept is painted again and again, and does not change.
  MeasureInk(bitmap);
  newestFirst_.push_front({key, std::move(bitmap)});
  byKey_[key] = newestFirst_.begin();
  bytes_ += newestFirst_.front().Bytes();
  return newestFirst_.front().bitmap;
}

void BitmapCache::Trim() {
  // An emptied list counts 0 bytes, so even a budget of 0 ends the loop before it pops from
  // nothing.
  for (; bytes_ > budget_; newestFirst_.pop_back()) {
    bytes_ -= newestFirst_.back().Bytes();
    byKey_.erase(newestFirst_.back().key);
  }
}

void BitmapCache::Erase(const std::string& key) {
  const auto entry = byKey_.extract(key);
  if (!entry) return;
  bytes_ -= entry.mapped()->Bytes();
  newestFirst_.erase(entry.mapped());
}

void BitmapCache::Clear() {
  byKey_.clear();
  newestFirst_.clear();
  bytes_ = 0;
}

}  // namespace recollect
