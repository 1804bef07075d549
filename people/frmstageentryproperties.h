#pragma once

#include "people/stageentrypropertiesform.h"

#include <QDialog>
#include <memory>

class IUserInterface;
class QComboBox;
class QLineEdit;
class QSpinBox;
class TFormBinder;

// "Stage Entry Properties": the widgets of TStageEntryPropertiesForm.
class TfrmStageEntryProperties : public QDialog {
 public:
  TfrmStageEntryProperties(const TTournament& tournament, IUserInterface& ui, QWidget* parent = nullptr);
  ~TfrmStageEntryProperties() override;

  void SetStageEntry(TStageEntry* stageEntry);
  TStageEntryPropertiesForm& Form() { return FForm; }

  QLineEdit* edtSeed1 = nullptr;
  QLineEdit* edtSeed2 = nullptr;
  QComboBox* cbStatus = nullptr;
  QSpinBox* spnSeedTB = nullptr;

 private:
  TStageEntryPropertiesForm FForm;
  std::unique_ptr<TFormBinder> FBinder;
};
