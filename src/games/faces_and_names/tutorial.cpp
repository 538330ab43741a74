/*
 * Plays a scripted round with two persons and two names, using the same person, label and tag
 * pieces the game has. AddFacesAndNamesTutorial builds the pieces and hands them to the script;
 * Play then resets them, swaps the persons, and has the hand carry each name to its owner before
 * both are checked. The arrays share one index, so entry i of faces, name codes, columns, persons
 * and labels belongs together.
 */
#include "games/faces_and_names/tutorial.h"

#include <array>

#include "foundation/localization.h"
#include "games/common/demonstration.h"
#include "games/faces_and_names/garden.h"
#include "games/faces_and_names/person.h"

namespace recollect {
namespace {

constexpr std::array kFaces{"faces_and_names/women/florist", "faces_and_names/men/woodsman"};
constexpr std::array kNameCodes{"FC_tutorial_woman", "FC_tutorial_man"};
constexpr Vec2 kPersonSize{108, 189};
constexpr Vec2 kLabelSize{108, 52};
constexpr std::array kColumnX{-58.0f, 58.0f};
constexpr float kBuntingTop = -48;
constexpr float kPersonY = 36;
constexpr float kLabelY = -104;
/// From the fingertip, so that the hand does not cover the name.
constexpr Vec2 kCarriedOffset{0, 14};

/// A woman and a man change places, so that each name has to be carried across.
class FC_TutorialScript : public Demonstration {
 public:
  std::array<Ref<FC_PersonScript>, 2> persons;
  std::array<Ref<FC_NameScript>, 2> labels;
  Ref<Node> namesPanel;
  Ref<FC_NameTag> carried;

 private:
  Routine Play() override {
    // Comes first, so that a run starts from the same picture whatever an earlier one left behind.
    PutBack();
    Say("FC_memorize");
    co_await Seconds(2.6f);

    Say("FC_tutorial_shuffle");
    for (std::size_t i = 0; i < persons.size(); ++i) {
      persons[i]->tag->SetEmpty();
      // Negating the column swaps the two: person 0 goes from -58 to 58 while label 0 stays at
      // -58. Wait and move take 1.1 seconds, so the pause of 1.8 below outlasts them.
      StartTween().Wait(0.4f).Move(persons[i]->node(), {-kColumnX[i], kPersonY}, 0.7f);
    }
    co_await Seconds(1.8f);

    Say("FC_drag");
    StartTween().Fade(*namesPanel, 1, 0.3f);
    // Awaited one by one, because both trips share the single hand and the single carried tag.
    for (std::size_t i = 0; i < persons.size(); ++i) co_await Carry(labels[i], persons[i]);
    // Held back until both names have landed, so that the two results appear together.
    for (const auto& person : persons) person->Check();
    co_await Seconds(0.8f);
  }

  void PutBack() {
    namesPanel->SetOpacity(0);
    carried->node().Hide();
    for (std::size_t i = 0; i < persons.size(); ++i) {
      // Looked up on each run, so the names follow the language in force at that moment.
      const std::string name = Localization::Instance->GetText(kNameCodes[i]);
      persons[i]->name_ = name;
      persons[i]->ClearCheck();
      persons[i]->tag->Show(name);
      persons[i]->node().SetPosition({kColumnX[i], kPersonY});
      labels[i]->tag->Show(name);
    }
  }

  // The references are taken by value, so the coroutine keeps its own copies across its pauses.
  Routine Carry(Ref<FC_NameScript> label, Ref<FC_PersonScript> person) {
    co_await MoveHandTo(label->node(), 0.6f);
    HandFingerDown();
    // The label empties as the carried tag appears, so the name seems to leave the panel with the
    // hand.
    label->tag->SetEmpty();
    carried->node().Show();
    carried->Land(person->name_);
    co_await Seconds(0.3f);
    co_await MoveHandTo(person->tag->node(), 0.8f);
    HandFingerUp();
    carried->node().Hide();
    person->tag->Land(person->name_);
    co_await Seconds(0.5f);
  }
};

}  // namespace

void AddFacesAndNamesTutorial(Tutorial_Script& panel) {
  AddGarden(panel.ground->node(), kBuntingTop);
  auto& script = panel.demo->Add<FC_TutorialScript>();
  script.namesPanel = AddShape(*panel.demo, "DemoNames", palette::kWhite, kCorner).node();
  script.namesPanel->Centre({236, 64}, {0, kLabelY});
  for (std::size_t i = 0; i < kFaces.size(); ++i) {
    script.persons[i] = AddPerson(*panel.demo, "DemoPerson", {"", Sprite(kFaces[i])});
    script.persons[i]->node().Centre(kPersonSize);
    // A child of the panel, hence the y of 0; the persons hang from the demo itself and get their
    // places in PutBack.
    script.labels[i] = AddNameLabel(*script.namesPanel, "DemoName", "");
    script.labels[i]->node().Centre(kLabelSize, {kColumnX[i], 0});
  }
  // Must precede the carried tag, which is added beside script.Hand.
  AddHand(script, panel);

  script.carried = AddNameTag(*script.Hand->node().parent());
  // Index 0 puts the tag behind the hand among their siblings.
  script.carried->node().Centre(kLabelSize, kCarriedOffset).SetSiblingIndex(0);
}

}  // namespace recollect
