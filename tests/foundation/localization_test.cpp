/*
 * Loads text tables into a Localization and checks the language chosen, the texts that labels show
 * and the errors logged for bad rows. Load feeds it small tables written in the test, while
 * LoadBundled uses the game's own. The last two tests are checks on content: they walk the bundled
 * tables and the source tree for codes that lack a text.
 */
#include "foundation/localization.h"

#include <filesystem>
#include <set>

#include "engine/text.h"
#include "engine/text_scan.h"
#include "foundation/csv_reader.h"
#include "foundation/localized_audios.h"
#include "foundation/set_text.h"
#include "host/files/folder.h"
#include "support/harness.h"

namespace recollect {
namespace {

using enum Language;

class LocalizationTest : public EngineTest {
 protected:
  // Replaces the default tables with the given ones but runs no frame, so a test can still change
  // the component before it starts. The counter keeps asset names distinct when one test loads
  // several times, and the first is table1, the name that the expected errors use.
  Localization& Load(const std::vector<std::string>& tables) {
    auto& localization = Stage().AddChild("Localization").Add<Localization>();
    localization.textsResources.clear();
    for (const std::string& table : tables) {
      host().assets().AddText(
          localization.textsResources.emplace_back(fmt::format("table{}", ++tables_)), table);
    }
    return localization;
  }

  Localization& LoadBundled() {
    auto& localization = Stage().AddChild("Localization").Add<Localization>();
    StepFrames();
    return localization;
  }

