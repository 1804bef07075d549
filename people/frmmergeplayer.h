#pragma once

#include "people/mergeplayerform.h"

#include <QDialog>
#include <memory>

class IUserInterface;
class QRadioButton;
class QTreeWidget;
class TFormBinder;

// "Merge Player": the widgets of TMergePlayerForm.
class TfrmMergePlayer : public QDialog {
 public:
  explicit TfrmMergePlayer(IUserInterface& ui, QWidget* parent = nullptr);
  ~TfrmMergePlayer() override;

  void SetPlayers(TPlayer* player1, TPlayer* player2);
  TMergePlayerForm& Form() { return FForm; }
  QRadioButton* rbKeep1 = nullptr;
  QRadioButton* rbKeep2 = nullptr;

 private:
  TMergePlayerForm FForm;
  std::unique_ptr<TFormBinder> FBinder;
};
