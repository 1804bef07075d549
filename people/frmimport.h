#pragma once

#include "people/frmimportwizard.h"

class TImportPlayersForm;

// "Import To Player Database": the player import's widgets; every decision is the form's.
class TfrmImport final : public TfrmImportWizard {
  Q_OBJECT
 public:
  TfrmImport(TImportPlayersForm& form, QWidget* owner);

 private:
  void ShowPage() override;
  void FormBack() override;
  bool FormNext() override;

  TImportPlayersForm& FForm;
};