 private:
  int tables_ = 0;
};

TEST_F(LocalizationTest, TheFirstLanguageIsTheStoredOneThenTheDevicesThenEnglish) {
  struct Case {
    std::optional<int> stored;
    std::string locale;
    Language expected;
  };
  // A stored 290 must give German, the first in the list, and not Spanish, although 290 cut down
  // to eight bits is 34. A device language that is not in the list gives English instead, even
  // though English is not first.
  const std::vector<Case> cases{{34, "fr_FR", Spanish}, {22, "fr_FR", German},
                                {34 + 256, "", German}, {{}, "fr_CA", French},
                                {{}, "ja_JP", English}, {{}, "", English}};
  for (const auto& [stored, locale, expected] : cases) {
    // The key is deleted when a case stores nothing, or the value of an earlier case would decide
    // the language.
    stored ? Prefs().SetInt("Language", *stored) : Prefs().DeleteKey("Language");
    host().device().locale = locale;
    Localization& localization = Load({});
    localization._languages = {German, English, French, Spanish};
    StepFrames();
    EXPECT_EQ(localization.language(), expected) << stored.value_or(-1) << locale;
  }
}

TEST_F(LocalizationTest, ALabelFollowsTheLanguageRoundTheList) {
  // Notes is no language, so its column is passed over. Where both tables give hi an English text,
  // the first table's stands, and Shadowed is never shown. The backslash and n in the cell become
  // a line break.
  Localization& localization = Load({"Code,English,Notes,Russian\nhi,Hello\\nyou,x,Привет",
                                     "Code,Spanish,English\nhi,Hola,Shadowed\nbye,Adiós,Bye"});
  Node& label = Stage().AddChild("Label");
  label.Add<Text>();
  auto& text = label.Add<ExtendedSetText>("hi");
  text._suffixText = "!";
  StepFrames();
  EXPECT_EQ(TextOf("Label"), "Hello\nyou!");
  localization.PrevLanguage();
  EXPECT_EQ(TextOf("Label"), "Hola!");
  EXPECT_EQ(Prefs().GetInt("Language"), 34);
  localization.NextLanguage();
  text.SetTextCode("bye");
  EXPECT_EQ(TextOf("Label"), "Bye!");

  ExpectError("No text has the code bye");
  // Five steps back lands on a language in which neither table has a text for bye. The exclamation
  // mark in the message is the label's own suffix.
  localization.OffsetLanguage(-5);
  EXPECT_EQ(TextOf("Label"), "bye Key Not Found!");
  text.SetTextCode("");
  EXPECT_EQ(TextOf("Label"), "Missing text code!");
}

TEST_F(LocalizationTest, BadRowsAreLoggedWithTheirLineAndTheRestLoads) {
  ExpectError("table1 line 2: the German cell is missing");
  ExpectError("table1 line 4: the English cell reads as a number");
  ExpectError("table1 line 5: the code short is repeated");
  ExpectError("table1 line 6: the Code cell reads as a number");
  ExpectError("There is no table absent");
  Localization& localization = Load(
      {"Code,English,German\nshort,Short\n\nten,10,Zehn\nshort,Again,Wieder\n7,a,b\nok,Fine,Gut"});
  // The absent table goes in front, which shows that the tables after it are still read.
  localization.textsResources.insert(localization.textsResources.begin(), "absent");
  StepFrames();
  EXPECT_EQ(localization.GetText("short"), "Short");
  EXPECT_EQ(localization.GetText(German, "ten"), "Zehn");
  EXPECT_EQ(localization.GetText(German, "ok"), "Gut");
}

TEST_F(LocalizationTest, AMissingLocalizedSoundIsReportedAndIsNoClip) {
  ExpectError(R"(AudioClip with key "hi" was deleted.)");
  Localization& localization = LoadBundled();
  auto& audios = Stage().Add<LocalizedAudios>();
  audios._keysList = {"hi"};
  audios._pathsList = {"hello"};
  StepFrames();
  localization.SetLanguage(French);
  EXPECT_TRUE(Logged("does not exist in French. Getting AudioClip in English."));
  EXPECT_FALSE(audios.Get("hi"));
}

TEST_F(LocalizationTest, EveryBundledCodeIsDefinedOnceInEveryLanguage) {
  const std::vector<Language> languages = Localization()._languages;
  EXPECT_EQ(LoadBundled().languages(), languages);
  std::set<std::string> codes;
  for (const std::string& table : host().assets().TextsIn("texts")) {
    const std::string content = host().assets().ReadText(table).value_or("");
    // A cell too many means a comma that was not quoted.
    const std::string widened = "Extra," + content;
    // The reader drops cells beyond the header's last column, so the header gets one column more
    // to catch them. With two languages a good row fills three of the four columns, and a row with
    // a stray comma fills all four.
    for (const CsvRow& row : CSVReader::Read(widened)) {
      EXPECT_EQ(row.cells.size(), languages.size() + 1) << table << ":" << row.line;
    }
    for (const CsvRow& row : CSVReader::Read(content)) {
      SCOPED_TRACE(fmt::format("{}:{}", table, row.line));
      // The set is shared by all the tables, so a code repeated in another table fails as well as
      // one repeated in its own.
      EXPECT_TRUE(codes.insert(row.Text("Code").value_or("")).second)
          << "another table has this code";
      for (const Language language : languages) {
        EXPECT_NE(Trim(row.Text(NameOf(language)).value_or("")), "") << NameOf(language);
      }
    }
  }
  // Guards against a pass in which no table or row was found and the loops checked nothing.
  EXPECT_FALSE(codes.empty());
}

// Every test fails on a missing code that it meets; this also finds those on paths that none takes.
TEST_F(LocalizationTest, EveryCodeThatTheSourcesAskForOutrightHasAText) {
  const Localization& localization = LoadBundled();
  for (const auto& file : std::filesystem::recursive_directory_iterator(RECOLLECT_SOURCES)) {
    std::string source;
    if (!file.is_regular_file()) continue;
    // Read returns an error value, so false means that the text is now in source.
    ASSERT_FALSE(Folder(file.path().parent_path()).Read(file.path().filename(), source));
    for (const std::string_view call : {"GetText(\"", "SetText>(\"", "SetTextCode(\""}) {
      for (auto at = source.find(call); at != std::string::npos; at = source.find(call, at)) {
        at += call.size();
        const auto end = source.find('"', at);
        // Skips a literal that is only part of an argument. GetText("hi") is looked up, but in
        // GetText("hi" + name) the quote is not followed by a bracket, and the full code is not
        // known here.
        if (source[end + 1] != ')') continue;
        EXPECT_THAT(localization.GetText(source.substr(at, end - at)),
                    testing::Not(testing::EndsWith("Not Found")))
            << file;
      }
    }
  }
}

}  // namespace
}  // namespace recollect
