#include "app/dialogs/programsetupdialogs.h"

#include "foundation/clock.h"
#include "foundation/programcontext.h"
#include "setup/frmdrawformatproperties.h"
#include "setup/frmentryformitemproperties.h"
#include "setup/frmgroupsizes.h"
#include "setup/frmleagueproperties.h"
#include "setup/frmpickevent.h"
#include "setup/frmpickevent2.h"
#include "setup/frmpickeventjudo.h"
#include "setup/frmeventprizemoneyproperties.h"
#include "setup/frmeventproperties.h"
#include "setup/frmselectevent.h"
#include "setup/frmstageproperties.h"
#include "foundation/xlsworkbook.h"
#include "model/kernel/tournament.h"
#include "storage/dm.h"

namespace {
// The events workbook for the organizations whose rows come from it; none for the others.
std::unique_ptr<TXLSWorkbook> EventsWorkbookFor(const TTournament& tournament) {
  const int32_t organization = tournament.Organization();
  return organization == 91 || organization == 93 ? LoadEventsWorkbook() : nullptr;
}
}  // namespace

bool TProgramSetupDialogs::EditEvent(TEvent* event, const std::vector<TEvent*>& siblings) {
  TfrmEventProperties dialog({FTournament, FDM.Settings(), FUI, *this, Program().Clock->Today()}, FOwner);
  dialog.SetWalk(siblings);
  dialog.SetEvent(event);
  return Run(dialog) == QDialog::Accepted;
}

bool TProgramSetupDialogs::EditStage(TStage* stage) {
  TfrmStageProperties dialog(FTournament, FUI, FOwner);
  dialog.SetStage(stage);
  return Run(dialog) == QDialog::Accepted;
}

bool TProgramSetupDialogs::EditEventPrizeMoney(TEventPrizeMoney* row) {
  TfrmEventPrizeMoneyProperties dialog(FUI, FOwner);
  dialog.SetEventPrizeMoney(row);
  return Run(dialog) == QDialog::Accepted;
}

TEvent* TProgramSetupDialogs::SelectEvent(TEvent* sourceEvent) {
  TfrmSelectEvent dialog(FTournament, nullptr, FOwner);
  dialog.SetSourceEvent(sourceEvent);
  return Run(dialog) == QDialog::Accepted ? dialog.Event() : nullptr;
}

bool TProgramSetupDialogs::EditEntryFormItem(TEntryFormItem* item) {
  TfrmEntryFormItemProperties dialog(FUI, FOwner);
  dialog.SetEntryFormItem(item);
  return Run(dialog) == QDialog::Accepted;
}

bool TProgramSetupDialogs::EditDrawFormat(TDrawFormat* format) {
  TfrmDrawFormatProperties dialog(FTournament, FUI, *this, FOwner);
  dialog.SetDrawFormat(format);
  return Run(dialog) == QDialog::Accepted;
}

bool TProgramSetupDialogs::EditDrawFormatItem(TDrawFormatItem* item) {
  TfrmDrawFormatItemProperties dialog(FTournament, FUI, *this, FOwner);
  dialog.SetDrawFormatItem(item);
  return Run(dialog) == QDialog::Accepted;
}

void TProgramSetupDialogs::GroupSizes(int32_t& maxGroupSize, int32_t& groupMethod) {
  TfrmGroupSizes dialog(FUI, FOwner);
  dialog.Form().GroupSize = maxGroupSize;
  dialog.Form().GroupMethod = groupMethod;
  Run(dialog);
  maxGroupSize = dialog.Form().MaxGroupSize.Value();
  groupMethod = dialog.Form().SelectedMethod();
}

bool TProgramSetupDialogs::EditLeague(TLeague* league) {
  TfrmLeagueProperties dialog(FTournament, FUI, *this, nullptr, FOwner);
  dialog.SetLeague(league);
  return Run(dialog) == QDialog::Accepted;
}

bool TProgramSetupDialogs::EditJudoEvent(TEvent* event, const std::vector<TEvent*>& rows) {
  TfrmJudoEventProperties dialog(FTournament, FUI, FOwner);
  dialog.SetWalk(rows);
  dialog.SetEvent(event);
  return Run(dialog) == QDialog::Accepted;
}

std::optional<TPickedEvents> TProgramSetupDialogs::PickEvents() {
  const std::unique_ptr<TXLSWorkbook> workbook = EventsWorkbookFor(FTournament);
  TfrmPickEvent dialog(FTournament, workbook ? workbook->Sheet(0) : nullptr, FUI, nullptr, FOwner);
  if (Run(dialog) != QDialog::Accepted)
    return std::nullopt;
  return dialog.Form().Result();
}

bool TProgramSetupDialogs::PickJudoEvents() {
  const std::unique_ptr<TXLSWorkbook> workbook = EventsWorkbookFor(FTournament);
  TfrmPickEventJudo dialog(FTournament, workbook ? workbook->Sheet(0) : nullptr, FUI, nullptr, FOwner);
  return Run(dialog) == QDialog::Accepted;
}

void TProgramSetupDialogs::PickEventsByCategory() {
  const std::unique_ptr<TXLSWorkbook> workbook = EventsWorkbookFor(FTournament);
  TfrmPickEvent2 dialog(FTournament, workbook ? workbook->Sheet(0) : nullptr, FUI, nullptr, FOwner);
  Run(dialog);
}
