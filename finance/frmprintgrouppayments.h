#pragma once

#include "finance/printgrouppaymentsform.h"

#include <QDialog>
#include <memory>

class IUserInterface;
class TFormBinder;

// "Payments": the two radio buttons and the check box of TPrintGroupPaymentsForm, OK and
// Cancel. OK closes only after the report ran.
class TfrmPrintGroupPayments : public QDialog {
 public:
  TfrmPrintGroupPayments(TPrintGroupPaymentsForm::TSelectPlayers selectPlayers, IReportRunner& runner,
                         IUserInterface& ui, QWidget* parent = nullptr);
  ~TfrmPrintGroupPayments() override;

  TPrintGroupPaymentsForm& Form() { return FForm; }

 private:
  TPrintGroupPaymentsForm FForm;
  std::unique_ptr<TFormBinder> FBinder;
};
