// The league results import and the update check.
#include "app/dialogs/programdialogs.h"

#include "app/session/mainsession.h"
#include "online/gui/onlinetooldialogs.h"
#include "online/onlinecompetitieimport.h"

void TProgramDialogs::ShowImportOnlineCompetitie() {
  TImportOnlineCompetitieForm form({&FSession->Tournament(), FUI, {}});
  TfrmImportOnlineCompetitie dialog(form, *FUI, FOwner);
  Run(dialog);
}

void TProgramDialogs::ShowAutoUpdate() {}
