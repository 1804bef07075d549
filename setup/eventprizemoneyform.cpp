#include "setup/eventprizemoneyform.h"

#include "model/money/eventprizemoney.h"

TEventPrizeMoneyForm::TEventPrizeMoneyForm() {
  Amount.Caption = QStringLiteral("Amount:");
  Position1.Caption = QStringLiteral("Position:");
}

void TEventPrizeMoneyForm::SetEventPrizeMoney(TEventPrizeMoney* row) {
  FRow = row;
  Amount.SetAmount(row->Amount, 2);
  Position1.SetValue(row->Position1);
  Position2.SetValue(row->Position2);
}

TApplyResult TEventPrizeMoneyForm::Apply() {
  const std::optional<Currency> amount = Amount.Amount();
  if (!amount)
    return Amount.Check();
  FRow->Amount = *amount;
  FRow->Position1 = Position1.Value();
  FRow->Position2 = Position2.Value();
  FRow->Save();
  return TApplyResult::Success();
}
