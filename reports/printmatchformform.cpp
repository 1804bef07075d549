#include "reports/printmatchformform.h"

#include "model/kernel/tournament.h"
#include "model/matches/matchlist.h"
#include "reports/matchdayfilter.h"
#include "reports/printsettings.h"
#include "reports/qrmatchform.h"
#include "reports/reportrunner.h"

namespace {
const QString kFormTime1 = QStringLiteral("MatchFormTime1");
const QString kFormTime2 = QStringLiteral("MatchFormTime2");
}  // namespace

TPrintMatchFormForm::TPrintMatchFormForm(TTournament& tournament, IPrintSettings& settings, IReportRunner& runner,
                                         TDateTime today)
    : TMatchDayPrintForm(tournament, settings, runner, today) {
  FillDays(false);
  FillLocations(false);
  FillTimeOrCourt(Sortering);
  LoadSettings();
}

void TPrintMatchFormForm::LoadSettings() {
  LoadTimes(kFormTime1, kFormTime2);
  Show.Load(FSettings.GetInteger(TScoreSheetShowChoice::SettingName, 0));
}

void TPrintMatchFormForm::SaveSettings() {
  SaveTimes(kFormTime1, kFormTime2);
  Show.Store(FSettings, FTournament);
}

void TPrintMatchFormForm::CollectMatches(TMatchList& list, TDateTime start, TDateTime end) const {
  TMatchDayFilter filter;
  filter.SkipCompleted = true;
  filter.StartTime = start;
  filter.EndTime = end;
  filter.Location = SelectedLocation();
  filter.Collect(FTournament, {SelectedDay()}, list);
}

TApplyResult TPrintMatchFormForm::Print() {
  if (!SelectedDay())
    return TApplyResult::Failure(QString());
  TDateTime start = 0, end = 0;
  if (TApplyResult times = ReadTimes(start, end); !times)
    return times;
  TMatchList list;
  CollectMatches(list, start, end);
  TqrMatchForm report;
  if (Sortering.ItemIndex == 1)
    list.SortCourt();
  else
    list.SortTimeMatchOrder();
  // The choice of "Show:" made now counts from the next print on.
  report.ShowExtraInfo = FTournament.ScoreSheetInfo;
  report.Init(&list);
  FRunner.Run(report);
  SaveSettings();
  return TApplyResult::Success();
}
