#pragma once

#include "results/codeviolationform.h"
#include "results/matchdialogservices.h"

#include <QDialog>
#include <QPointer>
#include <QString>
#include <functional>

class IClock;
class IUserInterface;
class TTournament;

// The payment, code violation, entry offence and message dialogs as the match and player
// dialogs open them. `run` shows a dialog (empty: exec()), so tests answer it.
class TOfficiatingDialogs final : public IPaymentDialog,
                                  public ICodeViolationDialog,
                                  public IEntryOffenceDialog,
                                  public IMessageDialog {
 public:
  TOfficiatingDialogs(TTournament& tournament, IUserInterface& ui, const IClock& clock, QWidget* owner,
                      QString countryCode, std::function<int(QDialog&)> run = {})
      : FTournament(tournament),
        FUI(ui),
        FClock(clock),
        FOwner(owner),
        FCountryCode(std::move(countryCode)),
        FRun(std::move(run)) {}

  bool EditPayment(TPayment* payment) override;
  bool EditCodeViolation(TCodeViolation* violation) override;
  bool EditEntryOffence(TCodeViolation* violation) override;
  void ShowTournamentMessage(TTournamentMessage* message, IMessageList* list) override;

  // The violation dialog's record print; none leaves its Print button disabled.
  ICodeViolationPrint* ViolationPrint = nullptr;

  // The services of the match dialog these dialogs fill in.
  void Install(TMatchDialogServices& services);

 private:
  int Run(QDialog& dialog);

  TTournament& FTournament;
  IUserInterface& FUI;
  const IClock& FClock;
  QPointer<QWidget> FOwner;
  QString FCountryCode;
  std::function<int(QDialog&)> FRun;
};
