/*
 * Fills a small shop and a paper list with fixed items, then plays a scripted demonstration over
 * them: first the list is shown, then the shelves, where the wanted items are tapped and picked.
 * AddShoppingTutorial builds the nodes and stores them in the script, whose references must be set
 * before Play runs. The list and the taps both follow kWanted, so they agree in content and order.
 */
#include "games/shopping_list/tutorial.h"

#include <array>

#include "games/common/demonstration.h"
#include "games/shopping_list/paper_list.h"
#include "games/shopping_list/shop.h"

namespace recollect {
namespace {

constexpr std::array kStock{SL_Items::Pan,   SL_Items::Leche,   SL_Items::Uvas,
                            SL_Items::Queso, SL_Items::Pescado, SL_Items::Platanos};
/// Places in the stock.
constexpr std::array kWanted{1, 5, 3};
constexpr float kDemoFloorHeight = 72;

/// A list of three, which the hand finds on two shelves.
class SL_TutorialScript : public Demonstration {
 public:
  Ref<Node> listView;
  Ref<SL_PaperList> list;
  Ref<Node> shop;
  std::vector<Ref<SL_ShopItem>> slots;

 private:
  Routine Play() override {
    Stock();
    shop->Hide();
    listView->Show();
    Say("SL_tutorial_list");
    co_await Seconds(3.5f);

    listView->Hide();
    shop->Show();
    Say("SL_tutorial_shop");
    co_await Seconds(0.8f);
    // Places 1, 5 and 3 are Leche, Platanos and Queso, tapped in that order.
    for (const int place : kWanted) {
      co_await TapOn(slots[place]->node());
      slots[place]->Pick();
      co_await Seconds(0.7f);
    }
  }

  void Stock() {
    for (std::size_t i = 0; i < kStock.size(); ++i)
      slots[i]->SetItemProperties(MakeItem(kStock[i]));
    std::vector<Item> wanted;
    for (const int place : kWanted) {
      // The reference points into `wanted` and is used only until the next emplace_back, which may
      // move the elements. The flag is set before the slot and the list get the item.
      Item& item = wanted.emplace_back(MakeItem(kStock[place]));
      item.isItemInList_ = true;
      slots[place]->SetItemProperties(item);
    }
    list->Write(wanted);
  }
};

}  // namespace

void AddShoppingTutorial(Tutorial_Script& panel) {
  AddShopRoom(panel.ground->node(), kDemoFloorHeight);
  auto& script = panel.demo->Add<SL_TutorialScript>();
  script.listView = panel.demo->AddChild("DemoList").Fill(Insets::All(kGap));
  script.list = AddPaperList(*script.listView);
  script.list->leastLines_ = kWanted.size() + 1;
  script.shop = panel.demo->AddChild("DemoShop").Centre({308, 270}).SetScale(0.8f).Hide();
  script.slots = AddShelves(*script.shop, 2, "DemoSlot");
  AddHand(script, panel);
}

}  // namespace recollect
