// The federation's import wizard and master-list validation of the program's dialog factory.
#include "app/dialogs/programdialogs.h"

#include "app/session/mainsession.h"
#include "federation/backupupload.h"
#include "federation/entriesimport.h"
#include "federation/gui/frmimportjuniorvalidate.h"
#include "federation/gui/frmimportqorexcel.h"
#include "federation/importjuniorvalidateform.h"
#include "federation/masterlistlookup.h"
#include "federation/gui/frmplayervalidationdb.h"
#include "federation/gui/frmonlineresultsqor.h"
#include "federation/gui/frmqorresults.h"
#include "federation/onlineresultsqorform.h"
#include "model/information/tournamentinformation.h"
#include "federation/qorresultsform.h"
#include "federation/importqorexcelform.h"
#include "federation/korvelhttprio.h"
#include "federation/playervalidationdbform.h"
#include "federation/tournamentimport.h"
#include "federation/tournamentmanagementservicecontract.h"
#include "draws/qordrawnames.h"
#include "model/kernel/tournament.h"
#include "storage/playerdatabase.h"
#include "storage/settings.h"
#include "foundation/inifile.h"
#include "foundation/programcontext.h"
#include "foundation/secretstore.h"
#include "foundation/userinterface.h"

#include <functional>

namespace {
// The open tournament's settings as the federation imports write them.
class TFileFederationSettings final : public IFederationSettings {
 public:
  explicit TFileFederationSettings(TDM& dm) : FSettings(dm) {}
  void SetInteger(const QString& name, int32_t value) override { FSettings.SetSettingInteger(name, value); }
  void SetString(const QString& name, const QString& value) override { FSettings.SetSettingString(name, value); }
  void SetBool(const QString& name, bool value) override { FSettings.SetSettingBool(name, value); }
  void SetDate(const QString& name, TDateTime value) override { FSettings.SetSettingFloat(name, value); }

 private:
  TSettings FSettings;
};

// The tournament's update bracket for one import, closed however the import ends.
class TFederationUpdateBracket {
 public:
  explicit TFederationUpdateBracket(TTournament& tournament) : FTournament(tournament) { FTournament.BeginUpdate(); }
  ~TFederationUpdateBracket() { FTournament.EndUpdate(); }
  TFederationUpdateBracket(const TFederationUpdateBracket&) = delete;
  TFederationUpdateBracket& operator=(const TFederationUpdateBracket&) = delete;

 private:
  TTournament& FTournament;
};
}  // namespace

