/*
 * Builds the how-to-play layer: a card with the game's name, a window for a demo and a caption,
 * and a button below. AddTutorialPanel creates the parts and stores them in the panel,
 * OpenTutorial picks the button to show, and OnEnable applies the game's colour. Showing the layer
 * is left to the caller.
 */
#include "games/common/tutorial_panel.h"

#include "engine/animator.h"
#include "engine/pointer_target.h"
#include "shell/game_manager.h"

namespace recollect {
namespace {

constexpr float kCardInset = 10;
constexpr float kNameHeight = 60;
constexpr float kCaptionHeight = 84;
constexpr float kMat = 8;
constexpr float kButtonWidth = 240;
/// A little lighter than other calls to action, for contrast with labels in the main colour.
constexpr Color kButtonFace = Rgb(0xFFCE63);

// The result of the search is dereferenced unchecked, so the button must have a text under its
// face.
Text& LabelOf(const PushButton& button) { return *button.face().FindFirst<Text>(); }

}  // namespace

// Opened during a level it offers to continue, otherwise to start; the two buttons share one
// place, so exactly one may be active.
void Tutorial_Script::OpenTutorial(bool onGame) {
  continueButton->node().SetActive(onGame);
  startButton->node().SetActive(!onGame);
}

void Tutorial_Script::OnEnable() {
  // Read each time the panel is enabled, so it shows the colour that is current then.
  const Color main = GameManager::Instance->MainColor;
  tutorialBackground->SetColor(main);
  for (const auto& text : {gameName, startText, continueText}) text->SetColor(main);
}

Tutorial_Script& AddTutorialPanel(Node& parent, std::string titleCode, Color tint) {
  // Hidden from the start, since OnEnable uses parts that are only set further down.
  Node& layer = parent.AddChild("Tutorial").Hide();
  layer.Add<PointerTarget>(Catch::Drawn);
  auto& panel = layer.Add<Tutorial_Script>();
  panel.tutorialBackground = AddBackground(layer);
  Node& header = AddHeader(layer, "how_to_play");
  panel.closeButton = AddIconButton(header, "CloseTutorial", "close", Side::Left);

  Node& card = layer.AddChild("Card").Fill({kCardInset, kCardInset, kHeaderHeight + 8, 104});
  card.Add<Slab>(palette::kWhite, 24);
  panel.gameName = AddLabel(card, "GameName", std::move(titleCode), type::kTitle);
  panel.gameName->node().DockTop(kNameHeight, Insets::Sides(kMargin));
  panel.caption = AddText(card, "Caption", type::kHeading);
  panel.caption->node().DockBottom(kCaptionHeight - 8, {kMargin, kMargin, 0, kLip + 4});

  Node& window = card.AddChild("Window").Fill({kMat, kMat, kNameHeight, kCaptionHeight + kLip});
  // Clipping keeps the scenery and the demo inside the window, and taps on them do nothing.
  Node& ground = window.AddChild("Ground").SetClips(true).SetTakesPointer(false);
  panel.ground = AddShape(ground, "Setting", tint);
  // Clipping is square, so a mat in the card's colour rounds the corners of the scenery.
  AddShape(window, "Mat", palette::kWhite, kCorner + kMat)
      .SetOutline(kMat + 1)
      .node()
      .Fill(Insets::All(-kMat));
  // The demo is laid out at a fixed size and then scaled to fit, so its pieces can use fixed
  // coordinates.
  panel.demo = ground.AddChild("Demo").Centre(kDemoSize);
  panel.demo->Add<ScaleToFit>(1.15f);

  Node& foot =
      layer.AddChild("Foot").Place(anchor::kBottom, {0, 26}, {kButtonWidth, kButtonHeight});
  panel.startButton = AddTextButton(foot, "StartLevel", "start", ButtonLook::Action);
  panel.continueButton =
      AddTextButton(foot, "PressCloseTutorialButton", "continue", ButtonLook::Action);
  // Set after creation, to replace the face colour that the Action look brings.
  panel.startButton->SetColor(kButtonFace);
  panel.continueButton->SetColor(kButtonFace);
  // Kept apart from the buttons so that OnEnable can colour the labels along with the game's name.
  panel.startText = LabelOf(*panel.startButton);
  panel.continueText = LabelOf(*panel.continueButton);

  // The curve finds the card by its name, so renaming the node means changing it here too. Only
  // the card grows, from 0.92 to full size in a quarter of a second; the background and header
  // keep still.
  layer.Add<Animator>().AddDefaultClip("Appear").Curve("Card", Property::Scale,
                                                       {{0, 0.92f}, {0.25f, 1, Ease::OutBack}});
  return panel;
}

}  // namespace recollect
