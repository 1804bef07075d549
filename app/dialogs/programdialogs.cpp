#include "app/dialogs/programdialogs.h"

#include "app/main/frmabout.h"
#include "app/options/frmoptions.h"
#include "foundation/configuration.h"
#include "foundation/programcontext.h"
#include "model/matches/match.h"
#include "results/frmmatchproperties.h"

bool TProgramDialogs::Has(TDialog dialog) const {
  return dialog == TDialog::About ||
         ((dialog == TDialog::MatchProperties || dialog == TDialog::Options) && FUI);
}

void TProgramDialogs::ShowAbout() {
  TfrmAbout about(FOwner);
  about.exec();
}

bool TProgramDialogs::ShowOptions(int32_t page) {
  TfrmOptions dialog(Configuration(), *FUI,
                     TfrmOptions::DesktopServices(OrganizationWebsite ? OrganizationWebsite() : QString()),
                     FOwner);
  dialog.Form().PageIndex = page;
  return dialog.exec() == QDialog::Accepted;
}

bool TProgramDialogs::ShowMatchProperties(TMatch* match, bool autoCompleteScore) {
  // The links, payment, code-violation and message dialogs are not built yet: their buttons
  // stay disabled.
  TfrmMatchProperties dialog(*match->Tournament(), *FUI, *Program().Clock, {}, autoCompleteScore, FOwner);
  dialog.SetMatch(match);
  return dialog.exec() == QDialog::Accepted;
}
