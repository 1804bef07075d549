#pragma once

#include "setup/selectplayerform.h"

#include <QDialog>
#include <memory>

class IUserInterface;
class QLineEdit;
class QPushButton;
class TFormBinder;
class TKorvelListview;

// "Select Player": the widgets of TSelectPlayerForm. The form sees Up and Down before the
// name field, so typing and steering the list go together. After OK, Form().Player.
class TfrmSelectPlayer : public QDialog {
 public:
  TfrmSelectPlayer(const TTournament& tournament, IUserInterface& ui, QWidget* parent = nullptr);
  ~TfrmSelectPlayer() override;

  TSelectPlayerForm& Form() { return FForm; }
  TPlayer* Player() const { return FForm.Player; }

  QLineEdit* edtName = nullptr;
  TKorvelListview* lvPlayer = nullptr;
  QPushButton* Button1 = nullptr;  // OK

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ShowRows();
  void Choose();

  TSelectPlayerForm FForm;
  std::unique_ptr<TFormBinder> FBinder;
};
