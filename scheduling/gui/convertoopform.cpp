#include "scheduling/gui/convertoopform.h"

#include "foundation/displayformat.h"
#include "foundation/userinterface.h"
#include "model/kernel/tournament.h"
#include "model/matches/match.h"
#include "model/matches/matchlist.h"
#include "model/venue/court.h"
#include "model/venue/courtavailability.h"
#include "model/venue/orderofplay.h"
#include "model/venue/orderofplayitem.h"
#include "model/venue/tournamentday.h"
#include "model/venue/tournamenttime.h"
#include "scheduling/gui/filloopform.h"
#include "scheduling/orderofplaylayout.h"
#include "storage/settingnames.h"
#include "storage/settings.h"

#include <QTime>
#include <set>

namespace {

// "hh:mm" typed into the masked field as a fraction of a day; none for no time of day.
std::optional<TDateTime> ConvertFieldTime(const QString& text) {
  const QTime time = QTime::fromString(text.trimmed(), QStringLiteral("hh:mm"));
  if (!time.isValid())
    return std::nullopt;
  return (time.hour() * 60 + time.minute()) / 1440.0;
}

TDateTime TimeOfDay(TDateTime value) {
  return value - static_cast<int64_t>(value);
}

}  // namespace

TConvertOOPForm::TConvertOOPForm(TTournament& tournament, TSettings& settings, IUserInterface& ui)
    : FTournament(tournament), FSettings(settings), FUI(ui) {
  From.Text = QStringLiteral("08:00");
  To.Text = QStringLiteral("23:59");
}

void TConvertOOPForm::Load() {
  Day.Clear();
  for (TTournamentDay* day : FTournament.TournamentDays())
    Day.AddObject(FormatDayDate(day->Date), day);
  const int32_t dayId = FSettings.GetSettingInteger(setting::checkresttimeday.Text(), -1);
  if (!Day.SelectObject(FTournament.TournamentDays().ItemByID(dayId)) && Day.Count() > 0)
    Day.ItemIndex = 0;
  Courts = SortedCourtChecks(FTournament);
  for (TCourtCheck& check : Courts)
    check.Checked = true;
  DayChanged();
}

void TConvertOOPForm::DayChanged() {
  TimeSlots.clear();
  if (TTournamentDay* day = Day.SelectedObject<TTournamentDay>())
    for (TTournamenttime* slot : day->TournamentTimes())
      TimeSlots << FormatTimeDisplay(slot->Time);
}

TApplyResult TConvertOOPForm::DoIt() {
  Converted = 0;
  Skipped = 0;
  TTournamentDay* day = Day.SelectedObject<TTournamentDay>();
  TOrderOfPlay* oop = day ? FTournament.OrderOfPlays().ItemByDay(day) : nullptr;
  if (!oop)
    return TApplyResult::Success();
  const std::optional<TDateTime> start = ConvertFieldTime(From.Text);
  if (!start)
    return TApplyResult::Failure(LoadStr(str::convertoop::NotAValidTime), &From);
  const std::optional<TDateTime> end = ConvertFieldTime(To.Text);
  if (!end)
    return TApplyResult::Failure(LoadStr(str::convertoop::NotAValidTime), &To);

  const auto& daySlots = day->TournamentTimes();
  int32_t first = -1, last = -1;
  for (int32_t i = 0; i < daySlots.Count(); ++i) {
    // An empty slot (time 0) is no time of the day: it would count as midnight.
    if (daySlots[i]->IsEmpty())
      continue;
    const TDateTime time = TimeOfDay(daySlots[i]->Time);
    if (first < 0 && time >= *start - 1e-9)
      first = i;
    if (time <= *end + 1e-9)
      last = i;
  }
  if (first < 0 || last < 0 || last < first)
    return TApplyResult::Success();

  oop->NumRounds = last - first + 1;
  oop->Save();
  TOrderOfPlayLayout::DropCells(*oop);
  // Makes the cells of the new rounds, as the view's rebuild does.
  TOrderOfPlayLayout(FTournament, *oop, nullptr);
  if (OnRebuild)
    OnRebuild(oop);

  std::set<const TCourt*> unchecked;
  for (const TCourtCheck& check : Courts)
    if (!check.Checked)
      unchecked.insert(check.Court);
  TMatchList matches;
  FTournament.GetMatchesPerDay(day, matches);
  std::set<const TOrderOfPlayItem*> filled;
  for (TMatch* match : matches) {
    if (!match->Court() || unchecked.count(match->Court()))
      continue;
    TTournamenttime* slot = DateTimeToTournamentTime(FTournament, match->PlayTime());
    const int32_t h = slot ? daySlots.IndexOf(slot) : -1;
    if (h < first || h > last)
      continue;
    const int32_t round = h - first + 1;
    TOrderOfPlayItem* cell = oop->OrderOfPlayItems().ItemByCourtRound(match->Court(), round);
    if (!cell)
      continue;
    if (filled.count(cell)) {
      ++Skipped;
      continue;
    }
    cell->OrderOfPlayType = round == 1 ? 1 : 0;
    if (round == 1)
      cell->Time = TimeOfDay(match->PlayTime());
    cell->SetMatch(match);
    cell->Save();
    match->SetPlayTimeFromOOP();
    filled.insert(cell);
    ++Converted;
  }
  TOrderOfPlayLayout::CheckConflicts(*oop);
  if (OnConverted)
    OnConverted(oop);
  if (Skipped > 0)
    FUI.ShowMessage(TMessageKind::Error, LoadStr(str::filloop::NotScheduled).arg(Skipped));
  return TApplyResult::Success();
}
