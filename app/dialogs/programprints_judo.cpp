#include "app/dialogs/printrequest.h"
#include "app/dialogs/programdialogs.h"
#include "app/session/mainsession.h"
#include "foundation/randomsource.h"
#include "model/kernel/tournament.h"
#include "reports/judoreports.h"
#include "reports/reportrunner.h"
#include "scheduling/gui/judodialogs.h"
#include "scheduling/gui/judoprintdialogs.h"
#include "scheduling/judoplanning.h"
#include "storage/dm.h"

void TProgramDialogs::InstallJudoPrints() {
  SetPrint(TDialog::WeighList, [this](const TPrintRequest&) {
    TfrmPrintWeighList dialog(FSession->Tournament(), ReportRunner(), FOwner);
    Run(dialog);
  });
  SetPrint(TDialog::WeighCards, [this](const TPrintRequest&) {
    TfrmPrintWeighCards dialog(FSession->Tournament(), &FSession->DM().Settings(), ReportRunner(), FOwner);
    Run(dialog);
  });
  SetPrint(TDialog::JudoCoachList, [this](const TPrintRequest&) {
    TfrmPrintCoachList dialog(FSession->Tournament(), &FSession->DM().Settings(), ReportRunner(), FOwner);
    Run(dialog);
  });
  SetPrint(TDialog::JudoMatPlanning, [this](const TPrintRequest&) {
    TfrmPrintScheduleJudo dialog(FSession->Tournament(), ReportRunner(), FOwner);
    Run(dialog);
  });
  SetPrint(TDialog::RoundRobinFormJudo, [this](const TPrintRequest& request) {
    if (request.Draws.empty())
      return;
    TqrRoundRobinFormJudo report;
    report.Init(&request.Draws);
    ReportRunner().Run(report);
  });
  // "Make Draws..." in judo: every event offered, none checked beforehand.
  SetPrint(TDialog::JudoMakeEvents, [this](const TPrintRequest&) {
    static TRandomSource random;
    TfrmSelectJudoEvents dialog(FSession->Tournament(), &FSession->DM().Settings(), FOwner);
    dialog.RunDialog = RunDialog;
    TJudoPlanning planning(FSession->Tournament(), FSession->DM(), random, *FUI, &FSession->DM().Settings());
    planning.MultiMakeEvent({}, dialog);
  });
}

void TProgramDialogs::ShowJudoMakeEvents() {
  ShowPrint(TDialog::JudoMakeEvents, {});
}
