/*
 * Checks the CSV reader, the JSON reader and the web link test on short literal inputs, with no
 * engine running. Most cases sit at a limit: numbers too large for their type, stray quotes, mixed
 * line endings, deep nesting.
 */
#include <gmock/gmock.h>

#include "engine/web_link.h"
#include "foundation/csv_reader.h"
#include "foundation/json.h"

namespace recollect {
namespace {

TEST(CsvReader, ACellIsANumberOnlyWhenOneFillsIt) {
  // A whole number too large for an int becomes a float, and one too large for a float stays text.
  // Spaces or quotes around a number do not stop it from being one, but text keeps its spaces.
  // Quotes at the ends of a cell are stripped, while a doubled quote inside stays doubled.
  const std::vector<std::pair<std::string, CsvValue>> cases{
      {"007", 7},
      {" +5 ", 5},
      {"\"-12\"", -12},
      {"2.5", 2.5f},
      {"+1e2", 100.0f},
      {".5", 0.5f},
      {"3000000000", 3e9f},
      {"12 cats", "12 cats"},
      {"nan", "nan"},
      {"-inf", "-inf"},
      {"1e99", "1e99"},
      {"0x10", "0x10"},
      {"+-1", "+-1"},
      {"", ""},
      {" a ", " a "},
      {R"("a, b")", "a, b"},
      {R"("""Hi"", he said")", R"(Hi"", he said)"},
  };
  for (const auto& [cell, value] : cases) {
    // The cell stands between two others, so a comma that wrongly split it would also shift Last.
    const auto rows = CSVReader::Read("Id,Cell,Last\nx," + cell + ",end");
    ASSERT_EQ(rows.size(), 1u) << cell;
    EXPECT_EQ(rows[0].cells.at("Cell"), value) << cell;
    EXPECT_EQ(rows[0].Text("Last"), "end") << cell;
  }
}

TEST(CsvReader, RowsKeepTheirLinesWhateverTheEndings) {
  // The byte order mark is a literal of its own because a hex escape would take in the A that
  // follows.
  const auto rows = CSVReader::Read(
      "\xEF\xBB\xBF"
      "A,B,B\r\n1,2,3,4\n\r\n,,\r5\n");
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].Int("A"), 1);
  EXPECT_EQ(rows[0].Float("B"), 3);
  EXPECT_EQ(rows[1].line, 5);
  EXPECT_EQ(rows[1].Find("B"), nullptr);
  EXPECT_TRUE(CSVReader::Read("A,B").empty());
}

TEST(CsvReader, AStrayQuoteJoinsTheCellsBeforeItAndAHugeLineIsRead) {
  // The comma before the lone quote does not split, but the one after it does.
  EXPECT_EQ(CSVReader::Read("A,B\nx,y\"z,w").at(0).Text("A"), "x,y\"z");
  const std::string huge(1'000'000, ',');
  // Compared inside EXPECT_TRUE so that a failure does not print a million characters.
  EXPECT_TRUE(CSVReader::Read("A\n\"" + huge + "\"").at(0).Text("A") == huge);
}

TEST(JsonReader, GettersGiveNothingForAnotherType) {
  const Json json = Json::Parse(R"({"n": 3, "big": 3000000000, "half": 0.5, "vast": 1e300,
      "text": "7", "list": [true, null], "NAME": "upper", "name": "first", "name": "last"})")
                        .value_or(Json());
  EXPECT_EQ(json["n"].AsInt(), 3);
  EXPECT_EQ(json["half"].AsFloat(), 0.5f);
  for (const char* key : {"big", "half", "text", "list", "absent"})
    EXPECT_FALSE(json[key].AsInt()) << key;
  EXPECT_FALSE(json["vast"].AsFloat());
  EXPECT_EQ(json["list"].Items().at(0).AsBool(), true);
  EXPECT_TRUE(json.Items().empty());
  EXPECT_TRUE(json["list"][""].IsNull());
  EXPECT_EQ(json["name"].AsString(), "last");
  // An exact match is preferred to one that differs in case.
  EXPECT_EQ(json.MemberOfAnyCase("NAME").AsString(), "upper");
  EXPECT_EQ(json.MemberOfAnyCase("Text").AsString(), "7");
}

TEST(JsonReader, RefusesWhatIsMalformedOrBeyondItsLimits) {
  const auto nested = [](std::size_t depth) {
    return std::string(depth, '[') + std::string(depth, ']');
  };
  EXPECT_TRUE(Json::Parse(nested(Json::kMaxDepth)));
  // The last text is valid JSON apart from its size: one digit and kMaxBytes spaces, one byte over
  // the limit.
  for (const std::string& text :
       std::vector<std::string>{"", "{", "{} x", "1e999", "\"\xff\"", nested(Json::kMaxDepth + 1),
                                nested(400'000), "1" + std::string(Json::kMaxBytes, ' ')}) {
    std::string error;
    EXPECT_FALSE(Json::Parse(text, &error)) << text.substr(0, 20);
    EXPECT_NE(error, "");
  }
}

TEST(WebLink, OnlyAbsoluteHttpAddressesPass) {
  // The scheme may be in capitals and the path may hold a space, but a space in the host is
  // refused.
  for (const char* link : {"http://example.org", "HTTPS://example.org/a b?c=d"})
    EXPECT_TRUE(IsWebLink(link)) << link;
  for (const char* link :
       {"", "example.org", "ftp://example.org", "file:///etc/passwd", "https://", "http:///x",
        "javascript:http://x", "http://a b", "http://example.org/\n"}) {
    EXPECT_FALSE(IsWebLink(link)) << link;
  }
}

}  // namespace
}  // namespace recollect
