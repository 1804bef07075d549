#pragma once

#include "people/playerdatabaseform.h"

#include <QDialog>
#include <memory>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class TFormBinder;
class TPlayerDatabaseTableModel;
class TPlayerDatabaseView;
class TRowList;

// "Select Players" of the player database: the widgets of TPlayerDatabaseForm. After it
// closed, Form().AddedPlayers holds the players it made.
class TfrmPlayerDatabase : public QDialog {
 public:
  TfrmPlayerDatabase(TTournament& tournament, TPlayerDatabase& database, IUserInterface& ui,
                     const IClock& clock, QWidget* parent = nullptr);
  ~TfrmPlayerDatabase() override;

  TPlayerDatabaseForm& Form() { return FForm; }
  // Runs the record dialog; empty: exec().
  std::function<int(QDialog&)> RunDialog;

  QLineEdit* edtMinDob = nullptr;
  QLineEdit* edtMaxDob = nullptr;
  QLineEdit* edtSearchName = nullptr;
  QLineEdit* edtSearchNr = nullptr;
  QLabel* lblCount = nullptr;
  TPlayerDatabaseView* lvMember = nullptr;
  TRowList* lvPlayer = nullptr;
  TRowList* lvEvent = nullptr;
  QPushButton* btnAdd = nullptr;
  QPushButton* btnRemove = nullptr;
  QPushButton* btnNext = nullptr;
  QPushButton* btnBack = nullptr;
  QPushButton* btnEdit = nullptr;
  QPushButton* btnDelete = nullptr;
  QPushButton* btnClear = nullptr;
  QStackedWidget* Pages = nullptr;

 protected:
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void FocusSearch();

  TPlayerDatabase& FDatabase;
  TTournament& FTournament;
  TPlayerDatabaseForm FForm;
  std::unique_ptr<TFormBinder> FBinder;
  TPlayerDatabaseTableModel* FModel = nullptr;
  int32_t FShownGeneration = -1;
};
