/*
 * Shows the outcome of a daily run and saves it. The scene builder creates the rows and binds them
 * to the controller, which on start fills them from the games and scores held by GameManager,
 * works out the mean, moves the stored level and stores the run. From there the player either
 * replays the same games or goes home. The controller dereferences its texts and rows as soon as
 * it starts, so they must be bound by then.
 */
#include "daily/challenge_results.h"

#include "ads/ads_manager.h"
#include "daily/challenge_record.h"
#include "foundation/audio_manager.h"
#include "foundation/localization.h"
#include "shell/game_manager.h"
#include "theme/pieces.h"

namespace recollect {
namespace {

constexpr float kRowHeight = 60;
constexpr float kCelebrationDelay = 0.3f;

// The icon has no sprite until `SetJuegoPuntos` sets one. The name's right inset of 64 keeps it
// clear of the points, which take 48 + 14 = 62.
Ctrl_PuntosJuegoDaily& AddResultRow(Node& list, int slot) {
  Node& node = AddCard(list, "Row_" + std::to_string(slot)).SetHeight(kRowHeight);
  auto& row = node.Add<Ctrl_PuntosJuegoDaily>();
  row.imgFondo = AddShape(node, "Picture", palette::kMainSoft, 11);
  row.imgIcono = AddImage(row.imgFondo->node().DockLeft(54, {5, 0, 5, 5 + kLip}), "Icon", {});
  row.imgIcono->node().Fill(Insets::All(3));
  row.txtNombreJuego = AddText(node, "Name", type::kBody.Sized(17).Aligned(anchor::kLeft));
  row.txtNombreJuego->node().Fill({70, 64, 0, kLip});
  row.txtPuntos =
      AddText(node, "Points", type::kTitle.Colored(palette::kMain).Aligned(anchor::kRight));
  row.txtPuntos->node().DockRight(48, {0, 14, 0, kLip});
  return row;
}

}  // namespace

// The looked-up game is dereferenced at once, so the index must be one that the game manager
// knows.
void Ctrl_PuntosJuegoDaily::SetJuegoPuntos(MemoryGames indexJuegoDaily, int puntos) const {
  const MemoryGame& game = *GameManager::Instance->GetMemoryGame(indexJuegoDaily);
  imgFondo->SetColor(game.tint);
  imgIcono->SetSprite(game.Sprite);
  txtNombreJuego->Set(Localization::Instance->GetText(game.Name));
  txtPuntos->Set(std::to_string(puntos));
}

void Ctrl_DailyFin::OnStart() {
  // Must come before `GuardarDatos`, which stores the `media` worked out here.
  ActualizarDatos();
  GuardarDatos();
  challenge::ReportScreen("Terminado");
  HandleBackKey(BackLayer::Scene, [this] {
    ClickOk();
    return true;
  });
}

// Scores and games are matched by position, so the run needs at least as many games as scores.
// Rows beyond the last score are hidden: three scores leave the fourth row out.
void Ctrl_DailyFin::ActualizarDatos() {
  const GameManager& shell = *GameManager::Instance;
  for (std::size_t slot = 0; slot < lPuntosJuego.size(); ++slot) {
    const bool played = slot < shell.juegosDailyResultados.size();
    lPuntosJuego[slot]->node().SetActive(played);
    if (!played) continue;
    lPuntosJuego[slot]->SetJuegoPuntos(shell.juegosDailyChallengue.at(slot),
                                       shell.juegosDailyResultados[slot]);
  }
  media = challenge::MeanOf(shell.juegosDailyResultados);
  txtMedia->Set(std::to_string(media) + " / 100");
  // Reads the stored level and writes it back changed, so a second call for the same run would
  // move the level twice.
  challenge::StoreLevel(challenge::AdaptedLevel(challenge::StoredLevel(), media));
}

void Ctrl_DailyFin::GuardarDatos() const {
  challenge::StoreRun(Today(), GameManager::Instance->juegosDailyChallengue, media);
}

// The back key comes here too, so both ways out show the ad.
void Ctrl_DailyFin::ClickOk() {
  AdsManager::Instance->ShowInterstitialAd();
  AudioManager::Instance->PlaySound(GameManager::Instance->buttonClip_, 1);
  GameManager::Instance->PressHomeButton();
}

// By now `ActualizarDatos` has stored the new level, and `StartRun` picks it up from there.
void Ctrl_DailyFin::CLickReplay() {
  challenge::StartRun(GameManager::Instance->juegosDailyChallengue);
}

void BuildDailyResultsScene(Node& root) {
  auto& screen = root.Add<Ctrl_DailyFin>();
  AddBackground(root);
  AddHeader(root, "challenge_done");

  AddImage(root, "Quillo", Sprite("daily/mascot_cheering")).node().DockTop(136, {.top = 68});
  AddLabel(root, "Caption", "challenge_mean", type::kBody.Colored(palette::kQuiet))
      .node()
      .DockTop(24, {.top = 208});
  screen.txtMedia = AddText(root, "Mean", type::kFigure.Colored(palette::kRight));
  screen.txtMedia->node().DockTop(58, {.top = 228});

  Node& list = root.AddChild("Results").DockTop(0, {kMargin, kMargin, 298});
  list.Add<ListLayout>(List{.spacing = 8, .fitsContent = true});
  for (int slot = 0; slot < challenge::kGamesPerRun; ++slot) {
    screen.lPuntosJuego.emplace_back(AddResultRow(list, slot));
  }

  Node& buttons = AddRow(root, "Buttons", 0).DockBottom(kButtonHeight, {kMargin, kMargin, 0, 28});
  AddTextButton(buttons, "CLickReplay", "challenge_replay", ButtonLook::Soft)
      .OnTap(screen, &Ctrl_DailyFin::CLickReplay);
  AddTextButton(buttons, "ClickOk", "challenge_ok", ButtonLook::Action)
      .OnTap(screen, &Ctrl_DailyFin::ClickOk);

  Particles& confetti = AddConfetti(root);
  confetti.node().Place(anchor::kTop, {0, -220}, {160, 20});
  // The lambda keeps a reference, so the confetti must still exist when the delay of 0.3 seconds
  // is over.
  confetti.CallLater(kCelebrationDelay, [&confetti] {
    confetti.Play();
    AudioManager::Instance->PlaySound(AudioClip("daily/day_completed"));
  });
}

}  // namespace recollect
