/*
 * Reads a level's row, checks its limits, and adds up the score. RF_Level::Read takes the columns
 * in a fixed order, and its checks keep the number of questions above 0, which
 * ScoreAfterRightAnswer needs for its division.
 */
#include "games/remember_faces/rules.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

#include "engine/text_scan.h"

namespace recollect {
namespace {

constexpr int kRoundsUpFrom = 91;
/// Three rows of three fill the board; so many are also the most answers that a question can show.
constexpr int kMostFaces = 9;

float ReadSeconds(LevelRow& row) {
  const std::string_view text = Trim(row.Text());
  const char* end = text.data() + text.size();
  float seconds = 0;
  // The number must use up the whole text, so "3s" fails. An empty text passes this test but
  // leaves seconds at 0, which the next check refuses.
  const bool whole = std::from_chars(text.data(), end, seconds).ptr == end;
  row.Require(whole && std::isfinite(seconds) && seconds > 0, "the time is not a number above 0");
  return seconds;
}

bool ReadFlag(LevelRow& row) {
  // The copy is lowered in place, so "True" and "TRUE" are both accepted.
  std::string text(Trim(row.Text()));
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char letter) { return std::tolower(letter); });
  row.Require(text == "true" || text == "false", "a column is neither True nor False");
  return text == "true";
}

}  // namespace

RF_Level RF_Level::Read(LevelRow& row) {
  RF_Level level;
  // Each read takes the next column, so these lines must keep the order of the columns.
  level.faceAmount_ = row.Int();
  level.memoryTime_ = ReadSeconds(row);
  level.numberOfQuestions_ = row.Int();
  level.numberOfAnswers_ = row.Int();
  level.showBeard_ = ReadFlag(row);
  level.showGlasses_ = ReadFlag(row);
  level.showHat_ = ReadFlag(row);

  row.Require(level.faceAmount_ > 0 && level.faceAmount_ <= kMostFaces,
              "the board holds from 1 to 9 faces");
  row.Require(level.numberOfQuestions_ > 0, "a level asks at least one question");
  row.Require(level.numberOfAnswers_ >= 2 && level.numberOfAnswers_ <= kMostFaces,
              "a question offers from 2 to 9 faces");
  return level;
}

int ScoreAfterRightAnswer(int score, int questions) {
  // With 3 questions a share is 33, so the totals run 33, 66, 99, and the last is rounded up to
  // 100.
  const int total = score + kBestScore / questions;
  return total >= kRoundsUpFrom ? kBestScore : total;
}

}  // namespace recollect
