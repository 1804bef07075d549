#include "results/matchresultsformform.h"

#include "model/kernel/tournament.h"
#include "model/matches/matchlist.h"
#include "reports/engine/printsettings.h"
#include "reports/engine/reportrunner.h"
#include "reports/forms/matchdayfilter.h"
#include "results/qrmatchresults.h"

namespace {
const QString kResultsTime1 = QStringLiteral("MatchFormTime1");
const QString kResultsTime2 = QStringLiteral("MatchFormTime2");
}  // namespace

TMatchResultsFormForm::TMatchResultsFormForm(TTournament& tournament, IPrintSettings& settings,
                                             IReportRunner& runner, TDateTime today)
    : TMatchDayPrintForm(tournament, settings, runner, today) {
  FillDays(false);
  FillLocations(false);
  ShowMatchNrs.Caption = LoadStr(str::matchresultsform::ShowMatchNrs);
  LoadSettings();
}

void TMatchResultsFormForm::LoadSettings() {
  LoadWindowAndShow(kResultsTime1, kResultsTime2);
}

void TMatchResultsFormForm::SaveSettings() {
  SaveWindowAndShow(kResultsTime1, kResultsTime2);
}

void TMatchResultsFormForm::CollectMatches(TMatchList& list, TDateTime start, TDateTime end) const {
  TMatchDayFilter filter;
  filter.SkipCompleted = true;
  CollectDay(filter, start, end, list);
  list.SortTimeMatchOrder();
}

TApplyResult TMatchResultsFormForm::Print() {
  TDateTime start = 0, end = 0;
  if (TApplyResult read = ReadDayAndTimes(start, end); !read)
    return read;
  SaveSettings();
  TMatchList list;
  CollectMatches(list, start, end);
  TqrMatchResults report;
  report.Location = SelectedLocation();
  report.ShowMatchNr = ShowMatchNrs.Checked;
  report.ShowExtraInfo = FTournament.ScoreSheetInfo;
  report.Init(&list);
  FRunner.Run(report);
  return TApplyResult::Success();
}
