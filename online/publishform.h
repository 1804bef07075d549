#pragma once

#include "online/onlinedesk.h"

#include "foundation/currency.h"
#include "foundation/datetime.h"
#include "storage/usagelog.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

class IPublishSettings;
class ISyncTransport;
class IUserInterface;
class TEvent;
class TTournament;
class TTournamentDay;
class TXJXSync;


// The publish window's state and rules without widgets: what the organiser decides about the
// tournament's presence on the online platform, the checks and the writing of those settings,
// and the publication itself (publication.cpp). The dialog binds its controls to the fields.
class TPublishForm {
 public:
  struct TServices : TOnlineDesk {
    std::function<TDateTime()> Now;       // null: the clock
    // The direct-debit agreement; true on OK.
    std::function<bool()> ConfirmIncasso;
    // The archive of the open tournament file and its upload; false when it failed.
    std::function<bool()> UploadBackup;
    // Draw and order-of-play PDFs; the flag writes them to files instead of uploading.
    std::function<void(bool toFiles)> UploadDrawPdfs;
    std::function<void(bool toFiles)> UploadOrderOfPlayPdfs;
    // Stores the activity-log lines the tournament collected.
    std::function<void()> SaveActivityLog;
    // Reads the usage log of the tournament file.
    std::function<std::vector<TUsageLogRecord>()> UsageLog;
    // Saves an event whose online-entry mark changed.
    std::function<void(TEvent*)> SaveEvent;
    // The diagnostic copy of the request (behind the hidden switch); null: none.
    std::function<void(const QString& name, const QString& document)> SaveDiagnosticCopy;
  };

  enum TTab : int32_t {
    tabGeneral,
    tabOnlineEntry,
    tabOnlineResults,
    tabEvents,
    tabRegulations,
    tabAvailability,
    tabPayments,
    tabFactsheet,
    tabCount
  };
  // Focusable fields a refusal points at.
  enum class TField { None, StartTime, FinalTime, Currency, Account, Key };

  struct TDisplayOption {
    int32_t Number = 0;
    QString Text;
    bool Checked = false;
  };
  struct TCodeText {
    int32_t Code = 0;
    QString Text;
  };
  struct TEventMark {
    TEvent* Event = nullptr;
    bool Checked = false;
  };
  struct TTask {
    QString Text;
    QString Status;  // "", "Executing", "OK", "Failed"
  };

  explicit TPublishForm(TServices services);

  // ---- building, loading, saving
  void Build();  // lists and the visible parts, display options, then LoadSettings
  void LoadSettings();
  bool SaveSettings();
  void FillCurrencies(int32_t method);
  // The day up to which orders of play and scheduled times are published; none for "None".
  TTournamentDay* ScheduledMatchesDay() const;

  // ---- rules run after a change of the lists
  void OnlineEntryChanged();
  void PaymentMethodChanged();

  // The code of the chosen payment method; 0 without a choice.
  int32_t PaymentMethod() const;
  int32_t CurrencyCode() const;  // -1 without a choice
  int32_t OnlineEntryCode() const;
  bool OnlineEntryOn() const { return OnlineEntryCode() > 0; }
  // "Load Text": a text file into the regulations; "...": the factsheet's path, stored at once.
  void LoadRegulations();
  void ChooseFactsheet();
  // The hidden key of organization 17: the Online Entry, Regulations and Payments tabs.
  void ToggleRestrictedTabs();
  // The information links of the payment text and of the online-results text.
  void OpenPaymentInfo();
  void OpenOnlineResultsInfo();
  // The information link of the payment text.
  QString PaymentInfoPath() const;

  // ---- publication (publication.cpp)
  void PublishClick();
  int32_t PublishTournamentNew();
  bool GetStripeSubscription(bool wantLink, bool showErrors, QString& connectLink, bool& enabled,
                             QString& accountName, QString& accountCode);
  void LinkStripe();
  void CheckStripeStatus(bool showMessages);
  void AddUsageLog(TXJXSync& request);
  bool UploadFactsheet();
  // False when the query failed (shown); the publication then ends.
  bool CheckIdealSubscription();

