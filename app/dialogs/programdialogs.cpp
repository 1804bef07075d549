#include "app/dialogs/programdialogs.h"

#include "app/main/frmabout.h"
#include "foundation/programcontext.h"
#include "model/matches/match.h"
#include "results/frmmatchproperties.h"

bool TProgramDialogs::Has(TDialog dialog) const {
  return dialog == TDialog::About || (dialog == TDialog::MatchProperties && FUI);
}

void TProgramDialogs::ShowAbout() {
  TfrmAbout about(FOwner);
  about.exec();
}

bool TProgramDialogs::ShowMatchProperties(TMatch* match, bool autoCompleteScore) {
  // The links, payment, code-violation and message dialogs are not built yet: their buttons
  // stay disabled.
  TfrmMatchProperties dialog(*match->Tournament(), *FUI, *Program().Clock, {}, autoCompleteScore, FOwner);
  dialog.SetMatch(match);
  return (RunDialog ? RunDialog(dialog) : dialog.exec()) == QDialog::Accepted;
}
