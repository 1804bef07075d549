#pragma once

#include <QDialog>
#include <memory>

class ISyncTransport;
class IUserInterface;
class TTournamentDay;
class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QTreeWidget;
class QPlainTextEdit;
class QStackedWidget;
class QTimer;
class TAutoUpdateForm;
class QProgressBar;
class QTableWidget;
class TFormBinder;
class TImportOnlineCompetitieForm;
class TSelectStructureForm;
class TTournamentDayPropertiesForm;

// "Day Properties" of a tournament day: Apply, OK (apply and close) and Cancel.
class TfrmTournamentDayProperties final : public QDialog {
  Q_OBJECT
 public:
  TfrmTournamentDayProperties(TTournamentDayPropertiesForm& form, IUserInterface& ui, QWidget* parent = nullptr);
  ~TfrmTournamentDayProperties() override;

 private:
  std::unique_ptr<TFormBinder> FBinder;
};

// The publish window's double click on a day of its Availability tab; true for OK.
bool EditTournamentDay(TTournamentDay* day, IUserInterface& ui, QWidget* parent);

// "Select Organization": the platform's organizations as a read-only tree, fully expanded.
// OK does nothing; Cancel closes.
class TfrmSelectStructure final : public QDialog {
  Q_OBJECT
 public:
  TfrmSelectStructure(TSelectStructureForm& form, QWidget* parent = nullptr);
  QTreeWidget* Tree() const { return FTree; }

 private:
  QTreeWidget* FTree;
};

// The publish window's "Structure" button (kept hidden there): the tree, asked for at once.
void ShowOrganizationStructure(QWidget* parent, ISyncTransport* transport = nullptr);

// "Import Online Competitie": Excel reads the league's workbook, Import makes the tournament
// from it; the log shows the steps.
class TfrmImportOnlineCompetitie final : public QDialog {
  Q_OBJECT
 public:
  TfrmImportOnlineCompetitie(TImportOnlineCompetitieForm& form, IUserInterface& ui, QWidget* parent = nullptr);
  QTableWidget* Grid() const { return FGrid; }
  void Excel();
  void Import();

 private:
  void FillGrid();
  void ShowMarks();
  void ShowProgress();

  TImportOnlineCompetitieForm& F;
  IUserInterface& FUI;
  QTableWidget* FGrid;
  QPlainTextEdit* FLog;
  QProgressBar* FProgress;
  bool FShowing = false;
};

// "Auto Update": the check runs once the dialog shows; the list page offers the updates, the
// progress page follows the check and the downloads.
class TFormAutoUpdate final : public QDialog {
  Q_OBJECT
 public:
  TFormAutoUpdate(TAutoUpdateForm& form, QWidget* parent = nullptr);
  // The check and the list; closes itself when there is nothing to offer.
  void StartCheck();
  void Download();
  QTreeWidget* List() const { return FList; }
  QPushButton* DownloadButton() const { return FDownload; }

 protected:
  void showEvent(QShowEvent* event) override;
  void reject() override;
  void done(int result) override;

 private:
  void ShowForm();
  void ShowTransfer();
  void CloseWhenDone();

  TAutoUpdateForm& F;
  QStackedWidget* FPages;
  QLabel* FProgressText;
  QProgressBar* FProgress;
  QTreeWidget* FList;
  QPushButton* FDownload;
  QTimer* FTransferTimer;
  bool FChecked = false;
  bool FFilling = false;
};
