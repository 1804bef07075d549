// The federation's import wizard and master-list validation of the program's dialog factory.
#include "app/dialogs/programdialogs.h"

#include "app/session/mainsession.h"
#include "federation/backupupload.h"
#include "federation/entriesimport.h"
#include "federation/gui/frmimportjuniorvalidate.h"
#include "federation/gui/frmimportqorexcel.h"
#include "federation/importjuniorvalidateform.h"
#include "federation/masterlistlookup.h"
#include "federation/gui/frmplayervalidation.h"
#include "federation/gui/frmtournamentwizard.h"
#include "federation/masterlistdownload.h"
#include "federation/tournamentsetupimport.h"
#include "federation/tournamentwizardform.h"
#include "app/session/mainview.h"
#include "model/vocabulary/organization.h"
#include "federation/gui/frmplayervalidation2.h"
#include "federation/playervalidationform.h"
#include "federation/gui/frmqorjuniorvalidation.h"
#include "federation/qorjuniorvalidationform.h"
#include "federation/gui/frmplayervalidationdb.h"
#include "federation/playervalidation2form.h"
#include "federation/gui/frmonlineresultsqor.h"
#include "federation/gui/frmqorresults.h"
#include "federation/onlineresultsqorform.h"
#include "model/information/tournamentinformation.h"
#include "federation/qorresultsform.h"
#include "federation/importqorexcelform.h"
#include "federation/korvelhttprio.h"
#include "federation/playervalidationdbform.h"
#include "federation/tournamentimport.h"
#include "online/onlineentrymerge.h"
#include "online/syncsettings.h"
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
// A proxy of the federation's service at the configured host, over the program's transport.
std::unique_ptr<TournamentManagementServiceContract> NewFederationService() {
  return GetTournamentManagementServiceContract(QString(), std::make_unique<TKorvelHTTPRIO>());
}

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

