/*
 * Opens and closes popups through the PopupManager's stack and checks which one can be tapped, how
 * their canvases are ordered and what the back button does. The fixture makes the manager first,
 * then AddPopup builds hidden popups whose bodies stand apart, so that a blocked tap comes from
 * the stack and not from overlap.
 */
#include "foundation/exit_popup.h"
#include "foundation/popup_manager.h"
#include "support/harness.h"

namespace recollect {
namespace {

class PopupTest : public EngineTest {
 protected:
  // Awakened at once, without waiting for a frame, so that the static Instance is there for the
  // popups.
  PopupTest() { Stage().AddChild("Manager").Add<PopupManager>().node().Awaken(); }

  /// Its body is one button, named after it, which no other popup's covers.
  template <class Kind = Popup>
  Kind& AddPopup(const std::string& name) {
    Node& node = Stage().AddChild(name + "Popup");
    auto& popup = node.Add<Kind>();
    popup._canvas = node.Add<Canvas>();
    popup._raycaster = node;
    // Bodies are 50 high and their centres 60 apart, at 60, 120 and so on, which leaves a gap of
    // 10.
    popup.popupObject = node.AddChild(name).Centre({50, 50}, {0, nextY_ += 60}).Hide();
    popup.popupObject->template Add<Button>().OnTap(popup, [] {});
    return popup;
  }

  static int OpenCount() { return PopupManager::Instance->openPopupCount(); }

 private:
  float nextY_ = 0;
};

TEST_F(PopupTest, OnlyTheTopPopupTakesTouchesOrCloses) {
  Popup& a = AddPopup("A");
  Popup& b = AddPopup("B");
  a.Open();
  b.Open();
  EXPECT_EQ(a.canvas()->order(), 1000);
  EXPECT_EQ(b.canvas()->order(), 1100);
  a.Close();
  EXPECT_TRUE(Logged("trying to remove popup not on top") &&
              Logged("trying to close but not in top"));
  EXPECT_TRUE(a.popupObject->active() && !CanTap("A") && CanTap("B"));
  Back();
  EXPECT_TRUE(CanTap("A") && !b.popupObject->active());
  // Opening a popup that is already open adds a second entry, so Back takes the count from 2 to 1
  // and not to 0.
  a.Open();
  Back();
  EXPECT_EQ(OpenCount(), 1);
}

TEST_F(PopupTest, OneBackPressDoesOneThing) {
  AddPopup<ExitPopup>("Exit");
  Popup& popup = AddPopup("A");
  popup._canCloseWithBackButton = false;
  popup.Open();
  // A popup that refuses the back button still uses up the press, so the exit popup stays away.
  Back();
  EXPECT_TRUE(Sees("A") && !Sees("Exit"));
  popup._canCloseWithBackButton = true;
  Back();
  EXPECT_EQ(OpenCount(), 0);
  Back();
  EXPECT_TRUE(Sees("Exit"));
  Back();
  EXPECT_EQ(OpenCount(), 0);
}

TEST_F(PopupTest, TheExitPopupsButtonsCloseItOrQuit) {
  auto& exit = AddPopup<ExitPopup>("Leave");
  exit.exitButton = exit.popupObject->Get<Button>();
  exit.closeButtons = {exit.popupObject->AddChild("Stay").Centre({50, 50}, {60, 0}).Add<Button>()};
  StepFrames();
  Back();
  Tap("Stay");
  EXPECT_EQ(OpenCount(), 0);
  Back();
  Tap("Leave");
  EXPECT_TRUE(engine().HasQuit());
}

TEST_F(PopupTest, ADestroyedPopupLeavesTheStackWhereverItIs) {
  Popup& a = AddPopup("A");
  Popup& b = AddPopup("B");
  Popup& c = AddPopup("C");
  StepFrames();
  for (Popup* popup : {&a, &b, &c, &c}) popup->Open();
  a.node().Destroy();
  EXPECT_FALSE(CanTap("B"));
  // C was opened twice, and both of its entries go with it, leaving B alone.
  c.node().Destroy();
  EXPECT_EQ(OpenCount(), 1);
  EXPECT_TRUE(CanTap("B"));
  Popup& d = AddPopup("D");
  d.Open();
  // B keeps the order 1100 that it got as second in the stack. D is now second too, so an order
  // taken from the count alone would tie with B's.
  EXPECT_GT(d.canvas()->order(), b.canvas()->order());
}

TEST_F(PopupTest, NestedCanvasesStayAboveTheirPopupOnEveryOpening) {
  Popup& below = AddPopup("A");
  Popup& popup = AddPopup("B");
  const auto& nested = popup.popupObject->Add<Canvas>(5);
  popup.node().Add<PopupChildCanvasUpdater>(popup);
  StepFrames();
  popup.Open();
  EXPECT_EQ(nested.order(), 1005);
  popup.Close();
  below.Open();
  popup.Open();
  // The canvas's own 5 is added to the popup's new order, 1100, and not to the 1005 left from the
  // first opening.
  EXPECT_EQ(nested.order(), 1105);
  EXPECT_TRUE(CanTap("B"));
}

}  // namespace
}  // namespace recollect