  // ---- what the dialog shows
  int32_t CurrentTab = tabGeneral;
  TField FocusedField = TField::None;
  bool TabVisible[tabCount] = {true, true, true, true, true, true, true, false};
  bool TabEnabled[tabCount] = {true, true, true, true, true, true, true, true};
  bool WithdrawalVisible = true;
  bool WorkingTimesVisible = false, SEPAVisible = false, PreviousWeekVisible = false;
  bool OneAgeGroupVisible = false;
  bool OnlineEntryListVisible = true;
  bool StripeButtonsVisible = false;
  bool PaymentMethodVisible = true;
  bool EarlyBirdVisible = false;
  bool MaximaVisible = true;
  bool PublishEnabled = true;
  bool SavePublish = false;
  bool CloseRequested = false;  // the window is to close (the factsheet refused)
  // The enabled state that the online-entry switch sets.
  bool EntryDetailsEnabled = true;
  bool MemberIDEnabled = true, RemarksEnabled = true, PartnerEnabled = true;
  // Payment-method rules.
  bool StripeFieldsVisible = false, AccountFieldsVisible = false;
  bool StripeFieldsReadOnly = false;
  bool SEPAEnabled = true, CurrencyEnabled = true, PaymentMethodEnabled = true;
  QString AccountLabel1, AccountLabel2;
  bool InfoVisible = true;
  QString InfoText;

  // ---- lists
  QStringList OnlineEntryItems, OnlineResultsItems, ScheduledMatchesItems, MaxDaysItems, FreeUntilItems;
  std::vector<TCodeText> WorkingTimes;  // minutes after midnight
  std::vector<TDateTime> FreeUntilDates;
  QStringList MaxEntriesItems, MaximaItems;
  std::vector<TDisplayOption> DisplayOptions;
  std::vector<TCodeText> PaymentMethods;
  std::vector<TCodeText> Currencies;
  std::vector<TEventMark> Events;
  std::vector<TTask> Tasks;
  int32_t CurrentTask = -1;

  // ---- values of the controls
  int32_t ScheduledMatchesIndex = 0;
  QString Description;
  bool AutoUpload = false;
  int32_t OnlineEntryIndex = 0;
  TDateTime StartDate = 0, FinalDate = 0, WithdrawalDate = 0;
  QString StartTime, FinalTime, WithdrawalTime;  // "hh:nn" as typed
  QString MaxEntries, MaxSingles, MaxDoubles, MaxMixed;
  bool ShowExtras = true, PartnerRequired = false, MemberIDRequired = true, PreviousWeek = false;
  bool OneAgeGroup = false, ShowRemarks = true;
  int32_t OnlineResultsIndex = 0;
  QString Password;
  QString Regulations;
  int32_t MaxDaysIndex = 0, WorkingTimesIndex = 0, FreeUntilIndex = 0;
  int32_t PaymentMethodIndex = -1, CurrencyIndex = -1;
  QString Account1, Account2, Descriptor, StripeAccountName, StripeAccount;
  int32_t SEPAIndex = 0;
  bool EarlyBirdEnabled = false;
  TDateTime EarlyBirdDate = 0;
  QString EarlyBirdAmount;
  QString FactsheetFile;

  TServices& Services() { return S; }

 private:
  TDateTime Now() const;
  bool DisplayOption(int32_t number) const;
  void SetDisplayOption(int32_t number, bool checked);
  void AddTask(const QString& text);
  void StartNextTask();
  void TaskDone();
  void TaskFailed();
  void OpenWebPage(const QString& path);
  void Refuse(const QString& text, int32_t tab, TField field);

  TServices S;
};

// "hh:nn" (also "h:nn") as a fraction of a day; none when it is no time.
std::optional<TDateTime> ParsePublishTime(const QString& text);
// The tournament name without the characters no file name may hold.
QString BackupUploadName(const QString& tournamentName);
