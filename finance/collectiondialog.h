#pragma once

#include "finance/collectionform.h"

#include <QDialog>

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

// The modal dialog over a TCollectionForm: it copies the controls to the form and back and
// puts the focus where a failed check points. Everything else the form decides. The
// settings are stored however the dialog closes.
class TCollectionDialog : public QDialog {
 public:
  TCollectionDialog(TCollectionKind kind, TTournament& tournament, const QString& tournamentName,
                    ICollectionSettings& settings, ICollectionPrompts& prompts, const IClock& clock,
                    QWidget* parent = nullptr);

  TCollectionForm& Form() { return FForm; }

  void done(int result) override;

 private:
  void BuildControls();
  void FromForm();
  void ToForm();
  void SaveClicked();
  void ResetClicked();
  QWidget* FieldWidget(TCollectionField field) const;

  TCollectionForm FForm;
  ICollectionPrompts& FPrompts;
  QLabel* FInfo = nullptr;
  QComboBox* FBank = nullptr;
  QLineEdit* FAccountName = nullptr;
  QLineEdit* FAccount = nullptr;
  QLineEdit* FIBAN = nullptr;
  QLineEdit* FBIC = nullptr;
  QLineEdit* FIncassantID = nullptr;
  QLineEdit* FBatchName = nullptr;
  QSpinBox* FBatchNumber = nullptr;
  QDateEdit* FProcessingDate = nullptr;
  QComboBox* FStatus = nullptr;
};
