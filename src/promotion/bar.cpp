/*
 * Builds a strip of icon boxes for promoted games, as many as fit, and keeps it matched to the
 * strip's size. Enabling starts a routine that waits for layout, measures the grid and then waits
 * for the loader's games. Boxes are made invisible, shown together a frame later, and one that has
 * an icon is picked at random to dance. A resize that changes the count runs the disable and
 * enable steps again, so both must leave the bar ready for another start.
 */
#include "promotion/bar.h"

#include <cmath>

#include "analytics/event_manager.h"
#include "engine/canvas.h"
#include "engine/grid_layout.h"
#include "engine/runtime.h"
#include "promotion/effects.h"
#include "promotion/links.h"
#include "theme/pieces.h"

namespace recollect {
namespace {

constexpr int kAttentionOrder = 20;
constexpr float kAttentionZoom = 0.25f;
constexpr float kAttentionDegrees = 5;

/// The most boxes that, with their gaps, are shorter than the strip.
int BoxesThatFit(float length, float box, float gap) {
  // A strip of 300 with boxes of 54 and gaps of 12 gives 312 / 66 = 4.7, rounded up to 5, less 1:
  // 4 boxes, 252 long. An exact fit does not count: a length of 252 gives 3.
  if (box <= 0) return 0;
  return std::max(0, static_cast<int>(std::ceil((length + gap) / (box + gap))) - 1);
}

CrossPromoBarGameBox& AddBarGameBox(Node& grid, int index) {
  PushButton& button = AddBareButton(grid, "KVX_CrossPromoBarGameBox_" + std::to_string(index));
  auto& box = button.node().Add<CrossPromoBarGameBox>();
  box.m_gameIcon = AddImage(button.face(), "Icon", {});
  button.WithClick().OnTap(box, &CrossPromoBarGameBox::Click);
  return box;
}

}  // namespace

void CrossPromoBarGameBox::Initialize(int index, Utilities::BannerGameClickAction redirectTo) {
  Index = index;
  m_redirectTo = redirectTo;
  node().SetOpacity(0);
  LoadIcon();
}

void CrossPromoBarGameBox::Show() {
  StartIconCycle();
  StartTween().Fade(node(), 1, kFadeInSeconds);
}

void CrossPromoBarGameBox::DrowAttention() {
  node().Add<Canvas>(kAttentionOrder);
  node().Add<LocalZoomEffectUI>(kAttentionZoom, kAttentionDegrees);
}

void CrossPromoBarGameBox::Click() {
  // Here the tap opens the bar link and ends, so no event is sent. Otherwise the box's index
  // travels along, and the store can feature the same game.
  if (m_redirectTo == Utilities::BannerGameClickAction::GAME)
    return Utilities::OpenURL(Game().m_links[0]);
  EventManager::Send("BannerClick", "Game", Game().m_bundle);
  CrossPromoInfoLoader::Instance->GoToStoreScene(Index, Game().m_bundle);
}

void CrossPromoBar::OnEnable() { StartRoutine(Initialize()); }

void CrossPromoBar::OnDisable() {
  CrossPromoInfoLoader::StopWaiting(*this);
  // Without a measured size OnUpdate does nothing until Initialize has measured the strip again.
  measuredSize_.reset();
  for (const auto& box : std::exchange(m_gameBoxList, {})) {
    if (box) box->node().Destroy();
  }
}

void CrossPromoBar::OnUpdate() {
  if (!measuredSize_ || measuredSize_ == node().Size()) return;
  const int fitted = m_maxGameBoxAmount;
  SetGridSizes();
  // With the same count the boxes stay, and the grid's new cell size and spacing are enough.
  if (m_maxGameBoxAmount == fitted) return;
  OnDisable();
  OnEnable();
}

Routine CrossPromoBar::Initialize() {
  SetBar();
  SetLoadingSpriteSize();
  m_loadingGO->Show();
  // The strip has its length only once whatever holds it is laid out.
  co_await EndOfFrame();
  SetGridSizes();
  CrossPromoInfoLoader::WhenReady(*this, [this] { InitAssetHandler(); });
}

void CrossPromoBar::SetBar() const {
  const Box& box = node().box();
  if (IsHorizontal()) node().SetAnchors({0, box.anchorMin.y}, {1, box.anchorMax.y});
}

void CrossPromoBar::SetLoadingSpriteSize() const {
  const Vec2 inset = IsHorizontal() ? Vec2{0, 0.25f} : Vec2{0.25f, 0};
  m_loadingGO->Fill().SetAnchors(inset, 1.0f - inset);
}

void CrossPromoBar::SetGridSizes() {
  // Index 0 of a size is its width and 1 its height, so `1 - along` picks the strip's thickness.
  const int along = IsHorizontal() ? 0 : 1;
  const float length = m_gridGO->Size()[along];
  const float box = node().Size()[1 - along] * m_gameBoxSizeRatio;
  const float gap = length * m_gameBoxSpaceRatio;
  measuredSize_ = node().Size();
  m_maxGameBoxAmount = BoxesThatFit(length, box, gap);
  m_gridGO->Get<GridLayout>()->Edit() = {.columns = IsHorizontal() ? m_maxGameBoxAmount : 1,
                                         .cellSize = {box, box},
                                         .spacing = {gap, gap}};
}

void CrossPromoBar::InitAssetHandler() {
  const int count = std::min(m_maxGameBoxAmount, CrossPromoInfoLoader::Instance->BarGamesAmount());
  // OrderGames puts the bar's games first, so these indexes also hold in the loader's whole list.
  for (int index = 0; index < count; ++index) {
    m_gameBoxList.emplace_back(AddBarGameBox(*m_gridGO, index))->Initialize(index, m_redirectTo);
  }
  StartRoutine(CR_ShowItems());
}

Routine CrossPromoBar::CR_ShowItems() {
  // By then a link that cannot be an icon has failed, and its box is not the one to dance.
  co_await NextFrame();
  m_loadingGO->Hide();
  for (const auto& box : m_gameBoxList) box->Show();
  DrawAttention();
}

void CrossPromoBar::DrawAttention() const {
  // Erasing from a copy keeps the boxes without an icon in m_gameBoxList, which OnDisable needs to
  // destroy them.
  auto candidates = m_gameBoxList;
  std::erase_if(candidates, [](const auto& box) { return !box->HasIcon(); });
  if (!candidates.empty()) Rng().Pick(candidates)->DrowAttention();
}

CrossPromoBar& AddCrossPromoBar(Node& parent) {
  Node& strip = parent.AddChild("CrossPromoBar");
  auto& bar = strip.Add<CrossPromoBar>();
  bar.m_gridGO = strip.AddChild("Grid");
  bar.m_gridGO->Add<GridLayout>();
  bar.m_loadingGO = AddSpinner(strip, palette::kMain).node();
  return bar;
}

}  // namespace recollect
