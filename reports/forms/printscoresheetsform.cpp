#include "reports/forms/printscoresheetsform.h"

#include "foundation/gui/sysarchivegraphics.h"
#include "foundation/programcontext.h"
#include "model/events/event.h"
#include "model/kernel/tournament.h"
#include "model/matches/matchlist.h"
#include "reports/engine/printsettings.h"
#include "reports/engine/reportrunner.h"
#include "reports/forms/matchdayfilter.h"
#include "reports/forms/qrscoresheet.h"
#include "reports/forms/qrtelformulier.h"

namespace {
const QString kScoreSheetTime1 = QStringLiteral("ScoresheetTime1");
const QString kScoreSheetTime2 = QStringLiteral("ScoresheetTime2");
const QString kSkipUnknown = QStringLiteral("ScoreSheetSkipUnknown");
const QString kSkipPrinted = QStringLiteral("ScoreSheetSkipPrinted");
}  // namespace

TPrintScoreSheetsForm::TPrintScoreSheetsForm(TTournament& tournament, IPrintSettings& settings,
                                             IReportRunner& runner, TDateTime today)
    : TMatchDayPrintForm(tournament, settings, runner, today) {
  FillDays(false);
  FillTimeOrCourt(Order);
  SkipUnknown.Caption = LoadStr(str::printscoresheets::SkipUnknown);
  SkipPrinted.Caption = LoadStr(str::printscoresheets::SkipPrinted);
  // The federation editions work without the window; what is stored still applies.
  const int edition = Edition();
  Time1.Visible = Time2.Visible = !(edition == edRERUD || edition == edDEZURA || edition == edMVJX);
  Event.AddObject(LoadStr(str::matchdayprint::All), nullptr);
  for (const TEvent* event : tournament.Events())
    Event.AddObject(event->Name, event);
  Event.ItemIndex = 0;
  FillLocations(false);
  LoadSettings();
}

void TPrintScoreSheetsForm::LoadSettings() {
  LoadTimes(kScoreSheetTime1, kScoreSheetTime2);
  SkipUnknown.Checked = FSettings.GetBool(kSkipUnknown, true);
  SkipPrinted.Checked = FSettings.GetBool(kSkipPrinted, true);
  Show.Load(FTournament.ScoreSheetInfo);
}

void TPrintScoreSheetsForm::SaveSettings() {
  SaveTimes(kScoreSheetTime1, kScoreSheetTime2);
  FSettings.SetBool(kSkipUnknown, SkipUnknown.Checked);
  FSettings.SetBool(kSkipPrinted, SkipPrinted.Checked);
  Show.Store(FSettings, FTournament);
}

void TPrintScoreSheetsForm::CollectMatches(TMatchList& list, TDateTime start, TDateTime end) const {
  TMatchDayFilter filter;
  filter.SkipCompleted = true;
  filter.SkipUnknown = SkipUnknown.Checked;
  filter.SkipPrinted = SkipPrinted.Checked;
  filter.Event = Event.SelectedObject<const TEvent>();
  CollectDay(filter, start, end, list);
  SortTimeOrCourt(Order, list);
}

TApplyResult TPrintScoreSheetsForm::Ok() {
  PrintButton.Enabled = false;
  struct TEnableAgain {
    TFormField& Button;
    ~TEnableAgain() { Button.Enabled = true; }
  } enableAgain{PrintButton};
  SaveSettings();
  TDateTime start = 0, end = 0;
  if (TApplyResult read = ReadDayAndTimes(start, end); !read)
    return read;
  TMatchList list;
  CollectMatches(list, start, end);
  TqrScoreSheet report(FTournament);
  report.ScoreSheetShading = ScoreSheetShading;
  report.SetMatchList(&list);
  FRunner.Run(report);
  return TApplyResult::Success();
}

void LoadScoreSheetLogos(TqrScoreSheet& report, int32_t organization) {
  if (organization == 17) {
    LoadGraphicFromSysArchive(report.QRTelFormulier1->Logo1, QStringLiteral("logo\\lta.bmp"));
    LoadGraphicFromSysArchive(report.QRTelFormulier1->Logo2, QStringLiteral("logo\\abto.bmp"));
  }
}

void PrintScoreSheet(TTournament& tournament, TMatch* match, bool preview, int32_t shading,
                     IReportRunner& runner) {
  TMatchList list;
  list.Add(match);
  TqrScoreSheet report(tournament);
  report.ScoreSheetShading = shading;
  LoadScoreSheetLogos(report, tournament.Organization());
  report.SetMatchList(&list);
  runner.Run(report, preview ? TReportRun::Preview : TReportRun::Print);
}
