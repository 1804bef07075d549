#pragma once

#include "people/selectplayersform.h"

#include <QDialog>
#include <memory>

class QLabel;
class QTabWidget;
class TFormBinder;
class TKorvelListview;
class TLVSearchEdit;
class TRowList;

// "Select Players": the widgets of TSelectPlayersForm. After OK, Form().PlayerList.
class TfrmSelectPlayers : public QDialog {
 public:
  TfrmSelectPlayers(const TTournament& tournament, IUserInterface& ui, QWidget* parent = nullptr);
  ~TfrmSelectPlayers() override;

  TSelectPlayersForm& Form() { return FForm; }
  const std::vector<TPlayer*>& PlayerList() const { return FForm.PlayerList; }

  TKorvelListview* lvPlayer = nullptr;
  TLVSearchEdit* edtSearch = nullptr;
  QLabel* lblCount = nullptr;
  QTabWidget* Pages = nullptr;

 protected:
  void reject() override;

 private:
  QWidget* CheckPage(std::vector<TCheckRow>& rows, const QString& column, const char* name, QWidget* extra = nullptr);
  void ShowPlayers();

  TSelectPlayersForm FForm;
  std::unique_ptr<TFormBinder> FBinder;
  std::vector<std::pair<TRowList*, std::vector<TCheckRow>*>> FCheckLists;
};
