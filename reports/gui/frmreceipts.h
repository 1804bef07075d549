#pragma once

#include "reports/lists/receiptsform.h"

#include <QDialog>
#include <memory>

class IUserInterface;
class TFormBinder;

// "Receipts": one receipt per page, and collating. OK prints and closes.
class TfrmReceipts : public QDialog {
 public:
  TfrmReceipts(TReceiptsForm::TMakeReceipt makeReceipt, IReportRunner& runner, IUserInterface& ui,
               QWidget* parent = nullptr);
  ~TfrmReceipts() override;

  TReceiptsForm& Form() { return FForm; }

 private:
  TReceiptsForm FForm;
  std::unique_ptr<TFormBinder> FBinder;
};
