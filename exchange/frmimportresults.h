#pragma once

#include "controls/frmwizardbase.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QTreeWidget;
class TImportResultsForm;

// "Import Results": the copy's file, the two choices, then the list of what was left alone.
class TfrmImportResults final : public TfrmWizardBase {
  Q_OBJECT
 public:
  TfrmImportResults(TImportResultsForm& form, QWidget* owner);

  QLineEdit* Edit1 = nullptr;
  QCheckBox* chkImportResults = nullptr;
  QCheckBox* chkImportPayments = nullptr;
  QLabel* lblNumResults = nullptr;
  QTreeWidget* lvDraw = nullptr;

 private:
  void ShowPage() override;
  void FormBack() override {}
  bool FormNext() override;
  bool FocusBoxAfterNext() const override { return false; }

  TImportResultsForm& FForm;
};
