// The federation's import wizard and master-list validation of the program's dialog factory.
#include "app/dialogs/programdialogs.h"

#include "app/session/mainsession.h"
#include "federation/gui/frmimportqorexcel.h"
#include "federation/gui/frmplayervalidationdb.h"
#include "federation/importqorexcelform.h"
#include "federation/korvelhttprio.h"
#include "federation/playervalidationdbform.h"
#include "federation/tournamentmanagementservicecontract.h"
#include "storage/playerdatabase.h"
#include "storage/settings.h"

void TProgramDialogs::ShowFederationImport(bool reDownload) {
  TDM& dm = FSession->DM();
  TFederationImportServices services;
  services.Service = [] {
    return GetTournamentManagementServiceContract(QString(), std::make_unique<TKorvelHTTPRIO>());
  };
  services.ReadDate = [&dm](const QString& name) { return TSettings(dm).GetSettingFloat(name, 0); };
  services.WriteDate = [&dm](const QString& name, TDateTime value) { TSettings(dm).SetSettingFloat(name, value); };
  TImportQORExcelForm form(FSession->Tournament(), *FPlayerDatabase, *FUI, std::move(services));
  if (reDownload)
    form.InitReDownload();
  TfrmImportQORExcel dialog(form, *FUI, FOwner);
  Run(dialog);
}

void TProgramDialogs::ShowPlayerValidationDB() {
  TPlayerValidationDBForm form(FSession->Tournament(), *FPlayerDatabase);
  TfrmPlayerValidationDB dialog(form, *FUI, FOwner);
  Run(dialog);
}
