/*
 * Checks the casting of faces and names and the dragging of names between the panel and the faces.
 * The drag tests open a board of three faces and four names, letter the names by their first place
 * in the panel, and compare the whole board as a short string after each move. The last tests run
 * over the shipped tables, to see that every level can be cast and every name fits its tag.
 */
#include <set>

#include "engine/random.h"
#include "engine/text_scan.h"
#include "foundation/localization.h"
#include "games/common/sprite_atlas_database.h"
#include "games/faces_and_names/name_tag.h"
#include "games/faces_and_names/rules.h"
#include "platform/assets.h"
#include "support/game_test.h"

namespace recollect {
namespace {

class FacesAndNamesTest : public GameTest {
 protected:
  FacesAndNamesTest() : GameTest(MemoryGames::FacesAndNames) {}

  /// Opens a level of three persons and four names, and waits for the player's turn.
  void ReachPlay() {
    OpenLevel(5);
    // The button in the header comes into reach when the player's turn begins.
    WaitFor("Game/Header/PressTutorialButton");
    // Records the starting order, which fixes the letters a to d for the rest of the test; a
    // second call would append to it.
    for (int i = 0; i < 4; ++i) names_.push_back(TextOf("Name_" + std::to_string(i)));
  }

  /// The faces, then the panel, with the names lettered in the panel's order: "b-- a-cd".
  std::string Board() {
    std::string board;
    const auto add = [&](const std::string& prefix, int count) {
      for (int i = 0; i < count; ++i) {
        const auto name =
            std::find(names_.begin(), names_.end(), TextOf(prefix + std::to_string(i)));
        // The letter is the name's index in the starting order; a place whose text is not among
        // the names is empty and gives a dash.
        board += name == names_.end() ? '-' : static_cast<char>('a' + (name - names_.begin()));
      }
    };
    add("Person_", 3);
    board += ' ';
    add("Name_", 4);
    return board;
  }

  void Carry(std::string_view from, std::string_view to) { Drag(CentreOf(from), CentreOf(to)); }

  // Leaves the pointer down, so the caller can interrupt the drag and has to release it.
  void HoldOver(std::string_view from, std::string_view to) {
    Down(CentreOf(from));
    Move(CentreOf(to));
  }

