#pragma once

#include "results/entryoffenceform.h"

#include <QDialog>
#include <memory>

class QComboBox;
class TFormBinder;

// "Entry Offence Properties": the widgets of TEntryOffenceForm.
class TfrmEntryOffenceProperties : public QDialog {
 public:
  TfrmEntryOffenceProperties(TTournament& tournament, IUserInterface& ui, const IClock& clock,
                             QWidget* parent = nullptr);
  ~TfrmEntryOffenceProperties() override;

  void SetCodeViolation(TCodeViolation* violation);
  TEntryOffenceForm& Form() { return FForm; }

  QComboBox* cbPlayer = nullptr;
  QComboBox* cbOffence = nullptr;
  QComboBox* cbMethod = nullptr;
  QComboBox* cbReason = nullptr;

 private:
  TEntryOffenceForm FForm;
  std::unique_ptr<TFormBinder> FBinder;
};
