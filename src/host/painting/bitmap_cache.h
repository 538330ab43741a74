// Keeps the bitmaps that were used most recently, within a budget of memory.
#pragma once

#include <list>
#include <string>
#include <unordered_map>

#include "host/painting/bitmap.h"

namespace recollect {

class BitmapCache {
 public:
  explicit BitmapCache(std::size_t budgetBytes) : budget_(budgetBytes) {}

  /// What these two return stays valid until the next `Trim`, `Erase` or `Clear`.
  const Bitmap* Find(const std::string& key);
  const Bitmap& Add(const std::string& key, Bitmap bitmap);

  /// Drops the least recently used until the rest fits the budget.
  void Trim();
  void Erase(const std::string& key);
  void Clear();

 private:
  struct Entry {
    std::size_t Bytes() const {
      return sizeof(Entry) + bitmap.pixels.size() * sizeof(Pixel) + bitmap.ink.size() * sizeof(Ink);
    }

    std::string key;
    Bitmap bitmap;
  };

  std::size_t budget_;
  std::size_t bytes_ = 0;
  std::list<Entry> newestFirst_;
  std::unordered_map<std::string, std::list<Entry>::iterator> byKey_;
};

}  // namespace recollect
