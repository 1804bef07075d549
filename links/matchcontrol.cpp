#include "links/matchcontrol.h"

#include "foundation/exceptions.h"
#include "foundation/xmlnode.h"
#include "links/jxmcbase.h"
#include "links/jxmcxml.h"
#include "links/linkerror.h"
#include "model/kernel/alltournamentkinds.h"
#include "model/vocabulary/vocabulary.h"

namespace {
const QString UpdateGroup = QStringLiteral("Update");
const QString TournamentGroup = QStringLiteral("Tournament");

bool IsAction(const QString& action, const char* name) {
  return action.compare(QLatin1String(name), Qt::CaseInsensitive) == 0;
}

// root -> Update -> Tournament of a received document; none when either is missing.
TXMLNode* UpdateTournament(const TJXMCXml& document) {
  TXMLNode* root = document.Root();
  TXMLNode* update = root ? document.GetGroup(root, UpdateGroup) : nullptr;
  return update ? document.GetGroup(update, TournamentGroup) : nullptr;
}

// The children of the named list group below node, in document order.
std::vector<TXMLNode*> Records(const TJXMCXml& document, TXMLNode* node, const char* list) {
  std::vector<TXMLNode*> records;
  if (TXMLNode* group = document.GetGroup(node, QString::fromLatin1(list)))
    for (int i = 0; i < group->Nodes().Count(); ++i)
      records.push_back(group->Nodes().GetItem(i));
  return records;
}

int32_t IdOf(const TJXMCXml& document, TXMLNode* record, const char* item = "ID") {
  return document.GetItemAsInteger(record, QString::fromLatin1(item));
}

// The entity an id names; none for 0 or an id the collection does not hold.
template <class TCollectionOf>
auto Named(const TCollectionOf& collection, int32_t id) {
  return id > 0 ? collection.ItemByID(id) : nullptr;
}
}  // namespace

bool TMatchControl::ForwardsOnlyRoundRobins(int32_t organization) {
  for (const int32_t listed : {28, 31, 39, 41, 57, 59, 85})
    if (organization == listed)
      return true;
  return false;
}

TMatchControl::TMatchControl(TTournament& tournament, const TConfiguration& configuration)
    : FTournament(tournament), FConfiguration(configuration) {}

void TMatchControl::Connect(TJXMCBase& link) {
  link.OnReceiveData = [this](TJXMCBase* sender, const QString& action, TJXMCXml& request, TJXMCXml& reply) {
    ReceiveData(*sender, action, request, reply);
  };
  link.OnProcessUpdate = [this](TJXMCXml& update) { ProcessMCUpdate(update); };
}

void TMatchControl::Skip(const QString& kind, int32_t id) const {
  if (Window)
    Window->WriteLog(QStringLiteral("Palvento Network: %1 %2 not found, record skipped").arg(kind).arg(id));
}

// ---- the receive handler -------------------------------------------------------------------

void TMatchControl::ReceiveData(TJXMCBase& link, const QString& action, TJXMCXml& request, TJXMCXml& reply) {
  const bool snapshot = IsAction(action, "SENDTOURNAMENTINFO");
  const bool records = IsAction(action, "ADDRECORD");
  if (IsAction(action, "SENDUPDATE")) {
    auto copy = std::make_unique<TJXMCXml>();
    copy->LoadFromString(request.AsUnicodeString());
    link.QueueUpdate(std::move(copy));
    return;
  }
  if (!snapshot && !records)
    return;  // "PING", "LOGIN" and anything else: acknowledged
  TXMLNode* node = reply.AddGroup(reply.AddGroup(reply.Root(), QStringLiteral("Result")), TournamentGroup);
  const bool ran = link.RunOnMainThread([&] {
    if (snapshot)
      WriteMCTournament(node, reply);
    else
      ApplyMCWarningsAndPayments(node, request, reply);
  });
  if (!ran)
    throw ELinkError(QStringLiteral("The tournament is being closed"));
}

// ---- updates -------------------------------------------------------------------------------

void TMatchControl::ProcessMCUpdate(TJXMCXml& update) {
  TXMLNode* tournament = UpdateTournament(update);
  if (!tournament)
    return;
  if (TXMLNode* group = update.GetGroup(tournament, QStringLiteral("Matches")))
    UpdateMatches(update, group);
  if (TXMLNode* group = update.GetGroup(tournament, QStringLiteral("Courts")))
    UpdateCourts(update, group);
  if (TXMLNode* group = update.GetGroup(tournament, QStringLiteral("Players")))
    UpdatePlayers(update, group);
  if (TXMLNode* group = update.GetGroup(tournament, QStringLiteral("MatchWarnings")))
    UpdateWarnings(update, group);
}

