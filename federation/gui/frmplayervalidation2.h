#pragma once

#include <QDialog>

class IReportRunner;
class IUserInterface;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class QTabWidget;
class QTreeWidget;
class TPlayerValidation2Form;

// "Player Validation": the login page when the organization needs one, then the players
// and clubs with what is wrong with them, their counts and the printable check list.
class TfrmPlayerValidation2 final : public QDialog {
  Q_OBJECT
 public:
  TfrmPlayerValidation2(TPlayerValidation2Form& form, IUserInterface& ui, IReportRunner& runner,
                        QWidget* owner = nullptr);

  QLineEdit* edtUserName;
  QLineEdit* edtPassword;
  QCheckBox* chkSaveFiles;
  QPushButton* btnNext;
  QPushButton* btnCancel;
  QPushButton* btnPrint;
  QTabWidget* pcResults;
  QTreeWidget* lvValidate;
  QTreeWidget* lvClub;
  QLabel *lblPlayers, *lblEntries, *lblClubs, *lblPlayersCaption, *lblEntriesCaption, *lblClubsCaption;

 protected:
  void showEvent(QShowEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void StartValidation();
  void Fill();

  TPlayerValidation2Form& FForm;
  IUserInterface& FUI;
  IReportRunner& FRunner;
  QStackedWidget* FPages;
  bool FStarted = false;
};
