// The end of a daily run: its scores and their mean, which sets the level of the next run.
#pragma once

#include <vector>

#include "engine/image.h"
#include "engine/text.h"
#include "shell/memory_games.h"

namespace recollect {

/// One game's row.
class Ctrl_PuntosJuegoDaily : public Component {
 public:
  void SetJuegoPuntos(MemoryGames indexJuegoDaily, int puntos) const;

  Ref<Graphic> imgFondo;  ///< Behind the icon.
  Ref<Image> imgIcono;
  Ref<Text> txtNombreJuego;
  Ref<Text> txtPuntos;
};

class Ctrl_DailyFin : public Component {
 public:
  void ClickOk();
  /// The same games again, at the level that this run has just set.
  void CLickReplay();

  std::vector<Ref<Ctrl_PuntosJuegoDaily>> lPuntosJuego;
  Ref<Text> txtMedia;

 private:
  void OnStart() override;
  void ActualizarDatos();
  void GuardarDatos() const;

  int media = 0;  ///< The mean score.
};

void BuildDailyResultsScene(Node& root);

}  // namespace recollect
