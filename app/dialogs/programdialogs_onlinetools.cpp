// The league results import and the update check.
#include "app/dialogs/programdialogs.h"

#include "app/session/mainsession.h"
#include "foundation/configuration.h"
#include "foundation/userinterface.h"
#include "foundation/utilities.h"
#include "model/kernel/tournament.h"
#include "online/autoupdate.h"
#include "online/gui/onlinetooldialogs.h"
#include "online/onlinecompetitieimport.h"

void TProgramDialogs::ShowImportOnlineCompetitie() {
  TImportOnlineCompetitieForm form({&FSession->Tournament(), FUI, {}});
  TfrmImportOnlineCompetitie dialog(form, *FUI, FOwner);
  Run(dialog);
}

void TProgramDialogs::ShowAutoUpdate() {
  const TConfiguration& configuration = FSession->Configuration();
  const TTournament& tournament = FSession->Tournament();
  TAutoUpdateForm form;
  form.FVersionHi = 2025;
  form.FVersionLo = 3;
  form.FLanguage = GetLanguageID();
  form.FSport = uint32_t(tournament.Sport());
  form.FProduct = 1;
  form.FUseProxy = configuration.UseProxy;
  bool isNumber = false;
  const int32_t port = configuration.ProxyPort.toInt(&isNumber);
  form.FProxyPort = isNumber ? port : 8080;
  form.FProxyServer = configuration.ProxyAddress;
  form.FOrganization = uint32_t(tournament.Organization());
  TFormAutoUpdate dialog(form, FOwner);
  Run(dialog);
  // Nothing is installed from here: the program stays open and the message names the folder.
  const QString message = form.StatusMessage();
  if (message.isEmpty())
    return;
  const bool failed = form.UpdateStatus == TAutoUpdateForm::usDownloadFailed;
  FUI->ShowMessage(failed ? TMessageKind::Error : TMessageKind::Information, message);
}
