#include "reports/forms/matchsignsform.h"

#include "model/kernel/tournament.h"
#include "model/matches/matchlist.h"
#include "reports/engine/printsettings.h"
#include "reports/engine/reportrunner.h"
#include "reports/forms/matchdayfilter.h"
#include "reports/forms/printscoresheetsform.h"
#include "reports/forms/qrmatchsigns.h"

namespace {
const QString kSignTime1 = QStringLiteral("MatchCardsTime1");
const QString kSignTime2 = QStringLiteral("MatchCardsTime2");
const QString kSignRound = QStringLiteral("MatchSignRound");
const QString kSignMatchNr = QStringLiteral("MatchSignMatchNr");
const QString kNrMatchSigns = QStringLiteral("NrMatchSigns");
}  // namespace

TMatchSignsForm::TMatchSignsForm(TTournament& tournament, IPrintSettings& settings, IReportRunner& runner,
                                 TDateTime today)
    : TMatchDayPrintForm(tournament, settings, runner, today) {
  FillDays(true);
  FillLocations(true);
  FillTimeOrCourt(Order);
  SkipUnknown.Caption = LoadStr(str::printscoresheets::SkipUnknown);
  ShowRound.Caption = LoadStr(str::matchsigns::ShowRound);
  ShowMatchNr.Caption = LoadStr(str::matchsigns::ShowMatchNr);
  OnePerPage.Caption = LoadStr(str::matchsigns::OnePerPage);
  TwoPerPage.Caption = LoadStr(str::matchsigns::TwoPerPage);
  SkipUnknown.Checked = true;
  OnePerPage.Checked = true;
  LoadSettings();
}

void TMatchSignsForm::LoadSettings() {
  LoadWindowAndShow(kSignTime1, kSignTime2);
  ShowRound.Checked = FSettings.GetBool(kSignRound, false);
  ShowMatchNr.Checked = FSettings.GetBool(kSignMatchNr, false);
  TwoPerPage.Checked = FSettings.GetInteger(kNrMatchSigns, 1) == 2;
  OnePerPage.Checked = !TwoPerPage.Checked;
}

void TMatchSignsForm::SaveSettings() {
  SaveWindowAndShow(kSignTime1, kSignTime2);
  FSettings.SetBool(kSignRound, ShowRound.Checked);
  FSettings.SetBool(kSignMatchNr, ShowMatchNr.Checked);
  FSettings.SetInteger(kNrMatchSigns, TwoPerPage.Checked ? 2 : 1);
}

void TMatchSignsForm::CollectMatches(TMatchList& list, TDateTime start, TDateTime end) const {
  TMatchDayFilter filter;
  filter.SkipWithWinner = true;
  filter.SkipUnknown = SkipUnknown.Checked;
  CollectDay(filter, start, end, list);
  SortTimeOrCourt(Order, list);
}

TApplyResult TMatchSignsForm::Ok() {
  TDateTime start = 0, end = 0;
  if (TApplyResult read = ReadDayAndTimes(start, end); !read)
    return read;
  SaveSettings();
  TMatchList list;
  CollectMatches(list, start, end);
  TqrMatchSigns report;
  report.Init(&list);
  report.ShowRound = ShowRound.Checked;
  report.ShowMatchNr = ShowMatchNr.Checked;
  if (TwoPerPage.Checked)
    report.SetSignsPerPage(2);
  FRunner.Run(report);
  SaveSettings();
  return TApplyResult::Success();
}

void PrintMatchSigns(TMatch* match, bool preview, IPrintSettings& settings, IReportRunner& runner) {
  TMatchList list;
  list.Add(match);
  TqrMatchSigns report;
  report.Init(&list);
  report.ShowRound = settings.GetBool(kSignRound, false);
  runner.Run(report, preview ? TReportRun::Preview : TReportRun::Print);
}
