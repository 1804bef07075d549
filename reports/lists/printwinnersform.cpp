#include "reports/lists/printwinnersform.h"

#include "foundation/userinterface.h"
#include "model/information/eventwinner.h"
#include "model/kernel/tournament.h"
#include "reports/engine/applyprinter.h"
#include "reports/engine/reportrunner.h"
#include "reports/lists/qrwinners.h"

TPrintWinnersForm::TPrintWinnersForm(TTournament& tournament, TTournamentSettingsAccess settings,
                                     IReportRunner& runner, IUserInterface& ui)
    : FTournament(tournament), FSettings(std::move(settings)), FRunner(runner), FUI(ui) {}

void TPrintWinnersForm::Create() {
  namespace t = str::qrwinners;
  ExtraChoices = {LoadStr(str::printwinners::ExtraNone), LoadStr(t::Country), LoadStr(t::Club), LoadStr(t::State)};
  const int32_t stored = FSettings.GetInteger(QStringLiteral("WinnerExtra"), 2);
  ExtraIndex = stored >= 0 && stored < ExtraChoices.size() ? stored : -1;
  Semis = FSettings.GetBool(QStringLiteral("WinnersSemis"), false);
  ConsWinner = FSettings.GetBool(QStringLiteral("WinnersCons1"), true);
  ConsRunnerUp = FSettings.GetBool(QStringLiteral("WinnersCons2"), false);
}

void TPrintWinnersForm::Ok() {
  TEventWinnerList list;
  {
    TBusyCursor busy(FUI);
    FTournament.MakeEventWinnerList(list, Semis, ConsWinner, ConsRunnerUp);
  }
  TqrWinners report;
  report.ExtraInfo = ExtraIndex;
  ApplyCurrentPrinterToReport(report);
  report.Init(&list);
  FRunner.Run(report);
  FSettings.SetBool(QStringLiteral("WinnersSemis"), Semis);
  FSettings.SetBool(QStringLiteral("WinnersCons1"), ConsWinner);
  FSettings.SetBool(QStringLiteral("WinnersCons2"), ConsRunnerUp);
  FSettings.SetInteger(QStringLiteral("WinnerExtra"), ExtraIndex);
}
