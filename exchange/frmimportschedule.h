#pragma once

#include "controls/frmwizardbase.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QTreeWidget;
class TImportScheduleForm;

// "Import Schedule": the copy's file and choices, the day and the locations, then the list of
// the day's matches.
class TfrmImportSchedule final : public TfrmWizardBase {
  Q_OBJECT
 public:
  TfrmImportSchedule(TImportScheduleForm& form, QWidget* owner);

  QLineEdit* Edit1 = nullptr;
  QCheckBox* chkImportSchedule = nullptr;
  QCheckBox* chkImportOfficials = nullptr;
  QListWidget* lvDay = nullptr;
  QListWidget* lvLocation = nullptr;
  QLabel* lblNumMatches = nullptr;
  QTreeWidget* lvMatch = nullptr;

 private:
  void ShowPage() override;
  void FormBack() override;
  bool FormNext() override;
  bool FocusBoxAfterNext() const override { return false; }
  void ReadChoices();

  TImportScheduleForm& FForm;
};