void TMatchControl::UpdateMatches(TJXMCXml& u, TXMLNode* group) {
  for (int i = 0; i < group->Nodes().Count(); ++i) {
    TXMLNode* r = group->Nodes().GetItem(i);
    TMatch* match = Named(FTournament.Matches(), IdOf(u, r));
    if (!match) {
      Skip(QStringLiteral("match"), IdOf(u, r));
      continue;
    }
    match->CacheUpdate();
    // Every item is applied; a missing one counts as 0, empty or false.
    match->SetWinner(u.GetItemAsInteger(r, QStringLiteral("Winner")));
    match->SetScoreStatus(u.GetItemAsInteger(r, QStringLiteral("ScoreStatus")));
    match->SetDuration(u.GetItemAsInteger(r, QStringLiteral("Duration")));
    match->Shuttles = u.GetItemAsInteger(r, QStringLiteral("Shuttles"));
    match->matchOrder = u.GetItemAsInteger(r, QStringLiteral("MatchOrder"));
    match->Status = u.GetItemAsInteger(r, QStringLiteral("Status"));
    match->Highlight = u.GetItemAsInteger(r, QStringLiteral("Highlight"));
    match->Note = u.GetItemAsString(r, QStringLiteral("Note"));
    match->SetCourt(Named(FTournament.Courts(), IdOf(u, r, "CourtID")));
    match->SetOfficial1(Named(FTournament.Officials(), IdOf(u, r, "Official1ID")));
    match->SetOfficial2(Named(FTournament.Officials(), IdOf(u, r, "Official2ID")));
    match->ScoreSheetPrinted = u.GetItemAsBoolean(r, QStringLiteral("ScoreSheetPrinted"));
    match->ForwardLoser = u.GetItemAsBoolean(r, QStringLiteral("ForwardLoser"));
    match->StartTime = u.GetItemAsDateTime(r, QStringLiteral("StartTime"));
    match->EndTime = u.GetItemAsDateTime(r, QStringLiteral("EndTime"));
    if (TXMLNode* sets = u.GetGroup(r, QStringLiteral("Sets"))) {
      const int32_t count = sets->Nodes().Count();
      for (int32_t n = 1; n <= count && n <= 7; ++n) {
        TXMLNode* set = sets->Nodes().GetItem(n - 1);
        match->SetScores(n, 1, u.GetItemAsInteger(set, QStringLiteral("T1")));
        match->SetScores(n, 2, u.GetItemAsInteger(set, QStringLiteral("T2")));
        match->SetScores(n, 3, u.GetItemAsInteger(set, QStringLiteral("TB"), -1));
      }
      // The sets after the last sent lose their games; their tie-breaks stay.
      if (count <= 6)
        for (int32_t n = count + 1; n <= 7; ++n) {
          match->SetScores(n, 1, 0);
          match->SetScores(n, 2, 0);
        }
    }
    match->ProcessWinner();
    if (FTournament.Sport() == sportTennis) {
      if (match->IsComplete())
        match->MoveCompleteMatch();
      else
        match->MoveIncompleteMatch();
    }
    if (match->Winner() != 0 && Window)
      Window->MatchOffCourt(match);
    ForwardLinks(*match);
  }
}

void TMatchControl::ForwardLinks(TMatch& match) {
  TDraw* draw = match.Draw();
  if (!draw || !draw->Ready() || match.MatchDrawType() == 2)
    return;
  if (ForwardsOnlyRoundRobins(FTournament.Organization()) && draw->DrawType != drawTypeRoundRobin)
    return;
  std::vector<TLink*> links(draw->Links().begin(), draw->Links().end());
  for (TLink* link : links)
    link->AutoForward(true);
}

void TMatchControl::UpdateCourts(TJXMCXml& u, TXMLNode* group) {
  for (int i = 0; i < group->Nodes().Count(); ++i) {
    TXMLNode* r = group->Nodes().GetItem(i);
    TCourt* court = Named(FTournament.Courts(), IdOf(u, r));
    if (!court) {
      Skip(QStringLiteral("court"), IdOf(u, r));
      continue;
    }
    TMatch* match = Named(FTournament.Matches(), IdOf(u, r, "MatchID"));
    if (!Window)
      continue;
    if (match)
      Window->MatchToCourt(match, court);
    else
      Window->FreeCourt(court);
  }
}

