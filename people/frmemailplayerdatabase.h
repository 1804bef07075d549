#pragma once

#include "people/emailplayerdatabaseform.h"

#include <QDialog>
#include <memory>

class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QStackedWidget;
class TFormBinder;
class TPlayerDatabaseTableModel;
class TPlayerDatabaseView;

// "Email Player Database": the widgets of TEmailPlayerDatabaseForm.
class TfrmEmailPlayerDatabase : public QDialog {
 public:
  TfrmEmailPlayerDatabase(TTournament& tournament, TPlayerDatabase& database, IUserInterface& ui,
                          const IClock& clock, TEmailPlayerDatabaseForm::TFillMailPage fillMailPage,
                          QWidget* parent = nullptr);
  ~TfrmEmailPlayerDatabase() override;

  TEmailPlayerDatabaseForm& Form() { return FForm; }

  QLineEdit* edtMinDob = nullptr;
  QLineEdit* edtMaxDob = nullptr;
  QLineEdit* edtClub = nullptr;
  QLineEdit* edtSubject = nullptr;
  QPlainTextEdit* MemoBody = nullptr;
  TPlayerDatabaseView* lvMember = nullptr;
  QPushButton* btnNext = nullptr;
  QPushButton* btnBack = nullptr;
  QStackedWidget* Pages = nullptr;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  TEmailPlayerDatabaseForm FForm;
  std::unique_ptr<TFormBinder> FBinder;
  TPlayerDatabaseTableModel* FModel = nullptr;
  int32_t FShownGeneration = -1;
};
