#pragma once

#include <QDialog>

class IUserInterface;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class QTreeWidget;
class TTournamentWizardForm;

// "Tournament Wizard": the platform login (with the tournament key, or the account's list of
// tournaments), then for organization 104 the mapping of the platform's event definitions onto
// the tournament's events.
class TfrmTournamentWizard final : public QDialog {
  Q_OBJECT
 public:
  TfrmTournamentWizard(TTournamentWizardForm& form, IUserInterface& ui, bool chooseFromList,
                       QWidget* owner = nullptr);

  QLineEdit* edtUserName;
  QLineEdit* edtPassword;
  QLineEdit* edtTournamentKey;
  QCheckBox* chkSaveFiles;  // hidden: Ctrl+Alt+Shift+F5
  QLineEdit* edtSearch;
  QTreeWidget* lvTournament;
  QTreeWidget* lvOnderdeel;
  QTreeWidget* lvEvent;
  QLineEdit* edtFee1;
  QLineEdit* edtFee2;
  QPushButton* btnBack;
  QPushButton* btnNext;
  QPushButton* btnCancel;
  QPushButton* Button2;  // "Link"
  QPushButton* Button3;  // "Clear"

  void ShowPage(int page);
  // Refused on the mapping page until its set-up has been imported.
  void reject() override;

 protected:
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void Next();
  void FillTournaments();
  void FillMapping();

  TTournamentWizardForm& FForm;
  IUserInterface& FUI;
  bool FChooseFromList;
  QStackedWidget* FPages;
  QLabel* FTitle;
  QLabel* FSubtitle;
};
