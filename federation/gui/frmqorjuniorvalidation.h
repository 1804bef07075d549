#pragma once

#include <QDialog>

class IUserInterface;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class QTreeWidget;
class TQORJuniorValidationForm;

// "QOR Validation": the federation login, then the players sent with their state and the
// comparison of the selected player with the federation's record.
class TfrmQORJuniorValidation final : public QDialog {
  Q_OBJECT
 public:
  TfrmQORJuniorValidation(TQORJuniorValidationForm& form, IUserInterface& ui, QWidget* owner = nullptr);

  QLineEdit* edtUserName;
  QLineEdit* edtPassword;
  QTreeWidget* lvPlayer;
  QTreeWidget* lvValidate;
  QPushButton* Button1;
  QPushButton* btnBack;
  QPushButton* btnNext;
  QPushButton* btnCancel;
  QLabel* lblTitle;
  QLabel* lblSubtitle;

 private:
  void ShowPage(int page);
  void Next();
  void FillPlayers();
  void FillComparison();

  TQORJuniorValidationForm& FForm;
  IUserInterface& FUI;
  QStackedWidget* FPages;
};
