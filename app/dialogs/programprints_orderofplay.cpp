// The order-of-play prints and the schedule reports of the Reports menu.
#include "app/dialogs/programdialogs.h"

#include "app/session/mainsession.h"
#include "model/information/dailymatchdata.h"
#include "model/kernel/tournament.h"
#include "reports/frmprintoop.h"
#include "reports/qrcheckin.h"
#include "reports/qrdailymatchdata.h"
#include "reports/reportrunner.h"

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
}
