#pragma once

#include "controls/frmwizardbase.h"

class QLineEdit;
class TRestoreWizardForm;

// The restore wizard's widgets; every decision is the form's.
class TfrmRestoreWizard final : public TfrmWizardBase {
  Q_OBJECT
 public:
  TfrmRestoreWizard(TRestoreWizardForm& form, QWidget* owner);

 private:
  void ShowPage() override;
  void FormBack() override;
  bool FormNext() override;
  bool FocusBoxAfterNext() const override;

  TRestoreWizardForm& FForm;
  QLineEdit* edtBackupFile = nullptr;
  QLineEdit* edtTournamentFile = nullptr;
};
