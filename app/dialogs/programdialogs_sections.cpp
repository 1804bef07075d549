#include "app/dialogs/programdialogs.h"
#include "app/session/mainsession.h"
#include "people/frmchiplist.h"
#include "people/frmmergeplayer.h"
#include "people/frmrating.h"
#include "people/frmreplacepartner.h"
#include "people/frmsplitevent.h"
#include "storage/dm.h"
#include "storage/settings.h"

bool TProgramDialogs::ShowMergePlayer(TPlayer* player1, TPlayer* player2) {
  TfrmMergePlayer dialog(*FUI, FOwner);
  dialog.SetPlayers(player1, player2);
  return Run(dialog) == QDialog::Accepted;
}

bool TProgramDialogs::ShowReplacePartner(TEntry* entry) {
  TfrmReplacePartner dialog(*FUI, FOwner);
  dialog.SetEntry(entry);
  return Run(dialog) == QDialog::Accepted;
}

void TProgramDialogs::ShowSplitEvent(TEvent* event) {
  TfrmSplitEvent dialog(FSession->Tournament(), *FUI, FOwner);
  dialog.RunSection = [this](QDialog& section) { Run(section); };
  dialog.SetEvent(event);
  Run(dialog);
}

void TProgramDialogs::ShowRatingSections() {
  const int32_t minimum =
      FSession->DM().Settings().GetSettingInteger(QStringLiteral("MinEntriesPerSection"), 3);
  TfrmRating dialog(FSession->Tournament(), *FUI, minimum, FOwner);
  Run(dialog);
}

bool TProgramDialogs::ShowChipList(TStage* stage, TEntry* entry) {
  TfrmChipList dialog(FOwner);
  dialog.Form().Stage = stage;
  dialog.SetEntry(entry);
  return Run(dialog) == QDialog::Accepted;
}
