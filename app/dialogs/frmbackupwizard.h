#pragma once

#include "controls/frmwizardbase.h"

class QLabel;
class QLineEdit;
class TBackupWizardForm;

// The backup wizard's widgets; every decision is the form's.
class TfrmBackupWizard final : public TfrmWizardBase {
  Q_OBJECT
 public:
  TfrmBackupWizard(TBackupWizardForm& form, QWidget* owner);

 private:
  void ShowPage() override;
  void FormBack() override;
  bool FormNext() override;
  bool FocusBoxAfterNext() const override;

  TBackupWizardForm& FForm;
  QLabel* lblTournamentName = nullptr;
  QLabel* lblTournamentFile = nullptr;
  QLineEdit* edtBackupFile = nullptr;
  QLabel* lblResult = nullptr;
};
