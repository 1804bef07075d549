#pragma once

#include "finance/printprizemoneyform.h"

#include <QDialog>
#include <memory>

class TFormBinder;

// "Print Prize Money": the check box of TPrintPrizeMoneyForm with Excel, Print and Cancel.
// Print closes after the preview; Excel stays open.
class TfrmPrintPrizeMoney : public QDialog {
 public:
  TfrmPrintPrizeMoney(TTournament& tournament, IReportRunner& runner, IUserInterface& ui, QWidget* parent = nullptr);
  ~TfrmPrintPrizeMoney() override;

  TPrintPrizeMoneyForm& Form() { return FForm; }

 private:
  TPrintPrizeMoneyForm FForm;
  std::unique_ptr<TFormBinder> FBinder;
};
