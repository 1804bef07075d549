#pragma once

#include <QDialog>
#include <functional>
#include <optional>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTreeWidget;
class TPublishForm;

// "Tournament Online": the publish window over its form. Every control shows a field of the
// form; the form's state is copied back before each button runs.
class IUserInterface;

class TfrmPublish final : public QDialog {
  Q_OBJECT
 public:
  explicit TfrmPublish(TPublishForm& form, QWidget* parent = nullptr);

  QPushButton* PublishButton() const { return FPublish; }
  QPushButton* CloseButton() const { return FClose; }
  QTabWidget* Tabs() const { return FTabs; }
  QTreeWidget* TaskList() const { return FTasks; }
  // Copies the form to the controls and back.
  void Push();
  void Pull();

 protected:
  void changeEvent(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void Run(const std::function<void()>& handler);
  void FillDays();
  void LoadText();

  TPublishForm& F;
  bool FPushing = false;
  bool FActivatedOnce = false;
  QTabWidget* FTabs;
  QComboBox *FScheduled, *FOnlineEntry, *FOnlineResults, *FMaxEntries, *FMaxSingles, *FMaxDoubles, *FMaxMixed;
  QComboBox *FMaxDays, *FWorkingTimes, *FFreeUntil, *FMethod, *FCurrency, *FSEPA;
  QPlainTextEdit *FDescription, *FRegulations;
  QCheckBox *FAutoUpload, *FExtras, *FPartner, *FMemberID, *FPreviousWeek, *FOneAgeGroup, *FRemarks, *FEarlyBird;
  QListWidget* FDisplayOptions;
  QDateEdit *FStartDate, *FFinalDate, *FWithdrawalDate, *FEarlyBirdDate;
  QLineEdit *FStartTime, *FFinalTime, *FWithdrawalTime, *FPassword, *FAccount1, *FAccount2, *FStripeName,
      *FStripeAccount, *FEarlyBirdAmount, *FFactsheet;
  QLabel *FAccountLabel1, *FAccountLabel2, *FStripeNameLabel, *FStripeAccountLabel, *FInfo, *FWithdrawalLabel;
  QLabel* FSavePublishLabel;
  QTreeWidget *FEvents, *FDays, *FTasks;
  QPushButton *FPublish, *FClose, *FLinkStripe, *FCheckStripe, *FWriteFiles;
  QWidget* FEarlyBirdBox;
};

// "Incasso": the direct-debit agreement; OK only while every condition is ticked.
class TfrmIncasso final : public QDialog {
  Q_OBJECT
 public:
  explicit TfrmIncasso(QWidget* parent = nullptr);
  QListWidget* Conditions() const { return FConditions; }
  QPushButton* OkButton() const { return FOK; }

 private:
  QListWidget* FConditions;
  QPushButton* FOK;
};

class TUploadResultsForm;

// "Submit Results": the report and the Upload button.
class TfrmUploadResults final : public QDialog {
  Q_OBJECT
 public:
  explicit TfrmUploadResults(TUploadResultsForm& form, QWidget* parent = nullptr);
  QListWidget* ReportList() const { return FLog; }
  QPushButton* UploadButton() const { return FUpload; }

 private:
  TUploadResultsForm& F;
  QListWidget* FLog;
  QPushButton* FUpload;
};

class TOnlineResultsForm;

// "Online Results": the results entered online for open matches, applied on Process.
class TfrmOnlineResults final : public QDialog {
  Q_OBJECT
 public:
  explicit TfrmOnlineResults(TOnlineResultsForm& form, QWidget* parent = nullptr);
  QTreeWidget* Results() const { return FResults; }
  QPushButton* ProcessButton() const { return FProcess; }
  void Download();

 protected:
  void changeEvent(QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  TOnlineResultsForm& F;
  bool FShownActivation = false;  // the activation that follows showing has downloaded already
  QTreeWidget* FResults;
  QPushButton* FProcess;
  QCheckBox* FSaveFiles;
};

class TTournamentTVForm;

// "Tournament TV": the venue screens and what the feed shows.
class TfrmTournamentTV final : public QDialog {
  Q_OBJECT
 public:
  explicit TfrmTournamentTV(TTournamentTVForm& form, QWidget* parent = nullptr);
  QListWidget* ClientList() const { return FClients; }
  QListWidget* DrawList() const { return FDraws; }
  QPushButton* CloseButton() const { return FCloseButton; }
  // Asks for an address; none on Cancel. Tests answer it themselves.
  std::function<std::optional<QString>()> AskAddress;

 private:
  void Pull();
  void Push();

  TTournamentTVForm& F;
  QListWidget *FClients, *FDraws;
  QCheckBox* FAutoUpdate;
  QLineEdit *FPort, *FMaxScheduled, *FScheduledFrom, *FScheduledTo, *FMaxFinished, *FFinishedFrom, *FFinishedTo;
  QComboBox *FLocation, *FDays;
  QPushButton* FCloseButton;
};

class TTournamentDefinitionsForm;
struct TStartTournamentChoice;

// "Tournament Definitions": the downloaded definitions and Delete.
class TfrmTournamentDefinitions final : public QDialog {
  Q_OBJECT
 public:
  explicit TfrmTournamentDefinitions(TTournamentDefinitionsForm& form, QWidget* parent = nullptr);
  QTreeWidget* List() const { return FList; }
  QPushButton* DeleteButton() const { return FDelete; }

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void Fill();
  TTournamentDefinitionsForm& F;
  QTreeWidget* FList;
  QPushButton *FDelete, *FReset;
};

// "Start Tournament": an official federation tournament or a club tournament.
class TfrmStartTournament final : public QDialog {
  Q_OBJECT
 public:
  TfrmStartTournament(TStartTournamentChoice& choice, IUserInterface& ui, QWidget* parent = nullptr);
  QPushButton* OfficialButton() const { return FOfficial; }
  QPushButton* ClubButton() const { return FClub; }
  QPushButton* OkButton() const { return FOK; }

 private:
  QPushButton *FOfficial, *FClub, *FOK;
};
