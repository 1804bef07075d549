// The order-of-play prints and the schedule reports of the Reports menu.
#include "app/dialogs/programdialogs.h"

#include "app/session/mainsession.h"
#include "model/information/dailymatchdata.h"
#include "model/kernel/tournament.h"
#include "reports/gui/frmprintoop.h"
#include "reports/orderofplay/qrcheckin.h"
#include "reports/orderofplay/qrcourtschedule.h"
#include "reports/lists/qrdailymatchdata.h"
#include "reports/orderofplay/qrfirstmatches.h"
#include "reports/orderofplay/qrmatchesperday.h"
#include "reports/orderofplay/qrmatchesperlocation.h"
#include "reports/orderofplay/qroopplayerlist.h"
#include "reports/engine/printsettings.h"
#include "storage/dm.h"
#include "model/people/playerlist.h"
#include "reports/engine/reportrunner.h"

void TProgramDialogs::InstallOrderOfPlayPrints() {
  // The command rebuilt the data just before.
  SetPrint(TDialog::DailyMatchData, [this](const TPrintRequest&) {
    TqrDailyMatchData report;
    report.Init(&FSession->Tournament().DailyMatchDatas());
    ReportRunner().Run(report);
  });
  SetPrint(TDialog::PrintOOP, [this](const TPrintRequest& request) {
    TfrmPrintOOP dialog(FSession->Tournament(), ReportRunner(), *FUI, FOwner);
    dialog.Form().EditLayout = request.EditOrderOfPlay;
    if (request.OrderOfPlay)
      dialog.SelectOOP(request.OrderOfPlay);
    Run(dialog);
  });
  SetPrint(TDialog::CheckIn, [this](const TPrintRequest&) {
    TfrmCheckIn dialog(FSession->Tournament(), ReportRunner(), *FUI, FOwner);
    Run(dialog);
  });
  // The players' first matches and their payments: the command chose and sorted them.
  SetPrint(TDialog::FirstMatches, [this](const TPrintRequest& request) {
    TqrFirstMatches report;
    if (!request.Title.isEmpty())
      report.Title = request.Title;
    report.Init(&request.FirstMatches);
    ReportRunner().Run(report);
  });
  SetPrint(TDialog::Payments, [this](const TPrintRequest& request) {
    TPlayerList players;
    for (TPlayer* player : request.Players)
      players.Add(player);
    TqrPayments report;
    report.Init(&players);
    ReportRunner().Run(report);
  });
  SetPrint(TDialog::MatchesPerLocation, [this](const TPrintRequest&) {
    TfrmMatchesPerLocation dialog(FSession->Tournament(), ReportRunner(), *FUI, FOwner);
    Run(dialog);
  });
  SetPrint(TDialog::MatchesAlphabeticalList, [this](const TPrintRequest&) {
    TFilePrintSettings settings(FSession->DM().Settings());
    TfrmMatchesAlphabeticalList dialog(FSession->Tournament(), settings, ReportRunner(), *FUI, FOwner);
    Run(dialog);
  });
  SetPrint(TDialog::CourtSchedule, [this](const TPrintRequest&) {
    TFilePrintSettings settings(FSession->DM().Settings());
    TfrmCourtSchedule dialog(FSession->Tournament(), settings, ReportRunner(), *FUI, FOwner);
    Run(dialog);
  });
  SetPrint(TDialog::PrintMatches, [this](const TPrintRequest&) {
    TFilePrintSettings settings(FSession->DM().Settings());
    TfrmPrintMatches dialog(FSession->Tournament(), FSession->Configuration(), settings, ReportRunner(), *FUI, FOwner);
    Run(dialog);
  });
}
