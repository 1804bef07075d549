#include "reports/matchdayprintform.h"

#include "foundation/displayformat.h"
#include "foundation/programcontext.h"
#include "model/kernel/tournament.h"
#include "model/venue/location.h"
#include "model/venue/tournamentday.h"
#include "reports/printsettings.h"

#include <cmath>

TMatchDayPrintForm::TMatchDayPrintForm(TTournament& tournament, IPrintSettings& settings, IReportRunner& runner,
                                       TDateTime today)
    : FTournament(tournament), FSettings(settings), FRunner(runner), FToday(std::floor(today)) {
  Show.Fill(tournament.Organization());
}

const TTournamentDay* TMatchDayPrintForm::SelectedDay() const {
  return Day >= 0 && Day < int32_t(DayRows.size()) ? DayRows[size_t(Day)] : nullptr;
}

void TMatchDayPrintForm::FillDays(bool fromToday) {
  DayRows.clear();
  DayCaptions.clear();
  Day = -1;
  for (const TTournamentDay* day : FTournament.TournamentDays()) {
    const TDateTime date = std::floor(day->Date);
    if (Day < 0 && (fromToday ? date >= FToday : date == FToday))
      Day = int32_t(DayRows.size());
    DayRows.push_back(day);
    DayCaptions << FormatDayDate(day->Date);
  }
}

void TMatchDayPrintForm::FillLocations(bool sorted) {
  Location.Clear();
  Location.AddObject(LoadStr(str::matchdayprint::All), nullptr);
  for (const TLocation* location : FTournament.Locations())
    Location.AddObject(location->Name, location);
  if (sorted)
    Location.SortByText(1);
  Location.ItemIndex = 0;
}

void TMatchDayPrintForm::FillTimeOrCourt(TChoiceField& order) {
  order.Clear();
  order.Add(LoadStr(str::matchdayprint::Time), 0);
  order.Add(Program().CourtTerm, 1);
  order.ItemIndex = 0;
}

void TMatchDayPrintForm::LoadTimes(const QString& name1, const QString& name2) {
  Time1.SetTime(FSettings.GetFloat(name1, 0));
  Time2.SetTime(FSettings.GetFloat(name2, EncodeTime(23, 59, 0, 0)));
}

void TMatchDayPrintForm::SaveTimes(const QString& name1, const QString& name2) {
  if (const auto start = Time1.Time())
    FSettings.SetFloat(name1, *start);
  if (const auto end = Time2.Time())
    FSettings.SetFloat(name2, *end);
}

TApplyResult TMatchDayPrintForm::ReadTimes(TDateTime& start, TDateTime& end) const {
  for (const TTimeOfDayField* field : {&Time1, &Time2}) {
    const auto time = field->Time();
    if (!time)
      return TApplyResult::Failure(LoadStr(str::matchdayprint::NotAValidTime), field);
    (field == &Time1 ? start : end) = *time;
  }
  return TApplyResult::Success();
}
