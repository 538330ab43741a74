// Joins a game's level table with the progress saved for each level, and saves results.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "games/common/level.h"

namespace recollect {

class KeyValueStore;

struct LevelProgress {
  LevelStatus status = LevelStatus::Locked;
  int score = 0;
};

class LevelLoader {
 public:
  using Levels = std::vector<std::shared_ptr<Level>>;
  /// Makes the game's own record from the columns of a row.
  using RowReader = std::function<std::shared_ptr<Level>(LevelRow&)>;

  /// A level's progress is kept under `keyPrefix` and its code.
  LevelLoader(KeyValueStore& store, std::string keyPrefix, RowReader readRow);

  /// Rebuilds the list. A bad row is logged with its line, and the levels before it stay.
  void LoadLevels(std::string_view table);
  const Levels& levels() const { return levels_; }

  /// A level with no value, or a damaged one, gets its default: locked, unless it is the first.
  LevelProgress ParseLevelData(const std::string& code);
  void SaveLevelData(const std::string& code, LevelStatus status, int score);
  /// Keeps the better score and unlocks the next level, won or lost.
  void SaveResult(Level& level, int score);

  /// The first open level without a score, else the last open one; none when all are locked.
  std::shared_ptr<Level> NextToPlay() const;

 private:
  void Write(const std::string& code, LevelProgress progress);

  KeyValueStore& store_;
  std::string keyPrefix_;
  RowReader readRow_;
  Levels levels_;
};

}  // namespace recollect
