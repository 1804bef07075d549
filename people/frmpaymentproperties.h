#pragma once

#include "controls/rowlist.h"
#include "people/paymentform.h"
#include "results/matchdialogservices.h"

#include <QDialog>
#include <QPointer>
#include <functional>
#include <memory>

class IUserInterface;
class QComboBox;
class QLineEdit;
class TFormBinder;

// "Payment Properties": the widgets of TPaymentForm.
class TfrmPaymentProperties : public QDialog {
 public:
  TfrmPaymentProperties(TTournament& tournament, IUserInterface& ui, const IClock& clock, QWidget* parent = nullptr);
  ~TfrmPaymentProperties() override;

  void SetPayment(TPayment* payment);
  TPaymentForm& Form() { return FForm; }

  QLineEdit* edtAmount = nullptr;
  QComboBox* cbPaymentType = nullptr;

 private:
  TPaymentForm FForm;
  std::unique_ptr<TFormBinder> FBinder;
};

// A payments list's columns and rows: picture, date and time, type, amount.
QStringList PaymentListColumns();
std::vector<TRowList::TRow> PaymentListRows(const std::vector<TPaymentRow>& rows);

// Opens the payment dialog for the match, player and club dialogs; `run` shows it (empty:
// exec()), so tests answer it.
class TPaymentDialogs final : public IPaymentDialog {
 public:
  TPaymentDialogs(TTournament& tournament, IUserInterface& ui, const IClock& clock, QWidget* owner,
                  std::function<int(QDialog&)> run = {})
      : FTournament(tournament), FUI(ui), FClock(clock), FOwner(owner), FRun(std::move(run)) {}
  bool EditPayment(TPayment* payment) override;

 private:
  TTournament& FTournament;
  IUserInterface& FUI;
  const IClock& FClock;
  QPointer<QWidget> FOwner;
  std::function<int(QDialog&)> FRun;
};
