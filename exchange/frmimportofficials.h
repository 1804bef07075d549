#pragma once

#include "people/frmimportwizard.h"

class TImportOfficialsForm;

// The officials import "Import": widgets only; every decision is the form's.
class TfrmImportOfficials final : public TfrmImportWizard {
  Q_OBJECT
 public:
  TfrmImportOfficials(TImportOfficialsForm& form, QWidget* owner);

 private:
  void ShowPage() override;
  void FormBack() override;
  bool FormNext() override;

  TImportOfficialsForm& FForm;
};
