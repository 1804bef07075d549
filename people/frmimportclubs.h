#pragma once

#include "people/frmimportwizard.h"

class TImportClubsForm;

// The club import "Import": widgets only; every decision is the form's.
class TfrmImportClubs final : public TfrmImportWizard {
  Q_OBJECT
 public:
  TfrmImportClubs(TImportClubsForm& form, QWidget* owner);

 private:
  void ShowPage() override;
  void FormBack() override;
  bool FormNext() override;

  TImportClubsForm& FForm;
};
