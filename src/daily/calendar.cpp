/*
 * Draws one month at a time as a grid of seven columns and rebuilds all its cells whenever the
 * month changes. Ctrl_CalendarioDaily keeps the month as a single number within a range and fills
 * the grid from a cell template, and each Ctrl_DiaCalendario works out its own look from the date
 * and the challenge record. The record is read while drawing, so a run stored later shows at the
 * next rebuild.
 */
#include "daily/calendar.h"

#include <algorithm>

#include "daily/challenge_record.h"
#include "engine/grid_layout.h"
#include "foundation/localization.h"
#include "theme/pieces.h"

namespace recollect {
namespace {

constexpr int kMonths = 12;
constexpr int kWeekdays = 7;
constexpr float kDimmed = 0.35f;
constexpr float kDiscSize = 35;

// One number per month makes stepping and comparing plain arithmetic across years. Year 2, month 3
// gives 2 * 12 + 3 - 1 = 26; back again, 26 / 12 = 2 and 26 % 12 + 1 = 3.
int MonthOf(Date day) { return day.year * kMonths + day.month - 1; }

// The mark is a child of the disc that is returned, so one SetActive on the disc shows or hides
// both.
Node& AddDayState(Node& cell, std::string name, bool done) {
  constexpr float kMarkSize = 17;
  const Color color = done ? palette::kRightSoft : palette::kMainSoft;
  Node& disc = AddShape(cell, std::move(name), color, kRound).node().Centre({kDiscSize, kDiscSize});
  Node& mark = AddMark(disc, done, kMarkSize).SetPosition({11, -15});
  // A month of red crosses would scold whoever comes back after a while.
  if (!done) mark.Find("Disc")->Get<Shape>()->SetColor(palette::kQuiet);
  return disc;
}

// Serves as the template for blanks and days alike. Today's circle is 42 wide and goes in before
// the state discs of 35, so a ring of 3.5 stays visible around a finished day. The number is added
// last, to lie on top.
Node& AddDayCell(Node& grid) {
  Node& cell = grid.AddChild("Blank");
  auto& day = cell.Add<Ctrl_DiaCalendario>();
  day.imgDiaAct = AddShape(cell, "Today", palette::kAction, kRound).node().Centre({42, 42});
  day.imgRealizado = AddDayState(cell, "Done", true);
  day.imgNoRealizado = AddDayState(cell, "Missed", false);
  day.txtDia = AddText(cell, "Number", type::kBody);
  return cell;
}

// Side decides the icon, the handler and the anchor together, so that an arrow cannot point one
// way and step the other.
Node& AddArrow(Node& bar, std::string name, Side side, Ctrl_CalendarioDaily& calendar) {
  const bool left = side == Side::Left;
  return AddRoundButton(bar, std::move(name), left ? "back" : "forward", palette::kMainSoft,
                        palette::kMainDeep)
      .WithClick()
      .OnTap(calendar,
             left ? &Ctrl_CalendarioDaily::ClickAntMes : &Ctrl_CalendarioDaily::ClickSigMes)
      .node()
      .Place(left ? anchor::kLeft : anchor::kRight, {0, 0}, {kTouch, kTouch});
}

}  // namespace

void Ctrl_DiaCalendario::SetVacio() const {
  // Hides the parts but not the cell, which must keep its place in the grid to push the first day
  // into its column.
  for (Node* part : node().Children()) part->Hide();
}

// The two results are independent. Today without a finished run gives 1 and 0, which shows the
// ring and no disc; a day before the first run gives -1 and 0, a dimmed number alone.
void Ctrl_DiaCalendario::Actualizar(int anio, int mes, int numDia) const {
  const int time = ComprobarDiaTiempo(anio, mes, numDia);
  const int done = ComprobarDailyRealizado(anio, mes, numDia);
  node().SetName("Day_" + std::to_string(numDia));
  txtDia->Set(std::to_string(numDia)).SetAlpha(time < 0 ? kDimmed : 1);
  imgDiaAct->SetActive(time == 1);
  imgRealizado->SetActive(done == 1);
  imgNoRealizado->SetActive(done == -1);
}

int Ctrl_DiaCalendario::ComprobarDiaTiempo(int anio, int mes, int numDia) {
  const Date day{anio, mes, numDia};
  const Date today = Today();
  // Tested before the first run is looked up, so today stands out even for a player who has no run
  // yet.
  if (day == today) return 1;
  const auto first = challenge::FirstRunDay();
  return first && day >= *first && day < today ? 0 : -1;
}

// With a first run on the 3rd and today the 10th, an unfinished 5th gives -1, while the 2nd and
// the 11th give 0. An unfinished 10th also gives 0, since today can still be played.
int Ctrl_DiaCalendario::ComprobarDailyRealizado(int anio, int mes, int numDia) {
  const Date day{anio, mes, numDia};
  const Date today = Today();
  const auto first = challenge::FirstRunDay();
  if (!first || day < *first || day > today) return 0;
  if (challenge::IsFinished(day)) return 1;
  return day == today ? 0 : -1;
}

void Ctrl_CalendarioDaily::OnStart() {
  shown_ = latest_ = MonthOf(Today());
  // Without a first run both limits are this month. The minimum also covers a stored first run
  // that lies ahead of today, as after a change of the clock: std::clamp needs a lower limit that
  // does not exceed the upper one.
  earliest_ = std::min(latest_, MonthOf(challenge::FirstRunDay().value_or(Today())));
  IniciarCalendario();
}

void Ctrl_CalendarioDaily::ShowMonth(int month) {
  // The arrows are dimmed at the limits but still take taps, so the step is held back here.
  shown_ = std::clamp(month, earliest_, latest_);
  IniciarCalendario();
}

void Ctrl_CalendarioDaily::IniciarCalendario() {
  const Date first{shown_ / kMonths, shown_ % kMonths + 1, 1};
  // Month 1 is at index 0 of meses; the entries are looked up as text codes, not shown as they
  // are.
  txtNombreMes->Set(Localization::Instance->GetText(meses.at(first.month - 1)));
  txtAnio->Set(std::to_string(first.year));
  imgFlechaAnt->SetOpacity(shown_ > earliest_ ? 1 : kDimmed);
  imgFlechaSig->SetOpacity(shown_ < latest_ ? 1 : kDimmed);

  // The old cells go first, or the new month would be appended to them.
  gLayout->DestroyChildren();
  const auto addCell = [this] {
    return gLayout->Instantiate(pfDiaCalendario).Get<Ctrl_DiaCalendario>();
  };
  // If Weekday() is 3 for the 1st, three blanks come first and the day lands in the fourth column.
  for (int blank = 0; blank < first.Weekday(); ++blank) addCell()->SetVacio();
  for (int day = 1; day <= first.DaysInMonth(); ++day) {
    addCell()->Actualizar(first.year, first.month, day);
  }
}

Node& AddCalendar(Node& parent) {
  constexpr float kInset = 8;
  Node& card = AddCard(parent, "Calendar");
  auto& calendar = card.Add<Ctrl_CalendarioDaily>();
  calendar.pfDiaCalendario = AddDayCell;

  Node& bar = card.AddChild("Month").DockTop(kTouch, Insets::All(kInset));
  calendar.txtNombreMes = AddText(bar, "Name", type::kTitle.Sized(21));
  calendar.txtNombreMes->node().DockTop(30, Insets::Sides(kTouch));
  calendar.txtAnio = AddText(bar, "Year", type::kCaption);
  calendar.txtAnio->node().DockBottom(20, Insets::Sides(kTouch));
  calendar.imgFlechaAnt = AddArrow(bar, "ClickAntMes", Side::Left, calendar);
  calendar.imgFlechaSig = AddArrow(bar, "ClickSigMes", Side::Right, calendar);

  Node& weekdays = AddRow(card, "Weekdays", 0, 0).DockTop(22, {kInset, kInset, 62});
  // The labels run from weekday_0 to weekday_6 and must begin with the same day as
  // Date::Weekday(), which sets the number of blanks.
  for (int day = 0; day < kWeekdays; ++day) {
    AddLabel(weekdays, "Weekday", "weekday_" + std::to_string(day), type::kCaption);
  }
  calendar.gLayout = card.AddChild("Days").Fill({kInset, kInset, 86, kInset});
  // At most 6 blanks and 31 days make 37 cells, which is six rows. At 43 each they take 258; with
  // 86 above and 8 below that is 352, within the 356 of kCalendarHeight.
  calendar.gLayout->Add<GridLayout>(
      Grid{.columns = kWeekdays, .cellSize = {0, 43}, .align = anchor::kTop, .fillsWidth = true});
  return card;
}

}  // namespace recollect
