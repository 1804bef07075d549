#pragma once

#include "finance/incomeform.h"

#include <QDialog>
#include <functional>
#include <memory>

class QLabel;
class QTabWidget;
class QTreeWidget;
class TFormBinder;

// One budget line: name and amount, with Apply, OK and Cancel.
class TfrmIncomeProperties : public QDialog {
 public:
  TfrmIncomeProperties(IUserInterface& ui, QWidget* parent = nullptr);
  ~TfrmIncomeProperties() override;

  TIncomePropertiesForm& Form() { return FForm; }
  void SetIncome(TIncome* income);

 private:
  TIncomePropertiesForm FForm;
  std::unique_ptr<TFormBinder> FBinder;
};

// "Income and Expenditure": the two pages of TIncomeForm with a list, a total, Add and
// Delete each, and Print and Close below.
class TfrmIncome : public QDialog, private IIncomePropertiesDialog {
 public:
  TfrmIncome(TTournament& tournament, IReportRunner& runner, IUserInterface& ui, QWidget* parent = nullptr);

  TIncomeForm& Form() { return FForm; }
  QTreeWidget* List(int32_t page) const { return FLists[page]; }
  QTabWidget* Pages() const { return FPages; }
  // The sub-dialog that edits a line; tests replace it.
  void SetPropertiesDialog(IIncomePropertiesDialog* dialog) { FPropertiesDialog = dialog; }

 private:
  bool ShowIncomeProperties(TIncome* income) override;
  void ShowPage(int32_t page);
  void TakeSelection(int32_t page);
  void RunOnPage(int32_t page, const std::function<void()>& handler);

  IUserInterface& FUI;
  IIncomePropertiesDialog* FPropertiesDialog = nullptr;
  TIncomeForm FForm;
  QTabWidget* FPages = nullptr;
  QTreeWidget* FLists[2] = {nullptr, nullptr};
  QLabel* FTotals[2] = {nullptr, nullptr};
};
