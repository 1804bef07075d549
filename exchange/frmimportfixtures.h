#pragma once

#include "people/frmimportwizard.h"

class TImportFixturesForm;

// The fixtures import wizard: file, the eight field boxes, the ticked templates read, then
// the import.
class TfrmImportFixtures final : public TfrmImportWizard {
  Q_OBJECT
 public:
  TfrmImportFixtures(TImportFixturesForm& form, QWidget* owner);

 private:
  void ShowPage() override;
  void FormBack() override;
  bool FormNext() override;

  TImportFixturesForm& FForm;
};