 private:
  NameList names_;
};

TEST_F(FacesAndNamesTest, APlayerWhoForgetsNothingWinsEveryLevel) { ExpectPlayerWinsEveryLevel(); }

TEST_F(FacesAndNamesTest, EveryBoardFitsEveryScreen) { ExpectTidyScreens({2, 7, 12, 17, 25, 30}); }

TEST_F(FacesAndNamesTest, OneWrongNameIsMarkedAndHalvesTheScore) {
  OpenLevel(7);
  // Each mistake halves the score: 100 to 50 with one, to 25 with two.
  EXPECT_EQ(Play(1), 50);
  EXPECT_EQ(FindAll("Frame/WrongMark").size(), 1U);
  EXPECT_EQ(FindAll("Frame/RightMark").size(), 2U);
  Tap("PressRestartButton");
  EXPECT_EQ(Play(2), 25);
}

TEST_F(FacesAndNamesTest, NamesMoveSwapAndGoBackUntilTheLastFaceHasOne) {
  ReachPlay();
  struct Move {
    const char *from, *to, *board;
  };
  // Each row starts from the board that the row above left. A name dropped on a taken face sends
  // the old one home to its own slot, as when c replaces b in "ca- -b-d". Between two faces the
  // names change places, giving "ac-". A name returned to the panel goes to its own slot too, so a
  // dropped on Name_3 reappears first.
  for (const Move& move : std::vector<Move>{
           {"Name_0", "StatusText", "--- abcd"},
           {"Name_0", "Name_3", "--- abcd"},
           {"Name_0", "Person_0", "a-- -bcd"},
           {"Name_0", "Person_1", "a-- -bcd"},
           {"Person_2", "Person_0", "a-- -bcd"},
           {"Person_0", "Person_1", "-a- -bcd"},
           {"Name_1", "Person_0", "ba- --cd"},
           {"Name_2", "Person_0", "ca- -b-d"},
           {"Person_0", "Person_1", "ac- -b-d"},
           {"Person_0", "StatusText", "ac- -b-d"},
           {"Person_0", "Name_3", "-c- ab-d"},
           {"Name_3", "Person_2", "-cd ab--"},
       }) {
    Carry(move.from, move.to);
    EXPECT_EQ(Board(), move.board) << move.from << " to " << move.to;
    EXPECT_FALSE(Sees("Dragging"));
  }
  // Two of three faces are named here, and waiting alone must not end the level.
  Step(2);
  EXPECT_FALSE(Sees("EndView"));

  // Gives the last bare face its name, which ends the level without a further press.
  Carry("Name_0", "Person_0");
  WaitFor("EndView");
  Step(1);
  Carry("Person_0", "Person_1");
  // The drag after the end changed nothing.
  EXPECT_EQ(Board(), "acd ----");
}

TEST_F(FacesAndNamesTest, ANameIsAlsoPickedUpFromTheMarginOrAnEmptySlotBesideIt) {
  ReachPlay();
  const Rect first = FindNode("Name_0")->PixelRect();
  // Half the height reaches the edge of the tag, so 0.7 is a fifth of its height beyond it.
  const Vec2 miss{0, first.height * 0.7f};
  Drag(first.Centre() - miss, CentreOf("Person_0"));
  EXPECT_EQ(Board(), "a-- -bcd");
  // Slot 0 is empty by now, and a press just inside its right edge takes b from the slot beside
  // it.
  Drag({first.Max().x - 4, first.Centre().y}, CentreOf("Person_1"));
  EXPECT_EQ(Board(), "ab- --cd");
  Drag(CentreOf("Name_3") + miss, CentreOf("Person_1"));
  // Picked up below its tag, d takes the face from b, which goes home to slot 1.
  EXPECT_EQ(Board(), "ad- -bc-");
}

TEST_F(FacesAndNamesTest, AnInterruptedDragGoesBackWhereItCameFrom) {
  ReachPlay();
  Carry("Name_0", "Person_0");

  HoldOver("Name_1", "Person_1");
  // The carried tag hangs centred on the pointer, so the drag is really under way before it is
  // broken off.
  EXPECT_NEAR(CentreOf("Dragging/Tag/Plate").x, CentreOf("Person_1").x, 1);
  Pause();
  Resume();
  // A late release over a face, which must not name it.
  Up();
  EXPECT_EQ(Board(), "a-- -bcd");

  HoldOver("Person_0", "Person_2");
  // As a second finger would.
  FindNode("Game/Header/PressTutorialButton")->Get<PushButton>()->Tapped.Raise();
  Up();
  WaitAndTap("PressCloseTutorialButton");
  // This name came from a face and returns to that face, not to the panel.
  EXPECT_EQ(Board(), "a-- -bcd");
  EXPECT_FALSE(Sees("Dragging"));
}

TEST_F(FacesAndNamesTest, ADragIsEndedOnlyByThePieceThatBeganIt) {
  ReachPlay();
  HoldOver("Name_1", "Person_1");
  FindNode("Person_0")->Get<PointerTarget>()->DragEnded.Raise();
  // The b is still in the air: gone from its slot, and on no face yet.
  EXPECT_EQ(Board(), "--- a-cd");
  // Released by the piece that began the drag, it lands where the pointer is.
  Up();
  EXPECT_EQ(Board(), "-b- a-cd");
}

TEST_F(FacesAndNamesTest, NothingCanBeMovedOrAskedUntilThePeopleAreBack) {
  OpenLevel(1);
  WaitFor("ShowTime");
  const std::string name = TextOf("Person_0");
  // Tried while the faces are still being memorized, so the name must stay where it is.
  Carry("Person_0", "Person_1");
  EXPECT_EQ(TextOf("Person_0"), name);
  EXPECT_FALSE(Sees("NamesPanel"));

  StepUntil([this] { return !Sees("ShowTime"); });
  Step(1);
  // The countdown has gone but the people are still on their way: the button is out of reach at 1
  // second and within reach at 1.2.
  EXPECT_FALSE(CanTap("PressTutorialButton"));
  Step(0.2);
  EXPECT_TRUE(CanTap("PressTutorialButton"));
}

TEST_F(FacesAndNamesTest, ALevelWhoseNamesRunOutIsSmallerAndCanStillBeWon) {
  ExpectError("too few names or faces");
  // Replaced before the level opens. With two names for each gender, level 30 shrinks from eight
  // persons to two.
  host().assets().AddText(
      "levels/FC_Names.csv",
      "Id,SEXO,English\n1,HOMBRE,Tom\n2,HOMBRE,Sam\n3,MUJER,Ann\n4,MUJER,Eve\n");
  // Eight persons of one gender, and twelve names of it, are asked for.
  OpenLevel(30);
  EXPECT_EQ(Play(), 100);
  EXPECT_EQ(FindAll("Frame/RightMark").size(), 2U);
  Tap("PressRestartButton");
  WaitAndTap("PressLevelSelectorButton");
  WaitFor("LevelSelector");
}

TEST_F(FacesAndNamesTest, TheShippedLevelsNeverRunOutOfNamesOrFaces) {
  // Opened only to have the picture registry filled; the casts below are made without the screen.
  OpenLevel(1);
  const SpriteAtlasDatabase& atlases = *SpriteAtlasDatabase::Instance;
  const std::string names = *TheHost().assets().ReadText("levels/FC_Names.csv");
  const std::string table = *TheHost().assets().ReadText("levels/FC_Levels.csv");
  const auto lines = NonEmptyLines(table);
  for (const Language language : Localization::Instance->languages()) {
    const Names shipped(names, language);
    for (int number = 1; number <= kLevels; ++number) {
      LevelRow row(lines.at(number));
      const FC_Level level = FC_Level::Read(row);
      // The choice is random, so each level is cast twenty times in each language.
      for (int deal = 0; deal < 20; ++deal) {
        const FC_Cast cast =
            ChooseCast(level, shipped, atlases.GetSpriteList(SpriteAtlasType::Faces_Men),
                       atlases.GetSpriteList(SpriteAtlasType::Faces_Women), Rng());
        // A cast that ran short would have fewer persons than the level asks for.
        ASSERT_EQ(std::ssize(cast.persons), level.personAmount_) << number;
        ASSERT_EQ(std::ssize(cast.names), level.namesAmount_) << number;
      }
    }
  }
}

TEST_F(FacesAndNamesTest, ShortLastRowsAreCentred) {
  OpenLevel(24);
  WaitFor("Game/Header/PressTutorialButton", 60);
  const float middle = CentreOf("NamesPanel").x;
  // Counted from zero, this is the sixth face, alone in its row; uncentred it would stand under
  // the first column.
  EXPECT_NEAR(CentreOf("Person_5").x, middle, 1);
  EXPECT_NEAR(CentreOf("Name_8").x, middle, 1);
}

TEST_F(FacesAndNamesTest, EveryLanguageHasEnoughNamesAndAllFitTheSmallestTag) {
  BootToMenu();
  FC_NameScript& label = AddNameLabel(Stage(), "Label", "");
  // One label, sized like a tag on a board of eight faces, is reused for every name.
  label.node().Centre(FC_CellResizer::SetGLGparams2(8, 0).namesCellSize);
  const NameTextsContainer texts(*TheHost().assets().ReadText("levels/FC_Names.csv"));
  for (const Language language : Localization::Instance->languages()) {
    // Adds the language to any failure below, since the name alone would not tell it.
    SCOPED_TRACE(NameOf(language));
    EXPECT_GE(texts.TryGetGenderText(language, "HOMBRE").size(), 40U);
    EXPECT_GE(texts.TryGetGenderText(language, "MUJER").size(), 40U);
    std::set<std::string> seen;
    for (const std::string& name : texts.TryGetAllText(language)) {
      // The insertion fails for a name already seen, whichever gender it was listed under.
      EXPECT_TRUE(seen.insert(name).second) << name;
      label.tag->Show(name);
      EXPECT_FALSE(label.tag->nameText->Overflows()) << name;
    }
  }
}

}  // namespace
}  // namespace recollect
