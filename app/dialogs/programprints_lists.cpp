// The round-robin prints, the entry lists, the final positions, the winners, the club list
// and the players elimination status of the Reports menu.
#include "app/dialogs/programdialogs.h"

#include "app/session/mainsession.h"
#include "model/kernel/tournament.h"
#include "model/people/club.h"
#include "model/people/playerlist.h"
#include "model/vocabulary/vocabulary.h"
#include "reports/draws/qrdrawstandings.h"
#include "reports/draws/qrroundrobinform.h"
#include "reports/draws/qrroundrobinoverview.h"
#include "reports/engine/applyprinter.h"
#include "reports/engine/reportrunner.h"
#include "reports/gui/frmleagueschedule.h"
#include "reports/gui/frmprintdrawgroup.h"
#include "reports/gui/frmprintentries.h"
#include "reports/gui/frmprintfinalpositions.h"
#include "reports/gui/frmprintwinners.h"
#include "reports/gui/frmselectdraw.h"
#include "reports/lists/qrclublist.h"
#include "reports/lists/qrplayerseliminationstatus.h"
#include "storage/dm.h"
#include "storage/settings.h"

namespace {
// A report on the current printer's paper through the runner.
template <class TQr>
void RunOnPrinter(IReportRunner& runner, TQr& report) {
  ApplyCurrentPrinterToReport(report);
  runner.Run(report);
}
}  // namespace

void TProgramDialogs::InstallListPrints() {
  auto settings = [this] { return TTournamentSettingsAccess::Of(FSession->DM().Settings()); };
  SetPrint(TDialog::PrintEntries, [this](const TPrintRequest& request) {
    TTournament& t = FSession->Tournament();
    TfrmPrintEntries dialog(t, FSession->Configuration(), ReportRunner(), *FUI, TEntryFieldSettings::Of(t), FOwner);
    if (request.Event)
      dialog.SetEvent(request.Event);
    Run(dialog);
  });
  SetPrint(TDialog::PrintFinalPositions, [this, settings](const TPrintRequest&) {
    TfrmPrintFinalPositions dialog(FSession->Tournament(), settings(), ReportRunner(), *FUI, FOwner);
    Run(dialog);
  });
  SetPrint(TDialog::PrintWinners, [this, settings](const TPrintRequest&) {
    TfrmPrintWinners dialog(FSession->Tournament(), settings(), ReportRunner(), *FUI, FOwner);
    Run(dialog);
  });
  SetPrint(TDialog::PrintDrawGroup, [this, settings](const TPrintRequest&) {
    TfrmPrintDrawGroup dialog(FSession->Tournament(), settings(), ReportRunner(), *FUI, FOwner);
    Run(dialog);
  });
  SetPrint(TDialog::LeagueSchedule, [this](const TPrintRequest&) {
    TfrmLeagueSchedule dialog(FSession->Tournament(), ReportRunner(), *FUI, FOwner);
    Run(dialog);
  });
  SetPrint(TDialog::ClubList, [this](const TPrintRequest& request) {
    TClubList clubs;
    for (TClub* club : request.Clubs)
      clubs.Add(club);
    TqrClubList report(FSession->Tournament());
    report.Init(&clubs);
    RunOnPrinter(ReportRunner(), report);
  });
  SetPrint(TDialog::PlayersEliminationStatus, [this](const TPrintRequest& request) {
    TPlayerList players;
    for (TPlayer* player : request.Players)
      players.Add(player);
    TqrPlayersEliminationStatus report;
    report.Init(&players);
    RunOnPrinter(ReportRunner(), report);
  });
  SetPrint(TDialog::DrawStandings, [this](const TPrintRequest& request) {
    TqrDrawStandings report;
    report.LayOutStatistics(FSession->Tournament().StatList());
    report.Init(request.Draws);
    RunOnPrinter(ReportRunner(), report);
  });
  SetPrint(TDialog::RoundRobinForm, [this](const TPrintRequest& request) {
    // Judo prints its pool sheets once that print is there.
    if (FSession->Tournament().Sport() == sportJudo && FPrints.count(TDialog::RoundRobinFormJudo) > 0) {
      ShowPrint(TDialog::RoundRobinFormJudo, request);
      return;
    }
    TqrRoundRobinForm report;
    report.Init(request.Draws);
    RunOnPrinter(ReportRunner(), report);
  });
  SetPrint(TDialog::RoundRobinOverview, [this](const TPrintRequest& request) {
    TqrRoundRobinOverview report;
    report.Init(request.Draws);
    RunOnPrinter(ReportRunner(), report);
  });
}

std::vector<TDraw*> TProgramDialogs::SelectDraws(bool roundRobinOnly) {
  TfrmSelectDraw dialog(FSession->Tournament(), FOwner);
  dialog.Form().RoundRobinOnly = roundRobinOnly;
  dialog.Form().MultiSelect = true;
  return Run(dialog) == QDialog::Accepted ? dialog.Form().DrawList : std::vector<TDraw*>{};
}
