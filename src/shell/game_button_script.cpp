/*
 * Builds the nodes of a menu tile and fills them in for one game or for a game to come.
 * `AddGameButton` has to run first, because it sets the references that both initializers write
 * through. Progress is read from the stored levels when a tile is initialized, so a tile does not
 * follow later scores by itself. A tap goes through the tile's own game to the game manager.
 */
#include "shell/game_button_script.h"

#include <fmt/core.h>

#include "engine/runtime.h"
#include "engine/text_scan.h"
#include "foundation/audio_manager.h"
#include "shell/game_manager.h"
#include "theme/pieces.h"

namespace recollect {
namespace {

constexpr MemoryGames kNewestGame = MemoryGames::RememberFaces;
constexpr Vec2 kBadgePadding{16, 7};

/// A level is stored as "<status>#<best score>", and is finished once it has a score.
int FinishedLevels(const MemoryGame& game) {
  int count = 0;
  for (int code = 0; code <= GameButtonScript::NUMBER_OF_LEVELS; ++code) {
    const std::string value = Prefs().GetString(game.PP_LEVEL_PREFIX + std::to_string(code));
    const auto parts = Split(value, '#');
    // "1#250" counts, while "1#0", an empty value and a score that is not a number do not.
    if (parts.size() == 2 && ParseInt(parts[0]) && ParseInt(parts[1]).value_or(0) > 0) ++count;
  }
  return count;
}

Node& AddNewBadge(Node& picture) {
  Node& badge = AddShape(picture, "New", palette::kAction, kRound).node();
  Text& label =
      AddLabel(badge, "Label", "menu_new", type::kCaption.Colored(palette::kInk).OnOneLine());
  // No wider than its word, and over the corner, so that it leaves the icon in view.
  label.Changed.Subscribe(label, [&badge, &label] {
    // The size depends on the word, so it is worked out again whenever the text changes: a word of
    // 30 by 12 gives a badge of 46 by 19.
    badge.Place(anchor::kTopLeft, {-6, 9}, label.PreferredSize(0) + kBadgePadding);
  });
  // Hidden from the start, so a tile for a game to come shows no badge without further steps.
  return badge.Hide();
}

}  // namespace

void GameButtonScript::Initialize(MemoryGames game, const std::string& gameTitleTextCode) {
  game_ = game;
  const Sprite icon = gameIconsSpriteAtlas_.GetSprite(MemberName(game));
  // A game without a picture in the atlas gets the default icon.
  gameIcon_->SetSprite(icon ? icon : defaultIconSprite_);
  new_game_img->SetActive(game == kNewestGame);
  comingSoonText_->Hide();
  gameNameSetText_->SetTextCode(gameTitleTextCode);

  // The lookup gives null for a game outside the catalogue, so this method must be called only
  // with a game from `GamesList`.
  const MemoryGame& record = *GameManager::Instance->GetMemoryGame(game);
  const int finished = FinishedLevels(record);
  iconGround_->SetColor(record.tint);
  levelProgressText_->Set(fmt::format("{}/{}", finished, NUMBER_OF_LEVELS));
  // Twelve finished levels show "12/30" and fill 0.4 of the bar. Without the cast, the
  // whole-number division would give 0 for every count below 30.
  levelProgressBar_->SetValue(static_cast<float>(finished) / NUMBER_OF_LEVELS);
}

void GameButtonScript::InitializeFakeButton(Sprite sprite) {
  // With this value a tap plays the click but opens nothing.
  game_ = MemoryGames::ComingSoon;
  gameIcon_->SetSprite(std::move(sprite));
  comingSoonText_->Show();
  gameNameSetText_->node().Hide();
  levelProgressBar_->node().Hide();
}

void GameButtonScript::PressGameButton(MemoryGames game) {
  AudioManager::Instance->PlaySound(GameManager::Instance->buttonClip_, 1, 1);
  if (game != MemoryGames::ComingSoon) GameManager::Instance->OpenGame(game);
}

Node& AddGameButton(Node& parent) {
  PushButton& button = AddSlabButton(parent, "GameButton", palette::kWhite);
  auto& tile = button.node().Add<GameButtonScript>();
  button.OnTap(tile, [&tile] { tile.PressGameButton(); });
  Node& face = button.face();

  tile.iconGround_ = AddShape(face, "Picture", palette::kMainSoft, 11);
  Node& picture = tile.iconGround_->node().DockTop(78, Insets::All(6));
  tile.gameIcon_ = AddImage(picture, "Icon", {});
  tile.gameIcon_->node().Fill(Insets::All(3));
  tile.new_game_img = AddNewBadge(picture);

  // The title and the "coming soon" text share one place, as an initialized tile shows just one of
  // them.
  const Insets titleRoom{5, 5, 86, 26};
  Node& title = AddLabel(face, "Title", "", type::kBody).node().Fill(titleRoom);
  tile.gameNameSetText_ = title.Get<SetText>();
  tile.comingSoonText_ =
      AddLabel(face, "ComingSoon", "menu_coming_soon", type::kBody).node().Fill(titleRoom);

  tile.levelProgressBar_ = AddProgressBar(face, "Bar");
  // The bar stops 60 short of the right edge, and the count beside it takes the stretch from 10 to
  // 58.
  tile.levelProgressBar_->node().DockBottom(8, {.left = 12, .right = 60, .bottom = 11});
  tile.levelProgressText_ =
      AddText(face, "Progress", type::kCaption.Aligned(anchor::kRight).OnOneLine());
  tile.levelProgressText_->node().Place(anchor::kBottomRight, {-10, 5}, {48, 20});
  return button.node();
}

}  // namespace recollect
