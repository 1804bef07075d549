#pragma once

#include "foundation/datetime.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class IUserInterface;
class TPlayer;
class TTournament;
class TTournamentDay;
class TournamentManagementServiceContract;
struct TournamentCodeOfConductDataContract;
struct TournamentCodeOfConductPaymentDataContract;

// "No valid tournamentkey has been found for your mens tournament ...": `which` is "mens",
// "womens", or empty for the one tournament of the other editions.
QString MissingTournamentKeyMessage(const QString& which);

// What the results submission needs beyond the tournament: the service, the per-tournament
// settings it reads and writes, the online results download that checks for match changes and
// the backup upload that ends a successful run. The window fills it with the real ones, tests
// with fakes.
struct TQORResultsServices {
  std::function<std::unique_ptr<TournamentManagementServiceContract>()> Service;
  std::function<int32_t(const QString& name, int32_t fallback)> ReadInteger;
  std::function<void(const QString& name, int32_t value)> WriteInteger;
  std::function<QString(const QString& name)> ReadString;
  std::function<void(const QString& name, TDateTime value)> WriteDate;
  // Downloads the federation's match changes and returns how many there are; then shows them
  // for taking in. None: no check is possible, none are found.
  std::function<int32_t(const QString& userName, const QString& password)> DownloadMatchUpdates;
  std::function<void()> ShowMatchUpdates;
  // The backup of the tournament file after the submission: WriteBackup packs the open
  // tournament file into the given file (on the main thread, it reads the database); PutBackup
  // sends that file to the federation under the remote name (off the main thread). Both raise
  // on failure. BackupHost is named in the failure message.
  std::function<void(const QString& fileName)> WriteBackup;
  std::function<void(const QString& localFile, const QString& remoteName)> PutBackup;
  QString BackupHost;
};

// The results submission to the federation without its window: the publish-day choice and its
// warning, the task list, and the run that sends results, order of play, officials, code of
// conduct and fines. Service calls run off the main thread; the task list follows them.
class TQORResultsForm {
 public:
  enum class TTaskState { None, Executing, Done, Failed };
  struct TTask {
    QString Text;
    TTaskState State = TTaskState::None;
  };
  enum class TNext { Stay, Submitted, Close };

  TQORResultsForm(TTournament& tournament, IUserInterface& ui, TQORResultsServices services);
  ~TQORResultsForm();

  // ---- page 0 -------------------------------------------------------------------------------
  int32_t Page = 0;
  QString UserName, Password;
  QStringList Days;  // "None", "All", then "Until and incl. <date>" per tournament day
  int32_t DayIndex = 0;
  bool GetUpdateVisible = false;
  bool WarningVisible = false;
  QString Warning;
  bool UploadNextDay = false;
  bool UploadWithoutNextDay = false;
  bool UploadCoc = false;
  bool UploadOfficials = false;
  const bool UploadConsolation;

  QString Title() const;
  QString Subtitle() const;
  QString NextCaption() const;
  bool BackEnabled() const { return Page == 0; }

  void LoadPublishSettings();
  void CheckPublishDay();
  void StorePublishDay();
  TNext Next();
  void Back();
  bool CheckMatchUpdates(bool showMessage);

  // ---- the hidden published-date group (Ctrl+Alt+Shift+I or F5) -------------------------------
  TDateTime PublishedUntil() const;
  void SetPublishedDate(TDateTime date);
  void ClearPublishedDate();
  void ResetWarnings();

  // ---- the run ------------------------------------------------------------------------------
  std::vector<TTask> Tasks;
  int32_t CurrentTask = -1;
  std::function<void()> OnTasksChanged;
  bool RunSubmission();
  bool SubmitResults();
  // Stores a packed copy of the tournament file on the federation's server; its own task line.
  bool UploadBackup();

  void BuildCodeOfConduct(TournamentCodeOfConductDataContract& contract, const std::vector<TPlayer*>& players) const;
  void BuildCodeOfConductPayment(TournamentCodeOfConductPaymentDataContract& contract,
                                 const std::vector<TPlayer*>& players) const;

 private:
  const TTournamentDay* ChosenDay() const;
  const TTournamentDay* DayOfPublishIndex(int32_t index) const;
  TDateTime CutOffDate() const;
  void AddTask(const QString& text);
  void StartTask();
  void TaskDone();
  void TaskFailed();
  // A service call off the main thread; false (the fault told, the task failed) when it
  // raised one of the service's faults. Other exceptions pass on.
  bool Call(const std::function<void()>& call);
  bool UploadConductGroup(TournamentManagementServiceContract& service, const std::vector<TPlayer*>& players,
                          const QString& publicId, bool& anyRan);

  TTournament& FTournament;
  IUserInterface& FUI;
  TQORResultsServices FServices;
};
