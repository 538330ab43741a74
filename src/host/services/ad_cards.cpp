#include "host/services/ad_cards.h"

#include <utility>

#include "engine/canvas.h"
#include "engine/engine.h"
#include "engine/runtime.h"
#include "foundation/settings.h"
#include "platform/clients.h"
#include "platform/consent_client.h"
#include "platform/device.h"
#include "platform/host.h"
#include "theme/pieces.h"

namespace recollect {
namespace {

constexpr float kStripHeight = 50;
static_assert(kStripHeight <= kBannerHeight);
constexpr float kStripButtonWidth = 96;
constexpr Vec2 kBadgeSize{78, 26};
constexpr Vec2 kPosterSize{275, 0};

void AddBadge(Node& parent, Vec2 corner, Vec2 position) {
  Node& badge = AddShape(parent, "Badge", palette::kAction, kRound).node();
  badge.Place(corner, position, kBadgeSize);
  AddLabel(badge, "Label", "ad_badge", type::kCaption.Colored(palette::kInk));
}

PushButton& AddVisitButton(Node& parent, std::string textCode, std::function<void()> onClicked) {
  PushButton& button =
      AddTextButton(parent, "VisitAdvertiser", std::move(textCode), ButtonLook::Soft);
  return button.OnTap(button, [onClicked = std::move(onClicked)] {
    onClicked();
    TheHost().device().OpenUrl(SettingText("links.advertiser"));
  });
}

/// Nothing on it moves by itself, since animation stands still with the app.
class FullScreenCard : public Component {
 public:
  explicit FullScreenCard(std::function<void()> onClosed) : onClosed_(std::move(onClosed)) {}

  void Close() {
    onClosed_();
    node().Destroy();
  }

 private:
  void OnCreate() override {
    Engine::Current().HoldPause(*this);
    HandleBackKey(BackLayer::System, [this] {
      Close();
      return true;
    });
  }

  std::function<void()> onClosed_;
};

Node& AddSystemNode(std::string name, int drawingOrder) {
  Node& node = TreeTop().AddChild(std::move(name));
  node.KeepAcrossScenes();
  node.Add<Canvas>(drawingOrder);
  return node;
}

Node& AddStrip(std::function<void()> onClicked) {
  Node& strip = AddSystemNode("AdBanner", order::kBanner).DockBottom(kStripHeight).Hide();
  AddBackground(strip, palette::kInk);
  AddBadge(strip, anchor::kLeft, {kGap, 0});
  AddLabel(strip, "Headline", "ad_headline", type::kBody.Colored(palette::kWhite))
      .node()
      .Fill({.left = kBadgeSize.x + 2 * kGap, .right = kStripButtonWidth + kGap});
  AddVisitButton(strip, "ad_open", std::move(onClicked))
      .node()
      .Place(anchor::kRight, {-6, 0}, {kStripButtonWidth, 40});
  strip.Awaken();
  return strip;
}

}  // namespace

bool HasAdConsent() { return TheHost().clients().consent->CanRequestAds(); }

AdScreen CanvasAsAdScreen() {
  return {{kCanvasHeight * ScreenAspect(), kCanvasHeight}, kDpPerInch};
}

void BannerCard::Fill(std::function<void()> onClicked, std::function<void()> onFirstSeen) {
  if (strip_) strip_->Destroy();
  strip_ = AddStrip(std::move(onClicked));
  onFirstSeen_ = std::move(onFirstSeen);
  SetWanted(wanted_);
}

void BannerCard::SetWanted(bool wanted) {
  wanted_ = wanted;
  if (!strip_) return;
  strip_->SetActive(wanted && HasAdConsent());
  if (strip_->active() && onFirstSeen_) std::exchange(onFirstSeen_, nullptr)();
}

void BannerCard::Clear() {
  wanted_ = false;
  if (strip_) strip_->Destroy();
}

void OpenFullScreenCard(std::function<void()> onClicked, std::function<void()> onClosed) {
  Node& screen = AddSystemNode("FullScreenAd", order::kSystem);
  auto& card = screen.Add<FullScreenCard>(std::move(onClosed));
  AddBackground(screen, palette::kInk);
  AddBadge(screen, anchor::kTopLeft, {kMargin, -kMargin});

  Node& poster = AddCard(screen, "Poster").Centre(kPosterSize, {0, kMargin});
  poster.Add<ListLayout>(
      List{.spacing = kMargin, .padding = {20, 20, 28, 24}, .fitsContent = true});
  Node& picture = AddShape(poster, "Picture", palette::kMainSoft, kCorner).node().SetHeight(150);
  AddIcon(picture, "star", palette::kMain, 88);
  AddParagraph(poster, "Headline", "ad_headline", type::kTitle);
  AddParagraph(poster, "Message", "ad_message", type::kBody.Colored(palette::kQuiet));
  AddVisitButton(poster, "ad_learn_more", std::move(onClicked));

  AddTextButton(screen, "CloseAd", "ad_close", ButtonLook::Action)
      .OnTap(card, &FullScreenCard::Close)
      .node()
      .Place(anchor::kBottom, {0, 2 * kMargin}, {kPosterSize.x, kButtonHeight});
  screen.Awaken();
}

}  // namespace recollect
