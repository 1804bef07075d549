#pragma once

#include "controls/frmwizardbase.h"

class QCheckBox;
class QDateEdit;
class QLineEdit;
class TSaveAsNewForm;

// "Save As New Tournament": the wizard's one page; every decision is the form's.
class TfrmTournamentSaveAs final : public TfrmWizardBase {
  Q_OBJECT
 public:
  TfrmTournamentSaveAs(TSaveAsNewForm& form, QWidget* owner);

 private:
  void ShowPage() override;
  void FormBack() override {}
  bool FormNext() override;
  bool FocusBoxAfterNext() const override { return false; }
  void ReadBoxes();

  TSaveAsNewForm& FForm;
  QLineEdit* edtFileName = nullptr;
  QDateEdit* dtStartDate = nullptr;
  QCheckBox* chkDeletePlayers = nullptr;
  QCheckBox* chkDeleteOfficials = nullptr;
  QCheckBox* chkDeleteCourts = nullptr;
};
