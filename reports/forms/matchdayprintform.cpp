#include "reports/forms/matchdayprintform.h"

#include "foundation/displayformat.h"
#include "foundation/programcontext.h"
#include "model/kernel/tournament.h"
#include "model/matches/matchlist.h"
#include "model/venue/location.h"
#include "model/venue/tournamentday.h"
#include "reports/engine/printsettings.h"
#include "reports/forms/matchdayfilter.h"

#include <cmath>

TMatchDayPrintForm::TMatchDayPrintForm(TTournament& tournament, IPrintSettings& settings,
                                       IReportRunner& runner, TDateTime today)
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

TApplyResult TMatchDayPrintForm::ReadDayAndTimes(TDateTime& start, TDateTime& end) const {
  if (!SelectedDay())
    return TApplyResult::Failure(QString());
  return ReadTimes(start, end);
}

void TMatchDayPrintForm::LoadWindowAndShow(const QString& name1, const QString& name2) {
  LoadTimes(name1, name2);
  Show.Load(FSettings.GetInteger(TScoreSheetShowChoice::SettingName, 0));
}

void TMatchDayPrintForm::SaveWindowAndShow(const QString& name1, const QString& name2) {
  SaveTimes(name1, name2);
  Show.Store(FSettings, FTournament);
}

void TMatchDayPrintForm::CollectDay(TMatchDayFilter& filter, TDateTime start, TDateTime end,
                                    TMatchList& list) const {
  filter.StartTime = start;
  filter.EndTime = end;
  filter.Location = SelectedLocation();
  filter.Collect(FTournament, {SelectedDay()}, list);
}

void TMatchDayPrintForm::SortTimeOrCourt(const TChoiceField& order, TMatchList& list) {
  if (order.ItemIndex == 1)
    list.SortCourt();
  else
    list.SortTimeMatchOrder();
}
