/*
 * Plays a short demonstration: three faces are shown and hidden, then a question about glasses is
 * asked and the hand taps the right answer. AddRememberFacesTutorial builds the nodes and gives
 * them to the script, whose Play routine switches between the faces and the question. The faces
 * come from fixed places in the wardrobe, and the numbers on the buttons are written by hand, so
 * the two must be kept in agreement.
 */
#include "games/remember_faces/tutorial.h"

#include "games/common/demonstration.h"
#include "games/remember_faces/face.h"
#include "games/remember_faces/office.h"
#include "games/remember_faces/question.h"
#include "games/remember_faces/wardrobe.h"

namespace recollect {

using namespace RememberFaces;

namespace {

/// Three faces, of which two wear glasses.
FaceList DemoFaces() {
  const RF_FaceGenerator parts = FaceWardrobe();
  const auto face = [&parts](int look, int hair, int hairColor, ComplementType complement) {
    // The arguments are positions in the wardrobe's lists, and at() throws when one is out of
    // range. Since the skin is 2 * look, a look of 2 takes entry 4, the last of the five skin
    // colours.
    const HairStruct& front = parts._hairSprites.at(hair);
    return Face{
        .SkinColor = parts._skinColors.at(2 * look),
        .HeadSprite = parts._headSprites.at(look),
        .EarsSprite = parts._earSprites.front(),
        .EyesSprite = parts._eyeSprites.at(look),
        .NoseSprite = parts._noseSprites.front(),
        .MouthSprite = parts._mouthSprites.at(look),
        .HairColor = parts._hairColors.at(hairColor),
        .HairSprite = front,
        .HairSecondarySprite =
            front.Length == HairLength::Long ? parts._hairSecondarySprites.back() : Sprite(),
        .ComplementSprite = parts.GetComplement(complement),
    };
  };
  // Hair 4 is long and so gets back hair; hairs 1 and 2 are short. Hair colours 4, 2 and 0 are
  // red, blond and black, which keeps the three faces easy to tell apart.
  return {face(0, 4, 4, ComplementType::Glasses), face(1, 1, 2, ComplementType::Glasses),
          face(2, 2, 0, ComplementType::Hat)};
}

class RF_TutorialScript : public Demonstration {
 public:
  Ref<Node> faces;
  Ref<Node> question;
  Ref<Text> questionText;
  Ref<Node> answers;

 private:
  Routine Play() override {
    // Sets both panels outright, so the start does not depend on which of them was in view before.
    question->Hide();
    faces->Show();
    Say("RF_memorize");
    co_await Seconds(3.2f);

    faces->Hide();
    Say("RF_tutorial_answer");
    // The button is kept as a Ref because it is used again after the routine has been suspended.
    const Ref<RF_Answer> right = AskAboutGlasses();
    co_await Seconds(1.8f);
    co_await TapOn(right->node());
    right->ShowResult();
    co_await Seconds(1);
  }

  /// Returns the right answer.
  RF_Answer& AskAboutGlasses() {
    StartTween().Fade(question->Show().SetOpacity(0), 1, 0.2f);
    // The type is left at its default, HowMany, so this is the same text that the game shows for
    // glasses.
    questionText->Set(QuestionWords({.questionNumCode = Feature::Glasses}));
    // Clears the buttons of an earlier call, which would otherwise stay beside the three new ones.
    answers->DestroyChildren();
    AddNumberAnswer(*answers, 0, {.number = 1});
    // Two of the demonstration's faces wear glasses. If DemoFaces changes, this number has to
    // follow.
    RF_Answer& right = AddNumberAnswer(*answers, 1, {.isCorrectAnswer = true, .number = 2});
    AddNumberAnswer(*answers, 2, {.number = 3});
    return right;
  }
};

}  // namespace

void AddRememberFacesTutorial(Tutorial_Script& panel) {
  auto& script = panel.demo->Add<RF_TutorialScript>();
  AddOfficeWall(*panel.ground);
  Node& pinboard = AddPinboard(*panel.demo).Fill({10, 10, 4, 14});
  AddDesk(pinboard);
  Node& pinned = pinboard.AddChild("Pinned").Fill(kPinboardInsets);
  script.faces = pinned.AddChild("DemoFaces");
  const FaceList faces = DemoFaces();
  Node& grid = AddTileGrid(*script.faces, static_cast<int>(faces.size()));
  for (const Face& face : faces) AddFaceTile(grid, "DemoFace", face);

  // The question lies in the same pinned area as the faces, so Play shows one and hides the other.
  script.question = pinned.AddChild("DemoQuestion").Fill({10, 10, 24, 28});
  Node& card = AddNote(*script.question, "Card").DockTop(96);
  script.questionText = AddText(card, "Words", type::kTitle);
  script.questionText->node().Fill(Insets::All(8));
  script.answers = AddRow(*script.question, "DemoAnswers", 68).DockBottom(68);
  AddHand(script, panel);
}

}  // namespace recollect
