/*
 * Turns comma-separated text into rows of typed cells under their column names. Read takes the
 * header line and then one line at a time, SplitCells cuts it, and ValueOf tries whole number,
 * then fraction, then text. The steps in between work on views into the caller's text, while the
 * rows hold copies and can outlive it.
 */
#include "foundation/csv_reader.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/log.h"
#include "engine/runtime.h"
#include "engine/text_scan.h"
#include "platform/assets.h"
#include "platform/host.h"

namespace recollect {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

/// Removes the first line from `text`, with its ending.
std::string_view TakeLine(std::string_view& text) {
  // Without a line break the whole rest is the line. Text that is not empty gets shorter with each
  // call, which is what ends the loop in Read.
  const std::string_view line = text.substr(0, text.find_first_of("\r\n"));
  text.remove_prefix(line.size());
  if (!text.empty())
    text.remove_prefix(text.starts_with("\r\n") || text.starts_with("\n\r") ? 2 : 1);
  return line;
}

std::vector<std::string_view> SplitCells(std::string_view line) {
  std::vector<std::string_view> cells;
  // Counts the quotes still to the right. In a,"b,c",d the three commas see 2, 1 and 0, so the
  // middle one does not split and there are three cells. An empty line still gives one empty cell.
  auto quotesAhead = std::count(line.begin(), line.end(), '"');
  std::size_t start = 0;
  for (std::size_t i = 0; i < line.size(); ++i) {
    if (line[i] == '"') --quotesAhead;
    if (line[i] != ',' || quotesAhead % 2 != 0) continue;
    cells.push_back(line.substr(start, i - start));
    start = i + 1;
  }
  cells.push_back(line.substr(start));
  return cells;
}

std::optional<float> ParseFloat(std::string_view text) {
  text = Trim(text);
  // from_chars takes no leading plus. "+-5" keeps its plus and so fails.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  float value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  // The number must fill the text, and from_chars also reads "inf" and "nan", which stay text
  // here.
  if (error != std::errc() || stop != end || !std::isfinite(value)) return std::nullopt;
  return value;
}

CsvValue ValueOf(std::string_view cell) {
  while (cell.starts_with('"')) cell.remove_prefix(1);
  while (cell.ends_with('"')) cell.remove_suffix(1);
  // Whole numbers go first, as ParseFloat would accept them too.
  if (const auto whole = ParseInt(cell)) return *whole;
  if (const auto fraction = ParseFloat(cell)) return *fraction;
  return std::string(cell);
}

}  // namespace

const CsvValue* CsvRow::Find(std::string_view column) const {
  const auto cell = cells.find(column);
  return cell == cells.end() ? nullptr : &cell->second;
}

std::optional<int> CsvRow::Int(std::string_view column) const {
  // get_if gives null for a null pointer, so a missing column needs no test of its own.
  if (const int* whole = std::get_if<int>(Find(column))) return *whole;
  return std::nullopt;
}

std::optional<float> CsvRow::Float(std::string_view column) const {
  if (const float* fraction = std::get_if<float>(Find(column))) return *fraction;
  if (const auto whole = Int(column)) return static_cast<float>(*whole);
  return std::nullopt;
}

std::optional<std::string> CsvRow::Text(std::string_view column) const {
  const CsvValue* cell = Find(column);
  if (!cell) return std::nullopt;
  // Written from the value, not the source text: a fraction read from "1.50" comes back as "1.5".
  return std::visit([](const auto& value) { return fmt::format("{}", value); }, *cell);
}

std::vector<std::string> CSVReader::Headers(std::string_view text) {
  if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
  const auto names = SplitCells(TakeLine(text));
  return {names.begin(), names.end()};
}

std::vector<CsvRow> CSVReader::Read(std::string_view text) {
  const std::vector<std::string> headers = Headers(text);
  // Headers moved only its own copy of the view, so the header line is still to be taken off here.
  TakeLine(text);
  std::vector<CsvRow> rows;
  for (int line = 2; !text.empty(); ++line) {
    const auto cells = SplitCells(TakeLine(text));
    if (cells.front().empty()) continue;
    CsvRow& row = rows.emplace_back(CsvRow{.line = line});
    // Cells beyond the last header are dropped, and of two columns with one name the later wins.
    for (std::size_t i = 0; i < std::min(headers.size(), cells.size()); ++i) {
      row.cells[headers[i]] = ValueOf(cells[i]);
    }
  }
  return rows;
}

std::vector<CsvRow> CSVReader::ReadAsset(std::string_view name) {
  const auto text = TheHost().assets().ReadText(name);
  if (!text) LogError("[CSVReader] There is no table {}", name);
  return Read(text.value_or(""));
}

}  // namespace recollect
