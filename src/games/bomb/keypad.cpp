/*
 * Builds the plate with its erase and confirm keys once, and fills in the character keys on
 * demand. `AddKeypad` leaves the grid empty; `PopulateButtonLayout` makes its keys and sizes the
 * plate for them. A character key raises `KeyPressed`, while the other two buttons get no handler
 * here. `SetLocked` reaches only the keys that exist when it is called, so a new set of keys has
 * to be locked again.
 */
#include "games/bomb/keypad.h"

#include "engine/grid_layout.h"
#include "games/bomb/rules.h"

namespace recollect {
namespace {

constexpr int kColumns = 5;
constexpr float kKeySpacing = 4;
constexpr float kKeyCorner = 10;
constexpr Insets kPlateInsets{12, 12, 10, 12};
constexpr float kEraseWidth = 76;
constexpr float kLockedOpacity = 0.35f;
constexpr Color kLetterKey = Rgb(0xD6ECFF);
constexpr TextStyle kKeyText{.size = 25, .color = palette::kInk, .font = Font::Code};

}  // namespace

void B_Keypad::PopulateButtonLayout(std::string_view characters) {
  changingButtons->DestroyChildren();
  for (const char character : characters) {
    const std::string label(1, character);
    PushButton& key = AddSlabButton(*changingButtons, "Key_" + label,
                                    IsDigit(character) ? palette::kWhite : kLetterKey, kKeyCorner);
    AddText(key.face(), "Label", kKeyText, label);
    // The character is captured by value, as the loop's variable is gone by the time of a tap.
    key.OnTap(key, [this, character] { KeyPressed.Raise(character); });
  }
  // Rounds up: 24 characters give (24 + 4) / 5 = 5 rows.
  const auto rows = (characters.size() + kColumns - 1) / kColumns;
  // Spacing is counted once for each row, not only between rows: the last one parts the characters
  // from the erase and confirm keys, whose row is the further `kTouch`.
  node().SetHeight(static_cast<float>(rows) * (kTouch + kKeySpacing) + kTouch +
                   kPlateInsets.Total().y);
}

void B_Keypad::SetLocked(bool locked) {
  keys_->SetOpacity(locked ? kLockedOpacity : 1);
  // Not merely out of the pointer's reach: a press that began before must not end as a tap.
  for (PushButton* key : keys_->FindAll<PushButton>()) key->SetInteractable(!locked);
}

B_Keypad& AddKeypad(Node& parent) {
  Node& plate = AddImage(parent, "Keypad", Sprite("bomb/plate")).SetSlices(0.25f, 20).node();
  auto& keypad = plate.DockBottom(0).Add<B_Keypad>();
  Node& keys = plate.AddChild("Keys").Fill(kPlateInsets);
  keypad.keys_ = keys;

  keypad.changingButtons = keys.AddChild("Characters");
  // With 24 keys the last row holds four, which `centresLastRow` puts in the middle.
  keypad.changingButtons->Add<GridLayout>(Grid{.columns = kColumns,
                                               .cellSize = {0, kTouch},
                                               .spacing = {kKeySpacing, kKeySpacing},
                                               .align = anchor::kTop,
                                               .fillsWidth = true,
                                               .centresLastRow = true});

  keypad.eraseButton =
      AddSlabButton(keys, "PressBombEraseNumberButton", palette::kWrongSoft, kKeyCorner);
  keypad.eraseButton->node().Place(anchor::kBottomLeft, {0, 0}, {kEraseWidth, kTouch});
  AddIcon(keypad.eraseButton->face(), "erase", palette::kWrong, 30);
  keypad.confirmButton =
      AddTextButton(keys, "PressConfirmBombNumberButton", "B_defuse", ButtonLook::Action);
  // Takes the rest of the bottom row, from 76 + 4 = 80 onwards, clear of the erase key.
  keypad.confirmButton->node().DockBottom(kTouch, {.left = kEraseWidth + kKeySpacing});
  keypad.confirmButton->node().Get<Slab>()->SetCornerRadius(kKeyCorner);
  return keypad;
}

}  // namespace recollect
