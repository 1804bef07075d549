// The federation's fee, fine and offence reports: which players or violations each form
// gets, split by the men's and women's tournaments where the federation keeps two.
#include "app/commands/maincommands.h"
#include "app/commands/reportcommands.h"
#include "app/session/mainsession.h"
#include "app/session/mainview.h"
#include "foundation/programcontext.h"
#include "foundation/userinterface.h"
#include "model/events/event.h"
#include "model/information/tournamentinformation.h"
#include "model/kernel/tournament.h"
#include "model/money/codeviolation.h"
#include "model/people/player.h"
#include "model/people/playerlist.h"
#include "reports/federation/printqorlistform.h"
#include "reports/federation/withdrawalsoverviewform.h"
#include "reports/lists/qroutstandingfees.h"

namespace {
bool HasTournamentID(const TTournamentInformation* information) {
  return information && !information->TournamentID.isEmpty();
}

const TTournamentInformation* InformationOfGender(const TTournament& t, int32_t gender) {
  return gender == 1 ? t.MensInformation : t.WomensInformation;
}

// Sorted by gender, payment-issued group and name; one empty entry when there is none.
std::vector<TPlayer*> CollectionPlayers(const TTournament& t,
                                        const std::function<bool(const TPlayer&)>& wanted) {
  TPlayerList list;
  for (TPlayer* player : t.Players())
    if (wanted(*player))
      list.Add(player);
  list.SortGenderIssued();
  std::vector<TPlayer*> players = list.Data();
  if (players.empty())
    players.push_back(nullptr);
  return players;
}

bool NonZero(Currency amount) {
  return amount != Currency();
}
}  // namespace

void ReportFeesReportJuniors(TMainSession& session) {
  const std::optional<QString> header = session.Dialogs().ShowFinesFooter();
  if (!header)
    return;
  const TTournament& t = session.Tournament();
  if (!HasTournamentID(t.MensInformation))
    return;
  TPrintRequest request;
  {
    TBusyCursor busy(session.UI());
    request.Players = CollectionPlayers(t, [](const TPlayer& p) {
      return NonZero(p.PaidInCash) || NonZero(p.CodeViolations().TotalFines()) ||
             NonZero(p.PrizeMoneyDeductionUSD) || NonZero(p.QORRefundUSD) || NonZero(p.QORRefundPaid);
    });
  }
  request.Title = *header;
  request.Kind = 1;
  session.Dialogs().ShowPrint(TDialog::FeesJuniors, request);
}

void ReportCashFinesCollection(TMainSession& session) {
  const std::optional<QString> header = session.Dialogs().ShowFinesFooter();
  if (!header)
    return;
  const TTournament& t = session.Tournament();
  for (int32_t gender : {1, 2}) {
    if (!HasTournamentID(InformationOfGender(t, gender)))
      continue;
    TPrintRequest request;
    // The refund paid is no reason to list a player here.
    request.Players = CollectionPlayers(t, [gender](const TPlayer& p) {
      return p.Gender == gender && (NonZero(p.PaidInCash) || NonZero(p.CodeViolations().TotalFines()) ||
                                    NonZero(p.PrizeMoneyDeductionUSD) || NonZero(p.QORRefundUSD));
    });
    request.Title = *header;
    request.Kind = gender;
    session.Dialogs().ShowPrint(TDialog::CashFinesCollection, request);
  }
}

void ReportFinesList(TMainSession& session) {
  TPrintRequest request;
  {
    TBusyCursor busy(session.UI());
    TPlayerList list;
    for (TPlayer* p : session.Tournament().Players())
      if (NonZero(p->CurrentYearFines) || NonZero(p->KXADFee) || NonZero(p->CurrentYearPF) ||
          NonZero(p->TotalAmountDue) || NonZero(p->MinimumPayment) || NonZero(p->HistoricFines) ||
          NonZero(p->QORRefundPaid))
        list.Add(p);
    list.SortGender();
    request.Players = list.Data();
  }
  session.Dialogs().ShowPrint(TDialog::FinesList, request);
}

void ReportOutstandingFees(TMainSession& session) {
  TPrintRequest request;
  {
    TBusyCursor busy(session.UI());
    TPlayerList list;
    TqrOutstandingFees::CollectPlayers(session.Tournament(), list);
    request.Players = list.Data();
  }
  session.Dialogs().ShowPrint(TDialog::OutstandingFees, request);
}

void ReportOffences(TMainSession& session) {
  if (!IsFederationEdition())
    return;
  const TTournament& t = session.Tournament();
  std::vector<QString> names;
  for (const TCodeViolation* violation : t.CodeViolations())
    if (violation->FollowUp && violation->Player())
      names.push_back(violation->Player()->FLName());
  if (!names.empty())
    session.UI().ShowMessage(TMessageKind::Warning, FollowUpWarning(names));
  for (int32_t gender : {1, 2}) {
    if (!HasTournamentID(InformationOfGender(t, gender)))
      continue;
    TCodeViolationList list;
    for (const TPlayer* player : t.Players())
      if (player->Gender == gender)
        for (TCodeViolation* violation : player->CodeViolations())
          list.Add(violation);
    list.SortQOR();
    TPrintRequest request;
    request.CodeViolations = list.Data();
    if (request.CodeViolations.empty())
      request.CodeViolations.push_back(nullptr);
    for (TEvent* event : t.Events())
      if (event->Gender == gender) {
        request.Event = event;
        break;
      }
    session.Dialogs().ShowPrint(TDialog::QOROffences, request);
  }
}

void EntrySelectNationalRanking(TMainSession& session) {
  TEvent* event = session.View().RosterEvent();
  if (!event) {
    session.UI().ShowMessage(TMessageKind::Information, LoadStr(str::printqorlist::SelectEvent));
    return;
  }
  TPrintRequest request;
  request.Event = event;
  session.Dialogs().ShowPrint(TDialog::SelectNationalRanking, request);
}

void RegisterFederationReportCommands(TMainCommands& commands, TMainSession& session) {
  commands.Register(
      QStringLiteral("ReportFeesReportJuniors"), [&session] { ReportFeesReportJuniors(session); },
      std::vector<TDialog>{TDialog::FinesFooter, TDialog::FeesJuniors});
  commands.Register(
      QStringLiteral("ReportCashFinesCollection"), [&session] { ReportCashFinesCollection(session); },
      std::vector<TDialog>{TDialog::FinesFooter, TDialog::CashFinesCollection});
  commands.Register(
      QStringLiteral("ReportFinesList"), [&session] { ReportFinesList(session); }, TDialog::FinesList);
  commands.Register(
      QStringLiteral("ReportOutstandingFees"), [&session] { ReportOutstandingFees(session); },
      TDialog::OutstandingFees);
  commands.Register(
      QStringLiteral("ReportOffences"), [&session] { ReportOffences(session); }, TDialog::QOROffences);
  commands.Register(
      QStringLiteral("EntrySelectNationalRanking"), [&session] { EntrySelectNationalRanking(session); },
      TDialog::SelectNationalRanking);
}
