#pragma once

#include "federation/rankingsimport.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <memory>

class IUserInterface;
class TFormProgress;
class TPlayerDatabase;
class TTournament;
class TournamentManagementServiceContract;
struct TournamentPackageDataContract;

// What the federation data import needs beyond the master list: the service, and the imports
// of the tournament and of its entries into the model. The wizard's window fills it with the
// real ones, tests with fakes.
struct TFederationImportServices {
  std::function<std::unique_ptr<TournamentManagementServiceContract>()> Service;
  // The tournament, its events and settings; false when the package could not be taken.
  std::function<bool(const TournamentPackageDataContract& package, TKeyType keyType)> ImportTournament;
  std::function<bool(const QString& tournamentText, TKeyType keyType)> ImportTournamentFromFile;
  std::function<void(const TournamentPackageDataContract& package)> ImportEntries;
  std::function<void(const QString& tournamentText)> ImportEntriesFromFile;
  // The juniors service's login of this installation (user name from the configuration, the
  // password from the keyring); false when none is configured. None is built in.
  std::function<bool(QString& userName, QString& password)> JuniorsLogin;
  // The per-tournament ranking dates the rankings step reads and writes.
  std::function<TDateTime(const QString& name)> ReadDate;
  std::function<void(const QString& name, TDateTime value)> WriteDate;
};

// The federation data import wizard without its window: the pages' input and checks, the
// edition's keys, the progress tasks of each run, and the runs themselves (download of a
// tournament key, re-download of officials and master list, import from the e-mailed files).
// Service calls run off the main thread while the progress window keeps running; every write
// to the model and to the master list happens on the main thread.
class TImportQORExcelForm {
 public:
  enum TPage { pgSource = 0, pgDownload = 4, pgFiles = 5, pgReDownload = 6 };
  enum class TNext { Stay, Close };

  TImportQORExcelForm(TTournament& tournament, TPlayerDatabase& masterList, IUserInterface& ui,
                      TFederationImportServices services);
  ~TImportQORExcelForm();

  // ---- the edition --------------------------------------------------------------------------
  static bool OneKeyEdition();
  static QString KeyLabel();  // the label of the (men's) key field
  static QString KeyPrefix(bool women = false);
  static TKeyType DownloadKeyType(bool women = false);
  static TKeyType FileKeyType(bool women = false);
  static bool EditionImportsZRP();

  // ---- the pages ------------------------------------------------------------------------------
  TPage Page = pgSource;
  bool Download = true;  // page 0: download (else the files)
  QString UserName, Password, KeyMen, KeyWomen;
  QString FileMen, FileWomen;
  QString ReDownloadUserName, ReDownloadPassword;
  bool DownloadMasterListChecked = true, DownloadRankingsChecked = true, DownloadOfficialsChecked = true;
  bool ImportMasterListChecked = true, ImportRankingsChecked = true, ImportOfficialsChecked = true,
       ImportEntriesChecked = true;
  bool ReDownloadOfficials = false, ReDownloadMasterList = false;
  bool ImportZRP = EditionImportsZRP();
  // The field the window should focus after Next stayed ("UserName", "Password", "Key").
  QString FocusField;

  void InitReDownload() { Page = pgReDownload; }
  // Ctrl+Alt+Shift+P: the download page's login from the installation's juniors login; false
  // (nothing changed) without one.
  bool FillJuniorsLogin();
  void Back();
  // Next on the current page; Close when the wizard is done.
  TNext Next();

  // ---- the runs -------------------------------------------------------------------------------
  bool DownLoadFiles(const QString& key, TKeyType keyType);
  bool DownloadOfficialsAndMasterList(const QString& key, TKeyType keyType);
  bool ImportFromFiles(const QString& fileName, TKeyType keyType);

  // The tasks of a run, in order (what the progress window lists).
  static QStringList DownloadTasks(TKeyType keyType, bool importZRP);
  static QStringList RankingTasks(TKeyType keyType);
  // The progress window of the run in hand (none between runs); tests press Cancel here.
  TFormProgress* Progress() const { return FProgress.get(); }
  std::function<void(TFormProgress&)> OnRunStarted;
  // The run's tasks as they ended, before its progress window goes.
  std::function<void(const TFormProgress&)> OnRunEnded;

 private:
  TNext NextDownload();
  TNext NextFiles();
  TNext NextReDownload();
  bool CheckPrefix(const QString& key, bool women);
  bool RunDownload(const QString& key, TKeyType keyType);
  void StartRun(const QString& key, const QStringList& tasks);
  void EndRun();
  // A service call off the main thread; false (the fault told) when it failed.
  bool Call(const std::function<void()>& call);
  bool DownloadOfficials(TournamentManagementServiceContract& service);
  bool DownloadMasterList(TournamentManagementServiceContract& service, TKeyType keyType, const QString& key);
  bool DownloadRankings(TournamentManagementServiceContract& service, TKeyType keyType, const QString& key);
  void ClearPlayersOf(TKeyType keyType, bool file);
  void MarkDone(int count = 1);

  TTournament& FTournament;
  TPlayerDatabase& FMasterList;
  IUserInterface& FUI;
  TFederationImportServices FServices;
  std::unique_ptr<TFormProgress> FProgress;
  QString FCredentialsUser, FCredentialsPassword;
};
