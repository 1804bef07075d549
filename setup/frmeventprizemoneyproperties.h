#pragma once

#include "setup/eventprizemoneyform.h"

#include <QDialog>
#include <memory>

class IUserInterface;
class TFormBinder;

// "Event Prize Money Properties": the widgets of TEventPrizeMoneyForm.
class TfrmEventPrizeMoneyProperties : public QDialog {
 public:
  explicit TfrmEventPrizeMoneyProperties(IUserInterface& ui, QWidget* parent = nullptr);
  ~TfrmEventPrizeMoneyProperties() override;

  TEventPrizeMoneyForm& Form() { return FForm; }
  void SetEventPrizeMoney(TEventPrizeMoney* row);

 private:
  TEventPrizeMoneyForm FForm;
  std::unique_ptr<TFormBinder> FBinder;
};
