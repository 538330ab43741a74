/*
 * Joins the rows of a level table with the status and score stored for each code, and writes
 * results back. LoadLevels builds the list that SaveResult and NextToPlay read, so it has to come
 * first. Write only sets a value in the store; Save is called once for a whole batch, at the end
 * of a full load or of SaveLevelData.
 */
#include "games/common/level_loader.h"

#include <algorithm>
#include <optional>

#include "engine/log.h"
#include "engine/text_scan.h"
#include "platform/key_value_store.h"

namespace recollect {
namespace {

/// Reads "<status>#<score>".
std::optional<LevelProgress> ParseProgress(std::string_view value) {
  // The fallback "NEW" has no '#', so it splits into one part and counts as no progress.
  const auto parts = Split(value, '#');
  if (parts.size() != 2) return std::nullopt;
  // A part that is not a number becomes -1 and fails the range check below.
  const int status = ParseInt(parts[0]).value_or(-1);
  const int score = ParseInt(parts[1]).value_or(-1);
  if (status < 0 || status > 1 || score < 0 || score > kBestScore) return std::nullopt;
  return LevelProgress{static_cast<LevelStatus>(status), score};
}

}  // namespace

LevelLoader::LevelLoader(KeyValueStore& store, std::string keyPrefix, RowReader readRow)
    : store_(store), keyPrefix_(std::move(keyPrefix)), readRow_(std::move(readRow)) {}

void LevelLoader::LoadLevels(std::string_view table) {
  levels_.clear();
  const auto lines = NonEmptyLines(table);
  for (std::size_t number = 1; number < lines.size(); ++number) {
    LevelRow row(lines[number]);
    row.Require(row.code() == std::to_string(number), "the levels are not numbered in order");
    auto level = readRow_(row);
    if (!row.fault().empty()) {
      const auto line = 1 + std::count(table.data(), lines[number].data(), '\n');
      return LogError("[LevelLoader] Line {} (\"{}\"): {}", line, lines[number], row.fault());
    }
    level->code_ = row.code();
    const LevelProgress progress = ParseLevelData(level->code_);
    level->status_ = progress.status;
    level->score_ = progress.score;
    levels_.push_back(std::move(level));
  }
  store_.Save();
}

LevelProgress LevelLoader::ParseLevelData(const std::string& code) {
  const std::string key = keyPrefix_ + code;
  if (const auto saved = ParseProgress(store_.GetString(key, "NEW"))) return *saved;
  // A missing key and a damaged value both get here; only the damaged one is worth a warning.
  if (store_.HasKey(key))
    LogWarning("[LevelLoader] The value of {} is damaged and starts anew", key);

  const LevelProgress fresh{code == "1" ? LevelStatus::Unlocked : LevelStatus::Locked, 0};
  Write(code, fresh);
  return fresh;
}

void LevelLoader::SaveLevelData(const std::string& code, LevelStatus status, int score) {
  Write(code, {status, score});
  store_.Save();
}

void LevelLoader::SaveResult(Level& level, int score) {
  // The unlock goes out with the same save as the score, so that a kill cannot part them.
  if (const int nextIndex = level.Number(); nextIndex < std::ssize(levels_)) {
    // Numbers count from 1 and indexes from 0, so a level's number is the index of the one after
    // it. For the last of 10 levels, 10 < 10 fails and nothing is unlocked.
    const Level& next = *levels_[nextIndex];
    if (next.status_ == LevelStatus::Locked)
      Write(next.code_, {LevelStatus::Unlocked, next.score_});
  }
  level.status_ = LevelStatus::Unlocked;
  // A replay never lowers the score: 400 after 700 leaves 700.
  level.score_ = std::max(level.score_, score);
  SaveLevelData(level.code_, level.status_, level.score_);
}

std::shared_ptr<Level> LevelLoader::NextToPlay() const {
  std::shared_ptr<Level> lastOpen;
  for (const auto& level : levels_) {
    if (level->status_ == LevelStatus::Locked) continue;
    // A level finished with a score of 0 counts as not yet played, so it is offered again.
    if (level->score_ == 0) return level;
    lastOpen = level;
  }
  return lastOpen;
}

void LevelLoader::Write(const std::string& code, LevelProgress progress) {
  store_.SetString(keyPrefix_ + code,
                   fmt::format("{}#{}", static_cast<int>(progress.status), progress.score));
}

}  // namespace recollect
