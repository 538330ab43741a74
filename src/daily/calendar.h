// The month calendar of the daily challenge, which marks the days that were played and missed.
#pragma once

#include <array>

#include "engine/date.h"
#include "engine/node.h"
#include "engine/text.h"

namespace recollect {

class Ctrl_DiaCalendario : public Component {
 public:
  /// Makes this a blank before the month's first day.
  void SetVacio() const;
  void Actualizar(int anio, int mes, int numDia) const;

  /// 1 for today, 0 for a past day since the first run, -1 for any other.
  static int ComprobarDiaTiempo(int anio, int mes, int numDia);
  /// 1 for a day whose run was finished, -1 for one that was missed, otherwise 0.
  static int ComprobarDailyRealizado(int anio, int mes, int numDia);

  Ref<Text> txtDia;
  Ref<Node> imgRealizado;    ///< Done.
  Ref<Node> imgNoRealizado;  ///< Missed.
  Ref<Node> imgDiaAct;       ///< Today.
};

class Ctrl_CalendarioDaily : public Component {
 public:
  /// The text codes of the months.
  static constexpr std::array meses{"Enero",      "Febrero", "Marzo",     "Abril",
                                    "Mayo",       "Junio",   "Julio",     "Agosto",
                                    "Septiembre", "Octubre", "Noviembre", "Diciembre"};

  /// Forward as far as this month, and back as far as that of the first run.
  void ClickSigMes() { ShowMonth(shown_ + 1); }
  void ClickAntMes() { ShowMonth(shown_ - 1); }

  Ref<Node> gLayout;
  Ref<Node> imgFlechaSig;
  Ref<Node> imgFlechaAnt;
  Template pfDiaCalendario;
  Ref<Text> txtNombreMes;
  Ref<Text> txtAnio;

 private:
  void OnStart() override;
  void ShowMonth(int month);
  void IniciarCalendario();

  // In months since the start of year 0.
  int shown_ = 0;
  int earliest_ = 0;
  int latest_ = 0;
};

inline constexpr float kCalendarHeight = 356;

Node& AddCalendar(Node& parent);

}  // namespace recollect
