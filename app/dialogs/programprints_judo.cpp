#include "app/dialogs/printrequest.h"
#include "app/dialogs/programdialogs.h"
#include "app/session/mainsession.h"
#include "app/session/mainview.h"
#include "foundation/randomsource.h"
#include "model/events/draw.h"
#include "model/events/event.h"
#include "model/kernel/tournament.h"
#include "reports/draws/printdrawsform.h"
#include "reports/draws/printdrawview.h"
#include "reports/draws/tournamentprintdrawshost.h"
#include "reports/engine/reportrunner.h"
#include "reports/forms/judoreports.h"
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
    ReportRunner().Run(report, request.Preview ? TReportRun::Preview : TReportRun::Print);
  });
  // A judo event's draws: each round robin as a pool sheet, every other draw's views in
  // sections as the draw print dialog prints them, without showing it.
  SetPrint(TDialog::JudoEventDraws, [this](const TPrintRequest& request) {
    if (!request.Event)
      return;
    const std::vector<TDraw*> draws(request.Event->Draws().begin(), request.Event->Draws().end());
    for (TDraw* draw : draws) {
      if (IsRoundRobinType(draw->DrawType)) {
        TPrintRequest sheet;
        sheet.Draws = {draw};
        sheet.Preview = request.Preview;
        ShowPrint(TDialog::RoundRobinFormJudo, sheet);
        continue;
      }
      if (!FDrawViews)
        continue;
      TTournamentPrintDrawsHost host(FSession->Tournament(), *FDrawViews, &FSession->DM(), *FUI, FOwner);
      host.Runner = &ReportRunner();
      std::vector<IPrintDrawView*> views;
      for (IPrintDrawView* view : host.Views())
        if (view->Draw() == draw)
          views.push_back(view);
      if (views.empty())
        continue;
      TPrintDrawsForm form(host, *FUI, FSession->Configuration());
      form.Create();
      form.PrintSections(views, request.Preview);
    }
  });
  // "Make Draws..." in judo: every event offered, none checked beforehand; with "Print
  // Draws" the events drawn now print at once. The mat planning's list shows the new draws.
  SetPrint(TDialog::JudoMakeEvents, [this](const TPrintRequest&) {
    static TRandomSource random;
    TfrmSelectJudoEvents dialog(FSession->Tournament(), &FSession->DM().Settings(), FOwner);
    dialog.RunDialog = RunDialog;
    TJudoPlanning planning(FSession->Tournament(), FSession->DM(), random, *FUI, &FSession->DM().Settings());
    planning.MultiMakeEvent({}, dialog, [this](TEvent* event) {
      TPrintRequest print;
      print.Event = event;
      print.Preview = false;
      ShowPrint(TDialog::JudoEventDraws, print);
    });
    FSession->View().Refresh(TViewRefresh::JudoEvents);
  });
}

void TProgramDialogs::ShowJudoMakeEvents() {
  ShowPrint(TDialog::JudoMakeEvents, {});
}
