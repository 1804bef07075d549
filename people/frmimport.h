#pragma once

#include "controls/frmwizardbase.h"
#include "controls/importpages.h"

class QLabel;
class QProgressBar;
class TImportPlayersForm;

// "Import To Player Database": the player import's widgets; every decision is the form's.
class TfrmImport final : public TfrmWizardBase {
  Q_OBJECT
 public:
  TfrmImport(TImportPlayersForm& form, QWidget* owner);

 private:
  void ShowPage() override;
  void FormBack() override;
  bool FormNext() override;
  bool FocusBoxAfterNext() const override { return false; }

  TImportPlayersForm& FForm;
  TFieldLinkBinder FLinks;
  TImportResultModel* FResult = nullptr;
  QLineEdit* edtFileName = nullptr;
  QLabel* lblStatus = nullptr;
  QProgressBar* ProgressBar = nullptr;
};
