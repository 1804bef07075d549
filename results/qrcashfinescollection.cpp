#include "results/qrcashfinescollection.h"

#include "foundation/programcontext.h"
#include "model/events/event.h"
#include "model/kernel/tournament.h"
#include "model/people/country.h"
#include "model/people/player.h"
#include "reports/engine/korvelheader.h"
#include "reports/engine/korvelmemo.h"
#include "reports/federation/qorcontacts.h"

namespace {
namespace cf = str::qrcashfines;
}

TqrCashFinesCollection::TqrCashFinesCollection(const TTournament& tournament, const TQORContacts& contacts)
    : TCollectionReport(tournament,
                        {{"KXAD", 200},
                         {"Name", 440},
                         {"Nat", 110},
                         {"On-site Fines Issued", 200},
                         {"Total Owed: QOR (+); Player (-)", 230},
                         {"", 170},
                         {"Historic Fines", 190},
                         {"Current Year Fines", 190},
                         {"Refund", 170},
                         {"Paid in Cash", 180},
                         {"Prize Money Deductions", 200},
                         {"Total Collected USD", 210},
                         {"Total Collected", 226}},
                        QStringLiteral("Amounts Owed@3-4|Cleared Payment Components@5-10"), true) {
  QRMemoInstructions->Lines =
      LoadStr(cf::Instructions) + u'\n' + contacts.DepartmentTelephone + u'\n' + contacts.DepartmentEmail;
}

void TqrCashFinesCollection::Init(const TPlayerList* playerList) {
  TCollectionReport::Init(playerList);
  // The header shows the last singles event of the gender.
  const int32_t matchType = Gender == 2 ? 2 : 1;
  for (const TEvent* event : FTournament.Events())
    if (event->MatchType() == matchType)
      QRKorvelHeader1->QOREvent = event;
}

QStringList TqrCashFinesCollection::PlayerRow(const TPlayer& player, TCashSubTotal& subTotal) const {
  const TFinesAllocation a = AllocateFines(player, Edition() == edRUREDI);
  subTotal.OnSiteFines += a.OnSiteFines;
  subTotal.PaidKXAD += a.KXADPaid;
  subTotal.HistoricFines += a.HistoricPaid;
  subTotal.CurrentYearFines += a.CurrentYearPaid;
  subTotal.RefundPaid -= a.Refund;
  subTotal.PaidInCash += player.PaidInCash;
  subTotal.Deductions += player.PrizeMoneyDeductionUSD;
  subTotal.Collected += player.PaidInCash + player.PrizeMoneyDeductionUSD - player.QORRefundPaid;
  return {player.MemberID,
          player.LFName(),
          player.Country ? player.Country->Code : QString(),
          CurrencyOrEmpty(a.OnSiteFines),
          CurrencyOrEmpty(a.TotalOwed),
          CurrencyOrEmpty(a.KXADPaid),
          CurrencyOrEmpty(a.HistoricPaid),
          CurrencyOrEmpty(a.CurrentYearPaid),
          CurrencyOrEmpty(-a.Refund),
          CurrencyOrEmpty(player.PaidInCash),
          CurrencyOrEmpty(player.PrizeMoneyDeductionUSD),
          CurrencyOrEmpty(a.Collected),
          QString()};
}

QStringList TqrCashFinesCollection::SumTexts(const TCashSubTotal& t) const {
  return {QString(),
          QString(),
          QString(),
          CurrencyOrEmpty(t.OnSiteFines),
          QString(),
          CurrencyOrEmpty(t.PaidKXAD),
          CurrencyOrEmpty(t.HistoricFines),
          CurrencyOrEmpty(t.CurrentYearFines),
          CurrencyOrEmpty(t.RefundPaid),
          CurrencyOrEmpty(t.PaidInCash),
          CurrencyOrEmpty(t.Deductions),
          CurrencyOrEmpty(t.Collected),
          CurrencyTotal(t.Collected)};
}

TCashSubTotal& TqrCashFinesCollection::GetSubTotal(int32_t issued, int32_t gender) {
  return FindSubTotal(issued, gender, true);
}

QString TqrCashFinesCollection::Title() const {
  return LoadStr(cf::Title);
}

QString TqrCashFinesCollection::EmptyText() const {
  return LoadStr(cf::Empty);
}