void TProgramDialogs::ShowFederationImport(bool reDownload) {
  TDM& dm = FSession->DM();
  TFederationImportServices services;
  services.Service = [] {
    return GetTournamentManagementServiceContract(QString(), std::make_unique<TKorvelHTTPRIO>());
  };
  services.ReadDate = [&dm](const QString& name) { return TSettings(dm).GetSettingFloat(name, 0); };
  services.WriteDate = [&dm](const QString& name, TDateTime value) { TSettings(dm).SetSettingFloat(name, value); };
  TTournament& tournament = FSession->Tournament();
  TPlayerDatabase& masterList = *FPlayerDatabase;
  // Each import writes inside the tournament's update bracket.
  const auto importTournament = [&dm, &tournament](const std::function<bool(TTournamentImport&)>& run) {
    TFileFederationSettings settings(dm);
    TFederationUpdateBracket bracket(tournament);
    TTournamentImport import(tournament, settings);
    import.AssignDrawNames = [&dm](TEvent* event) { AssignQorDrawNames(dm, event); };
    return run(import);
  };
  const auto importEntries = [this, &dm, &tournament, &masterList](const std::function<void(TEntriesImport&)>& run) {
    TFileFederationSettings settings(dm);
    TFederationUpdateBracket bracket(tournament);
    TTournamentImport events(tournament, settings);
    TMasterListLookup lookup(masterList, tournament);
    lookup.JuniorSearch = [this](TPlayer& player) { return ChooseJuniorPlayer(player); };
    TEntriesImport import(tournament, events, &lookup);
    import.TournamentType = TSettings(dm).GetSettingInteger(QStringLiteral("TournamentType"), 0);
    import.ShowError = [this](const QString& message) { FUI->ShowMessage(TMessageKind::Error, message); };
    run(import);
  };
  services.ImportTournament = [importTournament](const TournamentPackageDataContract& package, TKeyType keyType) {
    return importTournament([&](TTournamentImport& import) {
      import.ImportTournament(package, keyType);
      return true;
    });
  };
  services.ImportTournamentFromFile = [importTournament](const QString& text, TKeyType keyType) {
    return importTournament([&](TTournamentImport& import) { return import.ImportTournamentFromFile(text, keyType); });
  };
  services.ImportEntries = [importEntries](const TournamentPackageDataContract& package) {
    importEntries([&](TEntriesImport& import) { import.ImportEntries(package); });
  };
  services.ImportEntriesFromFile = [importEntries](const QString& text) {
    importEntries([&](TEntriesImport& import) { import.ImportEntriesFromFile(text); });
  };
  services.JuniorsLogin = [](QString& userName, QString& password) {
    const TIniFile qor(Program().ProgramFolder + QStringLiteral("qor.ini"));
    userName = qor.ReadString(QStringLiteral("QOR"), QStringLiteral("JuniorsUserName"), QString()).trimmed();
    if (userName.isEmpty())
      return false;
    password = DefaultSecretStore().Get(QStringLiteral("QOR/Juniors/") + userName).value_or(QString());
    return true;
  };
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

void TProgramDialogs::ShowQORResults() {
  TDM& dm = FSession->DM();
  TQORResultsServices services;
  services.Service = [] {
    return GetTournamentManagementServiceContract(QString(), std::make_unique<TKorvelHTTPRIO>());
  };
  services.ReadInteger = [&dm](const QString& name, int32_t fallback) {
    return TSettings(dm).GetSettingInteger(name, fallback);
  };
  services.WriteInteger = [&dm](const QString& name, int32_t value) { TSettings(dm).SetSettingInteger(name, value); };
  services.ReadString = [&dm](const QString& name) { return TSettings(dm).GetSettingString(name, QString()); };
  services.WriteDate = [&dm](const QString& name, TDateTime value) { TSettings(dm).SetSettingFloat(name, value); };
  // The check for match changes keeps its download for showing them.
  auto changes = std::make_shared<std::unique_ptr<TOnlineResultsQORForm>>();
  services.DownloadMatchUpdates = [this, changes](const QString& userName, const QString& password) {
    const TTournament& tournament = FSession->Tournament();
    *changes = std::make_unique<TOnlineResultsQORForm>(FSession->Tournament(), *FUI, OnlineResultsServices());
    TOnlineResultsQORForm& form = **changes;
    form.UserName = userName;
    form.Password = password;
    if (tournament.MensInformation)
      form.MensTournamentKey = tournament.MensInformation->TournamentID;
    if (tournament.WomensInformation)
      form.WomensTournamentKey = tournament.WomensInformation->TournamentID;
    form.DownloadResults();
    return form.NumUpdates;
  };
  services.ShowMatchUpdates = [this, changes] {
    if (!*changes)
      return;
    TfrmOnlineResultsQOR dialog(**changes, FOwner);
    Run(dialog);
  };
  // The backup account is read here, on the main thread; the upload itself runs off it.
  SetBackupServices(services, dm,
                    BackupUploadTarget(Program().ProgramFolder + QStringLiteral("jx.ini"), Edition(), dm.Secrets()));
  TQORResultsForm form(FSession->Tournament(), *FUI, std::move(services));
  TfrmQORResults dialog(form, *FUI, FOwner);
  Run(dialog);
}

TOnlineResultsServices TProgramDialogs::OnlineResultsServices() {
  TDM& dm = FSession->DM();
  TOnlineResultsServices services;
  services.Service = [] {
    return GetTournamentManagementServiceContract(QString(), std::make_unique<TKorvelHTTPRIO>());
  };
  services.ReadDate = [&dm](const QString& name) { return TSettings(dm).GetSettingFloat(name, 0); };
  services.WriteDate = [&dm](const QString& name, TDateTime value) { TSettings(dm).SetSettingFloat(name, value); };
  return services;
}

void TProgramDialogs::ShowOnlineResultsQOR() {
  TOnlineResultsQORForm form(FSession->Tournament(), *FUI, OnlineResultsServices());
  TfrmOnlineResultsQOR dialog(form, FOwner);
  Run(dialog);
}

QString TProgramDialogs::ChooseJuniorPlayer(TPlayer& player) {
  return ChooseJuniorMemberID(FSession->Tournament(), *FPlayerDatabase, player, [this](TImportJuniorValidateForm& form) {
    TfrmImportJuniorValidate dialog(form, FOwner);
    return Run(dialog) == QDialog::Accepted;
  });
}
