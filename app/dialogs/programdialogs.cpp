#include "app/dialogs/programdialogs.h"

#include "app/main/frmabout.h"

bool TProgramDialogs::Has(TDialog dialog) const {
  return dialog == TDialog::About;
}

void TProgramDialogs::ShowAbout() {
  TfrmAbout about(FOwner);
  about.exec();
}
