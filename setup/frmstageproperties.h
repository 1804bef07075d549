#pragma once

#include "setup/stagepropertiesform.h"

#include <QDialog>
#include <memory>

class IUserInterface;
class QComboBox;
class QLineEdit;
class QTabWidget;
class TFormBinder;

// "Stage Properties": the widgets of TStagePropertiesForm.
class TfrmStageProperties : public QDialog {
 public:
  TfrmStageProperties(const TTournament& tournament, IUserInterface& ui, QWidget* parent = nullptr);
  ~TfrmStageProperties() override;

  TStagePropertiesForm& Form() { return FForm; }
  void SetStage(TStage* stage);

  QTabWidget* PageControl1 = nullptr;
  QLineEdit* edtName = nullptr;
  QComboBox* cbType = nullptr;
  QComboBox* cbScoringFormatMain = nullptr;
  QComboBox* cbScoringFormatCons = nullptr;

 private:
  TStagePropertiesForm FForm;
  std::unique_ptr<TFormBinder> FBinder;
};
