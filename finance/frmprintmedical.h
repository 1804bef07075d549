#pragma once

#include "finance/printmedicalform.h"

#include <QDialog>
#include <memory>

class IUserInterface;
class TFormBinder;

// "Print Medical Certificate": the player box with "...", OK and Cancel.
class TfrmPrintMedical : public QDialog {
 public:
  TfrmPrintMedical(TPrintMedicalForm::TSelectPlayer selectPlayer, IReportRunner& runner, IUserInterface& ui,
                   QWidget* parent = nullptr);
  ~TfrmPrintMedical() override;

  TPrintMedicalForm& Form() { return FForm; }

 private:
  TPrintMedicalForm FForm;
  std::unique_ptr<TFormBinder> FBinder;
};
