/*
 * Sizes the store's areas, builds its grid of game boxes and handles the ways out. `OnStart`
 * computes the sizes first, because `CreateGrid` uses them once the loader is ready. After a
 * screen turn, a routine repeats the sizing every frame for a while. Leaving through the back
 * button restores the orientation and loads the scene whose name `CrossPromoStoreButton` stored.
 */
#include "promotion/store_manager.h"

#include <cmath>

#include "analytics/event_manager.h"
#include "engine/grid_layout.h"
#include "engine/list_layout.h"
#include "engine/runtime.h"
#include "engine/scenes.h"
#include "platform/host.h"
#include "promotion/links.h"
#include "promotion/store_boxes.h"
#include "shell/scene_names.h"

namespace recollect {
namespace {

constexpr float kWidestContent = 1000;
constexpr int kColumns = 3;
constexpr float kSpacingShare = 0.05f;
// Each box is as much higher than its picture as its title needs.
constexpr float kCellHeightFactor = 1.3f;
constexpr float kFeaturedHeightFactor = 1.2f;
/// Lets the last row scroll clear of the "More Games" button.
constexpr float kBottomPadding = 400;
/// A screen that was told to turn takes a while to do it.
constexpr float kTurnSeconds = 5;

// A reference, so that each use sees the current instance and not the one at start-up.
const auto& loader = CrossPromoInfoLoader::Instance;

bool ScreenWasTurned() { return loader && loader->OrientationChanged(); }

}  // namespace

void CrossPromoStoreManager::OnStart() {
  m_language = CrossPromoInfoLoader::ScreenLanguage();
  SetCanvasAndGridSizes();
  if (ScreenWasTurned()) StartRoutine(UpdateCanvasAndGridSizes(kTurnSeconds));
  m_moreGamesText->Set(std::string(Utilities::MoreGamesLocalization(m_language)));
  CrossPromoInfoLoader::WhenReady(*this, [this] { CreateGrid(); });
  HandleBackKey(BackLayer::Scene, [this] {
    ClickBackButton();
    return true;
  });
}

void CrossPromoStoreManager::SetCanvasAndGridSizes() {
  // The grid's width follows from the scroll area's anchors, so the canvas comes first.
  SetCanvas();
  SetGridSizes();
}

void CrossPromoStoreManager::SetCanvas() const {
  m_headerRT->SetAnchors({0, 1 - m_headerSize}, {1, 1});
  // The same inset on both sides, up to the home button's far edge, keeps the title centred and
  // clear of the button.
  m_quillaryLogoRT->Fill(Insets::Sides(m_homeButtonRT->Size().x + m_homeButtonRT->position().x));
  m_bodyRT->SetAnchors({0, 0}, {1, 1 - m_headerSize});

  const float width = m_SafeAreaRT->Size().x;
  // At a width of 1080 the usual margins would leave 1080 * 0.95 = 1026, which is over 1000, so
  // each side gets 40 / 1080 instead. A width of 1000 leaves 950 and, unless the screen was
  // turned, keeps the 0.025.
  const bool limited = width * (1 - 2 * m_gridMargin) > kWidestContent || ScreenWasTurned();
  const Vec2 margin{limited ? std::max((width - kWidestContent) / 2 / width, 0.0f) : m_gridMargin,
                    width * m_gridMargin / m_bodyRT->Size().y};
  m_scrollAreaRT->SetAnchors(margin, 1.0f - margin);
}

void CrossPromoStoreManager::SetGridSizes() {
  const float width = m_gridGO->Size().x;
  m_gameBoxSpacing = kSpacingShare * width;
  // Three columns have four gaps, counting the outer two. A width of 1000 gives gaps of 50 and
  // cells of 800 / 3, about 267.
  const float cell = (width - (kColumns + 1) * m_gameBoxSpacing) / kColumns;
  const float row = width - 2 * m_gameBoxSpacing;
  m_cellSize = {cell, cell * kCellHeightFactor};
  m_featuredSize = {row, row * Utilities::_featuredImageAspectRatio * kFeaturedHeightFactor};

  List& list = m_gridGO->Get<ListLayout>()->Edit();
  const float padding = std::trunc(m_gameBoxSpacing);
  list.padding = {padding, padding, padding, kBottomPadding};
  list.spacing = m_gameBoxSpacing;
  list.stretches = false;
}

Routine CrossPromoStoreManager::UpdateCanvasAndGridSizes(float duringSeconds) {
  for (const float end = GameTime() + duringSeconds; GameTime() < end;) {
    co_await NextFrame();
    SetCanvasAndGridSizes();
  }
}

void CrossPromoStoreManager::CreateGrid() {
  m_loadingGO->Hide();
  const std::optional<int> featured = loader->ChooseFeaturedGame(m_language);
  if (featured) {
    Node& box = m_gridGO->Instantiate(featuredTemplate).Centre(m_featuredSize);
    box.Get<CrossPromoStoreBox>()->Initialize(*featured, m_language);
  }

  Node* row = nullptr;
  for (int index = 0; index < std::ssize(loader->Games()); ++index) {
    // Without a featured game no index equals the empty optional, so every game goes into the
    // rows.
    if (index == featured) continue;
    // A row is opened only when a box needs it: seven boxes make rows of 3, 3 and 1.
    if (!row || row->ChildCount() == kColumns) row = &AddGridRow();
    Node& box = row->Instantiate(gameBoxTemplate);
    box.SetName(box.name() + "_" + std::to_string(index));
    box.Get<CrossPromoStoreBox>()->Initialize(index, m_language);
  }
}

Node& CrossPromoStoreManager::AddGridRow() const {
  Node& row = m_gridGO->AddChild("Row").Centre({m_gridGO->Size().x, m_cellSize.y});
  row.Add<GridLayout>(Grid{.columns = kColumns,
                           .cellSize = m_cellSize,
                           .spacing = Vec2(m_gameBoxSpacing),
                           .align = anchor::kTop});
  return row;
}

void CrossPromoStoreManager::ClickMoreGames() {
  EventManager::Send("MoreGamesClick", "From", loader->StoreOrigin());
  Utilities::OpenURL(loader->GetStoreURL());
}

void CrossPromoStoreManager::ClickBackButton() {
  if (ScreenWasTurned()) TheHost().display().SetOrientation(loader->BaseOrientation());
  const std::string stored = Prefs().GetString(Utilities::_PP_backSceneKey);
  // A stored scene that does not exist, or is the one already showing, would not lead out, so the
  // menu is loaded instead.
  const bool leadsOut = TheScenes().Has(stored) && stored != TheScenes().activeName();
  TheScenes().Load(leadsOut ? stored : scene::kMenu);
}

}  // namespace recollect
