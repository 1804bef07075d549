#pragma once

#include "controls/frmwizardbase.h"
#include "controls/importpages.h"

class QLabel;
class QProgressBar;
class TImportClubsForm;

// The club import "Import": widgets only; every decision is the form's.
class TfrmImportClubs final : public TfrmWizardBase {
  Q_OBJECT
 public:
  TfrmImportClubs(TImportClubsForm& form, QWidget* owner);

 private:
  void ShowPage() override;
  void FormBack() override;
  bool FormNext() override;
  bool FocusBoxAfterNext() const override { return false; }

  TImportClubsForm& FForm;
  TFieldLinkBinder FLinks;
  TImportResultModel* FResult = nullptr;
  QLineEdit* edtFileName = nullptr;
  QLabel* lblStatus = nullptr;
  QProgressBar* ProgressBar = nullptr;
};
