#pragma once

#include "reports/federation/withdrawalsoverviewform.h"

#include <QDialog>

class QTreeWidget;

// "Withdrawals": the widgets of TWithdrawalsOverviewForm.
class TfrmWithdrawalsOverview : public QDialog {
 public:
  TfrmWithdrawalsOverview(TQORListServices services, std::function<bool(TWithDrawal*)> editWithdrawal,
                          QWidget* parent = nullptr);

  TWithdrawalsOverviewForm& Form() { return FForm; }
  QTreeWidget* List() const { return lvWithdrawal; }

 private:
  void Refresh();
  void Guarded(const std::function<void()>& handler);

  IUserInterface& FUI;
  TWithdrawalsOverviewForm FForm;
  QTreeWidget* lvWithdrawal = nullptr;
};
