#pragma once

#include "results/codeviolationform.h"

#include <QDialog>
#include <memory>

class QComboBox;
class QDateEdit;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class TFormBinder;

// "Code Violation Properties": the widgets of TCodeViolationForm.
class TfrmCodeViolationProperties : public QDialog {
 public:
  TfrmCodeViolationProperties(TTournament& tournament, IUserInterface& ui, const IClock& clock,
                              ICodeViolationPrint* print = nullptr, QWidget* parent = nullptr);
  ~TfrmCodeViolationProperties() override;

  void SetCodeViolation(TCodeViolation* violation);
  TCodeViolationForm& Form() { return FForm; }

  QComboBox* cbPlayer = nullptr;
  QComboBox* cbStep = nullptr;
  QComboBox* cbCode = nullptr;
  QComboBox* cbOfficial = nullptr;
  QLineEdit* edtFine = nullptr;
  QPlainTextEdit* edtDescription = nullptr;
  QPushButton* btnPrint = nullptr;

 private:
  TCodeViolationForm FForm;
  std::unique_ptr<TFormBinder> FBinder;
};
