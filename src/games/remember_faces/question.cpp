/*
 * Builds the view of one question and turns a tap on it into a single result. AddQuestion places
 * the card above the pinboard, fills the board with number buttons or picture tiles depending on
 * the question's type, and wires each button to ButtonPressed. That method locks the buttons,
 * marks the tapped one and raises Answered. The list answersList on RF_Question ties this
 * together, so it has to be filled before the taps are wired.
 */
#include "games/remember_faces/question.h"

#include "engine/text_scan.h"
#include "foundation/localization.h"
#include "games/remember_faces/face.h"
#include "games/remember_faces/office.h"

namespace recollect {

using namespace RememberFaces;

namespace {

constexpr std::string_view kHighlight = "<color=#4F46C8FF>";
constexpr Color kCorrectColor = Rgb(0x8FDDA8);
constexpr Color kWrongColor = Rgb(0xFFA9A1);
constexpr Vec2 kNumberSize{200, 64};
constexpr float kNumberSpacing = 12;
constexpr float kMarkSize = 22;
constexpr float kCardPadding = 12;
constexpr float kNumberLineHeight = 22;
// Nearly the full height of the card: 106 of kQuestionCardHeight's 112.
constexpr float kQuestionFaceSize = 106;

RF_Answer& AddAnswer(Node& parent, int index, const Answer& answer, float corner) {
  PushButton& button =
      AddSlabButton(parent, "Answer_" + std::to_string(index), palette::kWhite, corner);
  auto& view = button.node().Add<RF_Answer>();
  view.button = button;
  view.isCorrectAnswer = answer.isCorrectAnswer;
  return view;
}

void AddNumberAnswers(RF_Question& view, Node& area, const Question& question) {
  // Without stretching, the buttons keep the kNumberSize that is set on each of them below.
  area.Add<ListLayout>(List{.spacing = kNumberSpacing, .stretches = false});
  for (int i = 0; i < std::ssize(question.answersList); ++i) {
    view.answersList.emplace_back(AddNumberAnswer(area, i, question.answersList[i]));
    view.answersList.back()->node().Centre(kNumberSize);
  }
}

void AddTileAnswers(RF_Question& view, Node& area, const Question& question) {
  const int count = static_cast<int>(question.answersList.size());
  Node& grid = AddTileGrid(area, count);
  for (int i = 0; i < count; ++i) {
    RF_Answer& answer = AddAnswer(AddTileCell(grid), i, question.answersList[i], kTileCorner);
    Node& top = answer.button->face();
    // The tiles of a Place question all carry the same picture, so position alone tells them
    // apart. Tile i therefore has to stand for face i, and the answers must arrive in the order of
    // the faces.
    if (question.type == RF_QuestionType::Place) {
      AddImage(top, "Place", Sprite("remember_faces/place")).node().Fill(Insets::All(6));
    } else {
      PutFaceOnTile(top, question.answersList[i].face);
    }
    view.answersList.emplace_back(answer);
  }
}

Node& AddQuestionCard(Node& parent, const Question& question, int number, int total) {
  Node& card = AddNote(parent, "QuestionCard").DockTop(kQuestionCardHeight, Insets::Sides(2));
  Insets margins{kCardPadding, kCardPadding, kCardPadding, kCardPadding - 2};
  // This is the one type that asks about a particular face. The picture takes the card's left
  // side, and the words give up the same 106 units there so that they do not run under it.
  if (question.type == RF_QuestionType::Place) {
    AddFace(card, "QuestionFace", question.questionFace)
        .Place(anchor::kBottomLeft, {kCardPadding, 0}, {kQuestionFaceSize, kQuestionFaceSize});
    margins.left += kQuestionFaceSize;
  }
  Node& words = card.AddChild("Words").Fill(margins);

  std::string line = Localization::Instance->GetText("RF_question_number");
  // For question 2 of 5, a text such as "<x>/<y>" becomes "2/5". A text that lacks either marker
  // passes through unchanged.
  line = ReplaceAll(ReplaceAll(line, "<x>", std::to_string(number)), "<y>", std::to_string(total));
  AddText(words, "QuestionNumber", type::kCaption, line).node().DockTop(kNumberLineHeight);
  AddText(words, "QuestionText", type::kTitle, QuestionWords(question))
      .node()
      .Fill({.top = kNumberLineHeight});
  return card;
}

}  // namespace

void RF_Answer::ShowResult() {
  button->SetColor(isCorrectAnswer ? kCorrectColor : kWrongColor);
  Node& mark = AddMark(button->face(), isCorrectAnswer, kMarkSize);
  // The mark starts at scale 0, since the tween below grows it to full size; OutBack overshoots a
  // little before it settles.
  mark.Place(anchor::kTopRight, {1, 1}, {kMarkSize, kMarkSize}).SetScale(0);
  StartTween().Scale(mark, 1, 0.25f, Ease::OutBack);
}

RF_Answer& AddNumberAnswer(Node& parent, int index, const Answer& answer) {
  RF_Answer& view = AddAnswer(parent, index, answer, kCorner);
  AddText(view.button->face(), "Number", type::kFigure.Sized(34), std::to_string(answer.number));
  return view;
}

std::string QuestionWords(const Question& question) {
  const std::string text = Localization::Instance->GetText(question.TextCode());
  // Translators wrap the counted feature in <c1> and </c1>. Both markers must be present in pairs,
  // because they turn into the opening and the closing colour tag.
  return ReplaceAll(ReplaceAll(text, "<c1>", kHighlight), "</c1>", "</color>");
}

void RF_Question::DeactivateAnswers() {
  for (const auto& answer : answersList) answer->button->SetInteractable(false);
}

void RF_Question::ButtonPressed(RF_Answer& answer) {
  // The buttons are locked before anything else, so that a second tap cannot raise Answered again.
  // The signal comes last, when the tapped button already shows its result.
  DeactivateAnswers();
  answer.ShowResult();
  Answered.Raise(answer.isCorrectAnswer);
}

RF_Question& AddQuestion(Node& board, const Question& question, int number, int total) {
  Node& node = board.AddChild("Question");
  auto& view = node.Add<RF_Question>();
  view.card = AddQuestionCard(node, question, number, total);

  Node& area =
      node.AddChild("Answers").DockBottom(kAnswersHeight).AddChild("Pinned").Fill(kPinboardInsets);
  if (question.type == RF_QuestionType::HowMany) {
    AddNumberAnswers(view, area, question);
  } else {
    AddTileAnswers(view, area, question);
  }
  for (const auto& answer : view.answersList) {
    // The lambda copies the Ref instead of keeping the loop's reference, which would be gone by
    // the time of a tap.
    answer->button->OnTap(view, [&view, answer] { view.ButtonPressed(*answer); });
  }
  return view;
}

}  // namespace recollect
