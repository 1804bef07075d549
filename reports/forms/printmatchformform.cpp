#include "reports/forms/printmatchformform.h"

#include "model/kernel/tournament.h"
#include "model/matches/matchlist.h"
#include "reports/engine/printsettings.h"
#include "reports/engine/reportrunner.h"
#include "reports/forms/matchdayfilter.h"
#include "reports/forms/qrmatchform.h"

namespace {
const QString kFormTime1 = QStringLiteral("MatchFormTime1");
const QString kFormTime2 = QStringLiteral("MatchFormTime2");
}  // namespace

TPrintMatchFormForm::TPrintMatchFormForm(TTournament& tournament, IPrintSettings& settings,
                                         IReportRunner& runner, TDateTime today)
    : TMatchDayPrintForm(tournament, settings, runner, today) {
  FillDays(false);
  FillLocations(false);
  FillTimeOrCourt(Sortering);
  LoadSettings();
}

void TPrintMatchFormForm::LoadSettings() {
  LoadWindowAndShow(kFormTime1, kFormTime2);
}

void TPrintMatchFormForm::SaveSettings() {
  SaveWindowAndShow(kFormTime1, kFormTime2);
}

void TPrintMatchFormForm::CollectMatches(TMatchList& list, TDateTime start, TDateTime end) const {
  TMatchDayFilter filter;
  filter.SkipCompleted = true;
  CollectDay(filter, start, end, list);
}

TApplyResult TPrintMatchFormForm::Print() {
  TDateTime start = 0, end = 0;
  if (TApplyResult read = ReadDayAndTimes(start, end); !read)
    return read;
  TMatchList list;
  CollectMatches(list, start, end);
  TqrMatchForm report;
  SortTimeOrCourt(Sortering, list);
  // The choice of "Show:" made now counts from the next print on.
  report.ShowExtraInfo = FTournament.ScoreSheetInfo;
  report.Init(&list);
  FRunner.Run(report);
  SaveSettings();
  return TApplyResult::Success();
}
