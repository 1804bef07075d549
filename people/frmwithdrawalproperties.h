#pragma once

#include "people/withdrawalform.h"

#include <QDialog>
#include <memory>

class IUserInterface;
class QComboBox;
class TFormBinder;

// "Withdrawal/Retirement Properties": the widgets of TWithdrawalForm.
class TfrmWithdrawalProperties : public QDialog {
 public:
  TfrmWithdrawalProperties(IUserInterface& ui, const IClock& clock, QWidget* parent = nullptr);
  ~TfrmWithdrawalProperties() override;

  void SetWithdrawal(TWithDrawal* withdrawal);
  TWithdrawalForm& Form() { return FForm; }
  QComboBox* cbType = nullptr;

 private:
  TWithdrawalForm FForm;
  std::unique_ptr<TFormBinder> FBinder;
};

// "Ranking Properties": the widgets of TRankingEntryForm.
class TfrmRankingEntryProperties : public QDialog {
 public:
  TfrmRankingEntryProperties(TTournament& tournament, IUserInterface& ui, QWidget* parent = nullptr);
  ~TfrmRankingEntryProperties() override;

  void SetRankingEntry(TRankingEntry* entry);
  TRankingEntryForm& Form() { return FForm; }
  QComboBox* cbCategory = nullptr;

 private:
  TRankingEntryForm FForm;
  std::unique_ptr<TFormBinder> FBinder;
};
