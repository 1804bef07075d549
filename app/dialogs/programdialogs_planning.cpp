#include "app/dialogs/programdialogs.h"

#include "app/session/mainsession.h"
#include "app/session/mainview.h"
#include "controls/drawviewset.h"
#include "controls/htmlhelp.h"
#include "foundation/programcontext.h"
#include "scheduling/gui/frmconflicts.h"
#include "scheduling/gui/frmconflictsingledouble.h"
#include "scheduling/gui/frmnextmatchwarned.h"
#include "scheduling/gui/frmplan.h"
#include "scheduling/gui/frmautoplan.h"
#include "scheduling/gui/frmplancourt.h"
#include "scheduling/gui/frmplanmultiround.h"
#include "scheduling/gui/frmplanround.h"
#include "scheduling/gui/frmplayerresttime.h"
#include "scheduling/gui/frmschedulevalidation.h"
#include "storage/dm.h"

TScheduleListServices TProgramDialogs::ScheduleListServices() {
  TScheduleListServices services;
  IMainView& view = FSession->View();
  services.ShowMatchInDraw = [&view](TMatch* match) { view.ShowMatchInDraw(match); };
  services.ShowMatch = [&view](TMatch* match) { view.ShowMatch(match); };
  services.Runner = &ReportRunner();
  services.Settings = &FSession->DM().Settings();
  services.UseOrderOfPlay = FSession->UseOrderOfPlay;
  return services;
}

bool TProgramDialogs::ShowPlanning(TMatch* match) {
  TfrmPlan dialog(FSession->Tournament(), FSession->DM().Settings(), FSession->Configuration(), *FUI,
                  *Program().Clock, FOwner);
  dialog.RunDialog = RunDialog;
  dialog.SetMatch(match);
  return Run(dialog) == QDialog::Accepted;
}

void TProgramDialogs::ShowNextMatchWarned(TMatch* match) {
  TfrmNextMatchWarned dialog(FOwner);
  dialog.SetMatch(match);
  Run(dialog);
}

void TProgramDialogs::ShowScheduleValidation() {
  TfrmScheduleValidation dialog(FSession->Tournament(), *FUI, ScheduleListServices(), FOwner);
  Run(dialog);
}

void TProgramDialogs::ShowConflicts() {
  TfrmConflicts dialog(FSession->Tournament(), *FUI, ScheduleListServices(), FOwner);
  Run(dialog);
}

void TProgramDialogs::ShowPlayerRestTime() {
  TfrmPlayerRestTime dialog(FSession->Tournament(), *FUI, ScheduleListServices(), FOwner);
  Run(dialog);
}

void TProgramDialogs::ShowConflictSingleDouble() {
  TfrmConflictSingleDouble dialog(FSession->Tournament(), *FUI, ScheduleListServices(), FOwner);
  Run(dialog);
}

void TProgramDialogs::ShowCourtPlanning() {
  TfrmPlanCourt dialog(FSession->Tournament(), FSession->DM().Settings(), *FUI,
                       FDrawViews ? FDrawViews->FlagImages : nullptr, FOwner);
  Run(dialog);
}

void TProgramDialogs::ShowPlanMultiRound() {
  TfrmPlanMultiRound dialog(FSession->Tournament(), FSession->DM().Settings(), *FUI, *Program().Random,
                            FSession->UseOrderOfPlay, FOwner);
  Run(dialog);
  // The rows' matches may have new times or cells.
  FSession->View().Refresh(TViewRefresh::ShowDraws);
  FSession->View().Refresh(TViewRefresh::ShowOrdersOfPlay);
}

void TProgramDialogs::ShowAutoPlan() {
  TfrmAutoPlan dialog(FSession->Tournament(), FSession->DM().Settings(), *FUI, FOwner);
  dialog.ShowHelp = [](int32_t context) { HTMLHelp().ShowContext(context); };
  Run(dialog);
}

void TProgramDialogs::ShowPlanRound(TMatch* match, TMatchList& matches, int32_t planType) {
  TfrmPlanRound dialog(FSession->Tournament(), FSession->DM().Settings(), *FUI, FOwner);
  dialog.RunDialog = RunDialog;
  dialog.Prepare(match, matches, planType);
  Run(dialog);
}
