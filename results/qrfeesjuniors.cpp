#include "results/qrfeesjuniors.h"

#include "foundation/oneof.h"
#include "foundation/programcontext.h"
#include "model/events/event.h"
#include "model/information/tournamentinformation.h"
#include "model/kernel/tournament.h"
#include "model/people/country.h"
#include "model/people/player.h"
#include "reports/engine/korvelheader.h"
#include "reports/engine/korvellabel.h"
#include "reports/engine/korvelmemo.h"
#include "reports/federation/qorcontacts.h"

namespace {
namespace fj = str::qrfeesjuniors;
}

TqrFeesJuniors::TqrFeesJuniors(const TTournament& tournament, const TQORContacts& contacts)
    : TCollectionReport(tournament,
                        {{"KXAD", 300},
                         {"Name", 650},
                         {"Nat", 150},
                         {"KXAD Fee", 300},
                         {"Refund", 300},
                         {"KXAD Fee", 300},
                         {"Total Collected", 350},
                         {"Total Collected", 366}},
                        QStringLiteral("Paid In Cash@5-5"), false),
      FContacts(contacts) {
  lblSignature->Caption = LoadStr(fj::Signature);
  // Organization 83 pays into its own account.
  if (tournament.Organization() == 83)
    TextBlock = {LoadStr(fj::Instructions), contacts.Organization83BankDetails};
  else
    TextBlock = {LoadStr(fj::Instructions), contacts.BankDetails};
}

void TqrFeesJuniors::Init(const TPlayerList* playerList) {
  TCollectionReport::Init(playerList);
  if (Edition() == edMVJX)
    TextBlock = {LoadStr(fj::MalvoriInstructions), FContacts.MalvoriBankDetails};
  const bool men = Gender != 2;
  for (const TEvent* event : FTournament.Events())
    if (IsOneOf(event->MatchType(),
                men ? std::initializer_list<int>{1, 11} : std::initializer_list<int>{2, 12})) {
      QRKorvelHeader1->QOREvent = event;
      TextBlock[0].replace(
          QStringLiteral("{TOURNAMENTKEY}"),
          u'[' + (TournamentInformation ? TournamentInformation->TournamentID : QString()) + u']');
    }
  QRMemoInstructions->Lines = LoadStr(fj::Heading) + QStringLiteral("\n\n") + TextBlock.join(u'\n');
}

QString TqrFeesJuniors::GroupTitle(int32_t issued) const {
  switch (issued) {
    case 11:
      return LoadStr(str::feescollection::MidweekReport);
    case 12:
      return LoadStr(str::feescollection::FinalReport);
    default:
      return TCollectionReport::GroupTitle(issued);
  }
}

QStringList TqrFeesJuniors::PlayerRow(const TPlayer& player, TCashSubTotal& subTotal) const {
  const TFeesAllocation a = AllocateFees(player);
  subTotal.PaidKXAD += a.KXADPaid;
  subTotal.RefundPaid -= a.Refund;
  subTotal.Collected += a.Collected;
  return {player.MemberID,
          player.LFName(),
          player.Country ? player.Country->Code : QString(),
          CurrencyOrEmpty(a.KXADFee),
          CurrencyOrEmpty(-a.Refund),
          CurrencyOrEmpty(a.KXADPaid),
          CurrencyOrEmpty(a.Collected),
          QString()};
}

QStringList TqrFeesJuniors::SumTexts(const TCashSubTotal& t) const {
  return {QString(),
          QString(),
          QString(),
          QString(),
          CurrencyOrEmpty(t.RefundPaid),
          CurrencyOrEmpty(t.PaidKXAD),
          CurrencyOrEmpty(t.Collected),
          CurrencyTotal(t.Collected)};
}

TCashSubTotal& TqrFeesJuniors::GetSubTotal(int32_t issued, int32_t gender) {
  return FindSubTotal(issued, gender, false);
}

QString TqrFeesJuniors::Title() const {
  return LoadStr(fj::Title);
}

QString TqrFeesJuniors::EmptyText() const {
  return LoadStr(fj::Empty);
}
