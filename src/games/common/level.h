// What every level has, and the reader of one line of a level table.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace recollect {

enum class LevelStatus : std::uint8_t { Locked = 0, Unlocked = 1 };

inline constexpr int kBestScore = 100;
/// A level is lost with 50 or less.
constexpr bool IsWon(int score) { return score > kBestScore / 2; }

/// A game's record derives from this, adds its columns and a `static Read(LevelRow&)`.
struct Level {
  std::string code_;  ///< "1", "2", ... in the order of the table.
  LevelStatus status_ = LevelStatus::Locked;
  int score_ = 0;  ///< The best so far.

  int Number() const;
};

/// Hands out the columns after the code, in order. It remembers the first fault, so that a record
/// can be read straight through and judged at the end.
class LevelRow {
 public:
  /// `line` must outlive the row.
  explicit LevelRow(std::string_view line);

  std::string_view code() const { return fields_.front(); }
  std::string_view Text();
  int Int();
  /// Notes a fault unless the condition holds: `row.Require(cards > 0, "no cards")`.
  void Require(bool condition, std::string_view fault);

  /// Empty while there is none.
  const std::string& fault() const { return fault_; }

 private:
  std::vector<std::string_view> fields_;
  std::size_t next_ = 1;
  std::string fault_;
};

}  // namespace recollect
