// Reads comma-separated tables whose first line names the columns.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace recollect {

using CsvValue = std::variant<int, float, std::string>;

struct CsvRow {
  int line = 0;  ///< In the file, from 1.
  /// By column name. A short line lacks the last columns.
  std::map<std::string, CsvValue, std::less<>> cells;

  const CsvValue* Find(std::string_view column) const;
  /// Nothing unless the cell is a whole number.
  std::optional<int> Int(std::string_view column) const;
  /// Nothing unless the cell is a number of either kind.
  std::optional<float> Float(std::string_view column) const;
  /// Any cell that is there; a number is written out.
  std::optional<std::string> Text(std::string_view column) const;
};

class CSVReader {
 public:
  /// A comma followed by an odd number of quotes is inside quoted text. A cell loses the quotes at
  /// its ends, and is a number if one fills it. Lines whose first cell is empty are skipped.
  static std::vector<CsvRow> Read(std::string_view text);
  /// The names of the columns, in order.
  static std::vector<std::string> Headers(std::string_view text);
  /// Reads a bundled file such as "levels/PC_Levels.csv"; a missing one is logged and has no rows.
  static std::vector<CsvRow> ReadAsset(std::string_view name);
};

}  // namespace recollect