void TMatchControl::UpdatePlayers(TJXMCXml& u, TXMLNode* group) {
  for (int i = 0; i < group->Nodes().Count(); ++i) {
    TXMLNode* r = group->Nodes().GetItem(i);
    const int32_t id = IdOf(u, r);
    TPlayer* player = Named(FTournament.Players(), id);
    if (!player)
      player = Named(FTournament.Teams(), id);
    if (!player) {
      Skip(QStringLiteral("player"), id);
      continue;
    }
    player->WeightChecked = u.GetItemAsBoolean(r, QStringLiteral("WeightChecked"));
    player->entryWeight = u.GetItemAsFloat(r, QStringLiteral("EntryWeight"));
    player->Weight = u.GetItemAsFloat(r, QStringLiteral("Weight"));
    player->Weight2 = u.GetItemAsFloat(r, QStringLiteral("Weight2"));
    player->LastTimeOnCourt = u.GetItemAsDateTime(r, QStringLiteral("LastTimeOnCourt"));
    player->CheckedIn = u.GetItemAsBoolean(r, QStringLiteral("CheckedIn"));
    player->FirstCheckIn = u.GetItemAsBoolean(r, QStringLiteral("FirstCheckIn"));
    player->Discount = Currency::FromDouble(u.GetItemAsFloat(r, QStringLiteral("Discount")));
    player->Save();
  }
  if (Window)
    Window->UpdateWeightScreen();
}

void TMatchControl::UpdateWarnings(TJXMCXml& u, TXMLNode* group) {
  for (int i = 0; i < group->Nodes().Count(); ++i) {
    TXMLNode* r = group->Nodes().GetItem(i);
    TMatchWarning* warning = Named(FTournament.MatchWarnings(), IdOf(u, r));
    if (!warning) {
      Skip(QStringLiteral("match warning"), IdOf(u, r));
      continue;
    }
    warning->GUID = u.GetItemAsString(r, QStringLiteral("GUID"));
    warning->SetMatch(Named(FTournament.Matches(), IdOf(u, r, "MatchID")));
    warning->SetPlayer(Named(FTournament.Players(), IdOf(u, r, "PlayerID")));
    warning->PlayTime = u.GetItemAsDateTime(r, QStringLiteral("PlayTime"));
    warning->TimeStamp = u.GetItemAsDateTime(r, QStringLiteral("TimeStamp"));
    warning->Status = u.GetItemAsInteger(r, QStringLiteral("Status"));
    warning->Save();
  }
}

// ---- new warnings and payments ---------------------------------------------------------------

void TMatchControl::ApplyMCWarningsAndPayments(TXMLNode* node, TJXMCXml& request, TJXMCXml& reply) {
  TXMLNode* tournament = UpdateTournament(request);
  if (!tournament)
    return;
  for (TXMLNode* r : Records(request, tournament, "MatchWarnings")) {
    // A stored warning's id updates it; 0 or an unknown id makes a new row.
    TMatchWarning* warning = Named(FTournament.MatchWarnings(), IdOf(request, r));
    if (!warning)
      warning = FTournament.MatchWarnings().Add();
    warning->GUID = request.GetItemAsString(r, QStringLiteral("GUID"));
    warning->SetMatch(Named(FTournament.Matches(), IdOf(request, r, "MatchID")));
    warning->SetPlayer(Named(FTournament.Players(), IdOf(request, r, "PlayerID")));
    warning->PlayTime = request.GetItemAsDateTime(r, QStringLiteral("PlayTime"));
    warning->TimeStamp = request.GetItemAsDateTime(r, QStringLiteral("TimeStamp"));
    warning->Status = request.GetItemAsInteger(r, QStringLiteral("Status"));
    warning->Save();
    TXMLNode* stored = reply.AddMatchWarning(node, warning->ID());
    reply.AddStringItem(stored, QStringLiteral("GUID"), warning->GUID);
  }
  for (TXMLNode* r : Records(request, tournament, "Payments")) {
    TPayment* payment = Named(FTournament.Payments(), IdOf(request, r));
    if (!payment)
      payment = FTournament.Payments().Add();
    payment->GUID = request.GetItemAsString(r, QStringLiteral("GUID"));
    payment->SetPlayer(Named(FTournament.Players(), IdOf(request, r, "PlayerID")));
    payment->Amount = Currency::FromDouble(request.GetItemAsFloat(r, QStringLiteral("Amount")));
    payment->PaymentDate = request.GetItemAsDateTime(r, QStringLiteral("PaymentDate"));
    payment->PaymentType = request.GetItemAsInteger(r, QStringLiteral("PaymentType"));
    payment->Code = request.GetItemAsString(r, QStringLiteral("Code"));
    payment->Save();
    TXMLNode* stored = reply.AddPayment(node, payment->ID(), payment->Amount);
    if (payment->Player())
      reply.AddIntegerItem(stored, QStringLiteral("PlayerID"), payment->Player()->ID());
    reply.AddStringItem(stored, QStringLiteral("GUID"), payment->GUID);
  }
}
