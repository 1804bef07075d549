#pragma once

#include <QDialog>

#include <vector>

class IUserInterface;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QTabWidget;
class QTreeWidget;
class QTreeWidgetItem;
class TPlayer;
class TPlayerValidationForm;

// "Player Validation" one player at a time: the login and the choice of players, then the
// players not validated and validated, and the comparison of the selected one.
class TfrmPlayerValidation final : public QDialog {
  Q_OBJECT
 public:
  TfrmPlayerValidation(TPlayerValidationForm& form, IUserInterface& ui, QWidget* owner = nullptr);

  QLineEdit* edtUserName;
  QLineEdit* edtPassword;
  QRadioButton* rbAllPlayers;
  QRadioButton* rbNonValidatedPlayers;
  QCheckBox* chkSaveFiles;
  QTabWidget* pcPlayers;
  QTreeWidget* lvNonValidated;
  QTreeWidget* lvValidated;
  QTreeWidget* lvValidate;
  QPushButton* Button1;
  QPushButton* btnBack;
  QPushButton* btnNext;

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void ShowPage(int page);
  void Next();
  void FillLists();
  void FillComparison(QTreeWidgetItem* item);

  TPlayerValidationForm& FForm;
  IUserInterface& FUI;
  QStackedWidget* FPages;
  QLabel* FTitle;
  QLabel* FSubtitle;
};
