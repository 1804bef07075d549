#pragma once

#include "reports/lists/labelsform.h"

#include <QDialog>
#include <memory>

class QComboBox;
class TFormBinder;

// The shape of the three label dialogs: the sheet by name with New and Details, the order of
// the first-match labels, OK (prints, then closes) and Cancel. The three are this dialog
// opened for their kind.
class TfrmLabels : public QDialog {
 public:
  TfrmLabels(TLabelKind kind, TTournament& tournament, TLabelManager& labels, IReportRunner& runner,
             IUserInterface& ui, QWidget* parent = nullptr);
  ~TfrmLabels() override;

  TLabelsForm& Form() { return FForm; }
  QComboBox* Sheets() const { return FSheets; }
  // Runs "Label Properties" on a form; empty: the dialog itself, modally. Tests drive it here.
  std::function<bool(TLabelPropertiesForm& form)> RunProperties;

 private:
  bool ShowProperties(TLabelPropertiesForm& form);

  IUserInterface& FUI;
  TLabelsForm FForm;
  std::unique_ptr<TFormBinder> FBinder;
  QComboBox* FSheets = nullptr;
};

// "Address Labels", "First Match Labels" and "Payment Labels".
class TfrmAdresLabels : public TfrmLabels {
 public:
  TfrmAdresLabels(TTournament& tournament, TLabelManager& labels, IReportRunner& runner, IUserInterface& ui,
                  QWidget* parent = nullptr)
      : TfrmLabels(TLabelKind::Address, tournament, labels, runner, ui, parent) {}
};
class TfrmEersteTijdLabels : public TfrmLabels {
 public:
  TfrmEersteTijdLabels(TTournament& tournament, TLabelManager& labels, IReportRunner& runner,
                       IUserInterface& ui, QWidget* parent = nullptr)
      : TfrmLabels(TLabelKind::FirstMatch, tournament, labels, runner, ui, parent) {}
};
class TfrmKwitantieLabels : public TfrmLabels {
 public:
  TfrmKwitantieLabels(TTournament& tournament, TLabelManager& labels, IReportRunner& runner,
                      IUserInterface& ui, QWidget* parent = nullptr)
      : TfrmLabels(TLabelKind::Payment, tournament, labels, runner, ui, parent) {}
};
