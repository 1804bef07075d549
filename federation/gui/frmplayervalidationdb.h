#pragma once

#include <QDialog>

class IUserInterface;
class QTreeWidget;
class TPlayerValidationDBForm;

// "Player Validation": the rows of the validation against the master list, made when the
// window shows; the one button closes it.
class TfrmPlayerValidationDB final : public QDialog {
  Q_OBJECT
 public:
  TfrmPlayerValidationDB(TPlayerValidationDBForm& form, IUserInterface& ui, QWidget* owner = nullptr);

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void Fill();

  TPlayerValidationDBForm& FForm;
  IUserInterface& FUI;
  QTreeWidget* lvPlayer;
  bool FDone = false;
};
