#include "app/dialogs/programdialogs.h"

#include "app/session/mainsession.h"
#include "app/session/mainview.h"
#include "model/matches/match.h"
#include "model/matches/matchlist.h"
#include "reports/engine/reportrunner.h"
#include "reports/forms/qrmatchsigns.h"
#include "scheduling/gui/frmconvertoop.h"
#include "scheduling/gui/frmdrawlocation.h"
#include "scheduling/gui/frmfilloop.h"
#include "scheduling/gui/frmmatchpriorities.h"
#include "scheduling/gui/frmoopitemproperties.h"
#include "scheduling/gui/frmoopproperties.h"
#include "storage/dm.h"

void TProgramDialogs::ShowDrawLocation() {
  TfrmDrawLocation dialog(FSession->Tournament(), *FUI, FOwner);
  Run(dialog);
}

void TProgramDialogs::ShowMatchPriorities() {
  TfrmMatchPriorities dialog(FSession->Tournament(), FOwner);
  IMainView& view = FSession->View();
  dialog.ShowMatchInDraw = [&view](TMatch* match) { view.ShowMatchInDraw(match); };
  dialog.ShowMatch = [&view](TMatch* match) { view.ShowMatch(match); };
  Run(dialog);
}

void TProgramDialogs::ShowConvertOrderOfPlay() {
  TfrmConvertOOP dialog(FSession->Tournament(), FSession->DM().Settings(), *FUI, FOwner);
  dialog.Form().OnRebuild = OrderOfPlayChanged;
  dialog.Form().OnConverted = OrderOfPlayChanged;
  Run(dialog);
}

void TProgramDialogs::ShowFillOOP(const std::vector<TMatch*>& matches, TOrderOfPlay* orderOfPlay) {
  TfrmFillOOP dialog(FSession->Tournament(), FSession->DM().Settings(), *FUI, FOwner);
  dialog.Form().Load();
  dialog.Form().OrderOfPlay = orderOfPlay;
  for (TMatch* match : matches)
    dialog.Form().MatchList.Add(match);
  Run(dialog);
}

bool TProgramDialogs::ShowOOPProperties(TOrderOfPlay* orderOfPlay, int32_t page) {
  TfrmOOPProperties dialog(FSession->Tournament(), FSession->DM().Settings(), *FUI, FOwner);
  dialog.SetPage(page);
  dialog.SetOOP(orderOfPlay);
  return Run(dialog) == QDialog::Accepted;
}

bool TProgramDialogs::ShowOOPItemProperties(TOrderOfPlayItem* item) {
  TfrmOOPItemProperties dialog(*FUI, FOwner);
  dialog.SetOOPItem(item);
  return Run(dialog) == QDialog::Accepted;
}

void TProgramDialogs::ShowOOPMatchSigns(const std::vector<TMatch*>& matches, bool showRound) {
  TMatchList list;
  for (TMatch* match : matches)
    list.Add(match);
  TqrMatchSigns report;
  report.Init(&list);
  report.ShowRound = showRound;
  ReportRunner().Run(report, TReportRun::Preview);
}
