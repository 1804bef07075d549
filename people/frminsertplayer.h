#pragma once

#include "people/insertplayerform.h"

#include <QDialog>
#include <memory>

class QLineEdit;
class QPushButton;
class QTabWidget;
class TFormBinder;
class TPlayerDatabaseTableModel;
class TPlayerDatabaseView;

// "Insert Player" / "Insert Team": the widgets of TInsertPlayerForm. After OK, Entry().
class TfrmInsertPlayer : public QDialog {
 public:
  TfrmInsertPlayer(TTournament& tournament, TPlayerDatabase& database, IUserInterface& ui,
                   const IClock& clock, TInsertPlayerServices services, QWidget* parent = nullptr);
  ~TfrmInsertPlayer() override;

  void Init(TEvent* event, int32_t entryList, TStage* stage);
  TEntry* Entry() const { return FForm.Entry; }
  TInsertPlayerForm& Form() { return FForm; }

  QLineEdit* edtSearch = nullptr;
  QTabWidget* Pages = nullptr;
  TPlayerDatabaseView* lvMasterlist = nullptr;
  TPlayerDatabaseView* lvPlayerList = nullptr;
  QPushButton* btnNext = nullptr;
  QPushButton* btnBack = nullptr;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void InsertChosen();
  void FocusSearch();

  TInsertPlayerForm FForm;
  std::unique_ptr<TFormBinder> FBinder;
  TPlayerDatabaseTableModel* FMasterModel = nullptr;
  TPlayerDatabaseTableModel* FPlayerModel = nullptr;
  int32_t FShownGeneration = -1;
};