// What the set-up import reads and writes of the open tournament's settings.
class TFileSetupSettings final : public ISetupSettings {
 public:
  explicit TFileSetupSettings(TDM& dm) : FSettings(dm) {}
  void SetInteger(const QString& name, int32_t value) override { FSettings.SetSettingInteger(name, value); }
  void SetString(const QString& name, const QString& value) override { FSettings.SetSettingString(name, value); }
  void SetBool(const QString& name, bool value) override { FSettings.SetSettingBool(name, value); }
  void SetDate(const QString& name, TDateTime value) override { FSettings.SetSettingFloat(name, value); }
  TDateTime GetDate(const QString& name) override { return FSettings.GetSettingFloat(name, 0); }
  QString GetString(const QString& name) override { return FSettings.GetSettingString(name, QString()); }
  void SetMemo(const QString& name, const QStringList& lines) override { FSettings.SetSettingMemo(name, lines); }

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
  services.Service = NewFederationService;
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
  services.Service = NewFederationService;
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
  services.Service = NewFederationService;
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

void TProgramDialogs::ShowPlayerValidation(const std::vector<TPlayer*>& players) {
  TDM& dm = FSession->DM();
  TPlayerValidation2Form form(FSession->Tournament(), *FUI, DefaultValidationServices());
  form.SetPlayerList(players);
  form.UniCode = TSettings(dm).GetSettingString(QStringLiteral("UniCode"), QString());
  form.TournamentNumber = TSettings(dm).GetSettingString(QStringLiteral("TournamentNr"), QString());
  const TIniFile ini(Program().ProgramFolder + QStringLiteral("jx.ini"));
  form.SaveValidation = ini.ReadBool(QStringLiteral("KORVEL"), QStringLiteral("SaveValidation"), false);
  TfrmPlayerValidation2 dialog(form, *FUI, ReportRunner(), FOwner);
  Run(dialog);
}

void TProgramDialogs::ShowQORJuniorValidation() {
  TQORJuniorValidationServices services;
  services.Service = NewFederationService;
  TTournament& tournament = FSession->Tournament();
  TPlayerDatabase& masterList = *FPlayerDatabase;
  services.ImportRankings = [&tournament, &masterList](TPlayer* player) {
    if (masterList.IsOpen())
      TMasterListLookup(masterList, tournament).ImportPlayerRankingsFromMasterList(player);
  };
  TQORJuniorValidationForm form(tournament, *FUI, std::move(services));
  TfrmQORJuniorValidation dialog(form, *FUI, FOwner);
  Run(dialog);
}

void TProgramDialogs::ShowPlayerValidationInteractive() {
  TPlayerValidationForm form(FSession->Tournament(), *FUI, DefaultValidationServices());
  form.UniCode = TSettings(FSession->DM()).GetSettingString(QStringLiteral("UniCode"), QString());
  TfrmPlayerValidation dialog(form, *FUI, FOwner);
  Run(dialog);
}

void TProgramDialogs::ShowTournamentWizard(const QString& tournamentCode, const QString& userName) {
  TDM& dm = FSession->DM();
  TTournament& tournament = FSession->Tournament();
  TFileSetupSettings settings(dm);
  TTournamentWizardServices services;
  services.Sync = DefaultValidationServices();
  services.ShowProgress = [this](TFormProgress& progress) { FUI->ShowTaskWindow(progress); };
  services.CloseProgress = [this](TFormProgress& progress) { FUI->CloseTaskWindow(progress); };
  services.DownloadEntries = [&dm, &tournament](TFormProgress& progress) {
    TFileSyncSettings sync(dm.Settings());
    return DownloadOnlineEntries(tournament, sync, progress);
  };
  TPlayerDatabase& masterList = *FPlayerDatabase;
  services.DownloadMasterList = [this, &masterList, &tournament, &dm] {
    if (!masterList.IsOpen())
      return false;
    // The regional association's list replaces the one held.
    TMasterListDownload download(masterList, tournament, *FUI);
    download.SiteCode = TSettings(dm).GetSettingString(QStringLiteral("SiteCode"), QString());
    download.UseRankingCategories = OrganizationProfile().UseRankingCategories;
    download.Organization = tournament.Organization();
    download.ReplaceList = true;
    return download.DownloadMasterList() == 0;
  };
  services.InitRankingCategories = [&masterList, &tournament, this] {
    if (OrganizationProfile().UseRankingCategories && masterList.IsOpen())
      TMasterListDownload(masterList, tournament, *FUI).InitMasterListRankingCategories();
  };
  services.ReadMemo = [&dm](const QString& name) { return TSettings(dm).GetSettingMemo(name); };
  TTournamentWizardForm form(tournament, *FUI, settings, std::move(services));
  form.UseCourtSurfaces = OrganizationProfile().UseCourtSurfaces;
  form.DefaultDayAvailability = OrganizationProfile().DayAvailabilityDefault;
  const bool chooseFromList = OrganizationProfile().WizardWithoutTournamentKey;
  bool done = false;
  if (!tournamentCode.isEmpty()) {
    // The start-up download: the password never comes from the command line. A stored one
    // downloads without the window; without one the window asks once.
    const std::optional<QString> password = DefaultSecretStore().Get(QStringLiteral("Platform/") + userName);
    if (password) {
      form.UserName = userName;
      form.Password = *password;
      TFederationUpdateBracket bracket(tournament);
      done = form.DownloadTournament(tournamentCode, true);
    } else {
      TfrmTournamentWizard dialog(form, *FUI, false, FOwner);
      dialog.edtUserName->setText(userName);
      dialog.edtTournamentKey->setText(tournamentCode);
      dialog.edtPassword->setFocus();
      done = Run(dialog) == QDialog::Accepted;
    }
  } else {
    TfrmTournamentWizard dialog(form, *FUI, chooseFromList, FOwner);
    done = Run(dialog) == QDialog::Accepted;
  }
  if (done)
    for (const TViewRefresh refresh : {TViewRefresh::ShowEvents, TViewRefresh::ShowCourts, TViewRefresh::LoadPlayers})
      FSession->View().Refresh(refresh);
}
