#include "federation/entriesimport.h"

#include "federation/federationfile.h"
#include "federation/federationfilecontracts.h"
#include "federation/soapcontracts_entrylist.h"
#include "federation/soapcontracts_ranking.h"
#include "federation/soapcontracts_tournament.h"
#include "federation/tournamentimport.h"
#include "foundation/programcontext.h"
#include "foundation/simplexml.h"
#include "foundation/stringtable.h"
#include "foundation/xmldocumentcheck.h"
#include "foundation/xmlnode.h"
#include "model/events/event.h"
#include "model/events/stageentry.h"
#include "model/kernel/tournament.h"
#include "model/money/codeviolation.h"
#include "model/people/country.h"
#include "model/people/entry.h"
#include "model/people/entrylist.h"
#include "model/people/player.h"
#include "model/rankings/playerzrp.h"
#include "storage/masterlistupdates.h"

#include <cmath>

namespace str::entriesimport {
inline constexpr TStringEntry Damaged{0, "The entries cannot be imported: %1"};
}  // namespace str::entriesimport

namespace {
// Acceptance type, stage type and entry status of an entry list row.
struct TEntryPlace {
  int32_t AcceptType = 1;
  int32_t StageType = 1;
  int32_t Status = 0;
};

TEntryPlace PlaceOfSection(int32_t section) {
  if (section == 2)
    return {2, 2, 0};
  if (section == 3)
    return {3, 9998, 0};
  return {1, 1, 0};
}

void ApplyEntryStatus(TEntryPlace& place, int32_t status, int32_t specialCategory) {
  const auto main = [&place](int32_t entryStatus) { place = {1, 1, entryStatus}; };
  switch (status) {
    case 1: main(Edition() == edRERUD ? 4 : 0); break;
    case 2: place = {specialCategory == 2 ? 5 : 2, 2, 0}; break;
    case 3: place = {specialCategory == 2 ? 6 : specialCategory == 3 ? 7 : 3, 2, 0}; break;
    case 7: main(30); break;
    case 8: main(24); break;
    case 9: main(23); break;
    case 10: main(32); break;
    case 11: main(31); break;
    case 13: main(8); break;
    case 14: main(10); break;
    case 15: main(34); break;
    case 32: place.Status = 35; break;
    case 33: main(36); break;
    default: break;
  }
}

TDateTime EntryImportDay(const TSoapMember<TSoapDateTime>& member) {
  if (!member.Specified() || !member().Date.isValid())
    return 0;
  return member().AsDateTime();
}
}  // namespace

TEntriesImport::TEntriesImport(TTournament& tournament, TTournamentImport& events, IMasterListUpdates* masterList)
    : FTournament(tournament), FEvents(events), FMasterList(masterList) {}

bool TEntriesImport::IsOffenceWithdrawalCode(const QString& reason) {
  return reason == u"PFLWMD" || reason == u"PFLWQD";
}

bool TEntriesImport::IsImportableEntry(int32_t section, int32_t status, const QString& firstReason,
                                       const QString& secondReason) {
  if (IsOffenceWithdrawalCode(firstReason) || IsOffenceWithdrawalCode(secondReason))
    return true;
  return !(section == 4 || section == 5 || status == 4 || status == 5 || status == 6);
}

void TEntriesImport::ImportEntriesFromFile(const QString& text) {
  const auto missing = [this](const char* node) {
    if (ShowError)
      ShowError(QStringLiteral("[%1] node not found in XML").arg(QLatin1String(node)));
  };
  // A damaged document is refused whole: read as far as it goes it would make players and
  // entries of half a list.
  if (const QString damage = XmlDocumentDamage(QStringView(text)); !damage.isEmpty()) {
    if (ShowError)
      ShowError(LoadStr(str::entriesimport::Damaged).arg(damage));
    return;
  }
  TSimpleXML xml;
  xml.LoadFromString(text);
  const TXMLNode* first = FederationFileRoot(xml);
  const TXMLNode* tournaments = first ? first->FindNode(u"Tournaments") : nullptr;
  if (!tournaments)
    return missing("Tournaments");
  const TXMLNode* element = tournaments->FindNode(u"TournamentDataContractV1");
  if (!element)
    return missing("TournamentDataContractV1");
  const TXMLNode* lists = element->FindNode(u"TournamentEntryLists");
  if (!lists)
    return missing("TournamentEntryLists");
  TournamentPackageDataContract package;
  TournamentDataContract tournament;
  auto& entryLists = tournament.TournamentEntryLists.Edit();
  for (int i = 0; i < lists->Nodes().Count(); ++i)
    entryLists.push_back(ReadFederationFileContract<TournamentEntryListDataContract>(lists->Nodes().GetItem(i)));
  package.Tournaments.Edit().push_back(std::move(tournament));
  const TXMLNode* players = first->FindNode(u"Players");
  if (!players)
    missing("Players");
  auto& packagePlayers = package.Players.Edit();
  for (int i = 0; players && i < players->Nodes().Count(); ++i)
    packagePlayers.push_back(ReadFederationFileContract<PlayerDataContract4>(players->Nodes().GetItem(i)));
  ImportEntries(package);
}

void TEntriesImport::ImportEntries(const TournamentPackageDataContract& package) {
  const int edition = Edition();
  const auto& packagePlayers = package.Players();
  const auto findPackagePlayer = [&packagePlayers](const QString& id) -> const PlayerDataContract4* {
    for (const PlayerDataContract4& p : packagePlayers)
      if (p.ProviderPlayerId() == id)
        return &p;
    return nullptr;
  };
  for (const TournamentDataContract& tournament : package.Tournaments()) {
    for (const TournamentEntryListDataContract& list : tournament.TournamentEntryLists()) {
      TEvent* event = FEvents.FindFederationEvent(list.MatchTypeId(), list.PlayerTypeId(),
                                                  edition == edZIVOVA ? list.WheelchairDrawTypeId() : 0,
                                                  list.AgeCategoryId());
      if (!event)
        continue;
      int32_t counter = 0;
      int32_t previousSection = -1;
      const bool doubles = event->EventType == 2;
      for (const TournamentEntryListEntryDataContract& row : list.Entries()) {
        const int32_t section = row.SectionId();
        const int32_t status = row.StatusId();
        QString reasons[2];
        TDateTime dates[2] = {0, 0};
        QString ids[2];
        TPlayer* players[2] = {nullptr, nullptr};
        const TournamentEntryListEntryPlayerDataContract* last = nullptr;
        const auto& entryPlayers = row.Players();
        for (size_t i = 0; i < entryPlayers.size(); ++i) {
          const TournamentEntryListEntryPlayerDataContract& ep = entryPlayers[i];
          last = &ep;
          if (i < 2) {
            reasons[i] = ep.WithdrawalReasonCode();
            dates[i] = EntryImportDay(ep.WithdrawalDate);
          }
          if (!IsImportableEntry(section, status, reasons[0], reasons[1]))
            continue;
          if (i < 2)
            ids[i] = ep.PlayerId();
          const PlayerDataContract4* source = findPackagePlayer(ep.PlayerId());
          if (!source)
            continue;
          TPlayer* player = FTournament.Players().ItemByForeignID(source->ProviderPlayerId().trimmed());
          if (!player) {
            player = FTournament.Players().Add();
            player->SetName(source->FamilyName());
            player->SetFirstName(source->GivenName());
            player->Gender = source->GenderId();
            if (source->BirthDate.Specified() && source->BirthDate().Date.isValid())
              player->SetDateOfBirth(std::floor(source->BirthDate().AsUtc()));
            player->Country = FTournament.Countries().FindISOCode(source->NationalityCountryCode());
            player->RankingCountry = FTournament.Countries().FindISOCode(ep.NationalRankCountryCode());
            player->AcceptNationalRanking = ep.NationalRank();
            player->ForeignID = source->ProviderPlayerId();
            if (FMasterList)
              FMasterList->UpdatePlayerFromMasterList(player);
            player->Save();
            if (ep.WorldRating.Specified()) {
              player->PlayerZRP()->ZRPSinglesPoints = ep.WorldRating().AsDouble();
              player->PlayerZRP()->Save();
            }
          }
          if (i < 2)
            players[i] = player;
        }
        TEntryPlace place = PlaceOfSection(section);
        TEntry* entry = nullptr;
        if (players[0] && !players[0]->Entries().FindEvent(event)) {
          entry = FTournament.Entries().Add();
          entry->SetEvent(event);
          entry->SetPlayer1(players[0]);
          entry->SetPlayer2(players[1]);
          entry->QOROrder = row.Position();
          entry->AcceptType = place.AcceptType;
          entry->ProtectedRanking1 = last && last->ProtectedRankUsedFlag();
          entry->Save();
        }
        if (!entry)
          continue;
        ApplyEntryStatus(place, status, row.SpecialCategoryId());
        entry->AcceptType = place.AcceptType;
        if (!event->SeparateSeeding() && place.StageType == 2)
          place.StageType = 1;
        if (entry->ProtectedRanking1) {
          if (entry->AcceptType == 1)
            place.Status = players[0]->Gender == 2 ? 22 : 21;
          players[0]->AcceptProRanking = last ? last->ProtectedRank() : 0;
          players[0]->Save();
        }
        if (section != previousSection) {
          counter = 1;
          previousSection = section;
        }
        if (entry->AcceptType >= 5 && entry->AcceptType <= 7) {
          entry->AcceptPosition = 0;
        } else {
          entry->AcceptPosition = counter;
          ++counter;
        }
        const bool mainOrQual = entry->AcceptType == 1 || entry->AcceptType == 2;
        if (edition == edRERUD) {
          if (doubles) {
            entry->SignedIn = 5;
            place.Status = 4;
          } else if (mainOrQual) {
            entry->SignedIn = 5;
          }
        } else if (edition == edDEZURA) {
          if (!doubles && mainOrQual)
            entry->SignedIn = 5;
        } else if (edition == edRUREDI) {
          const int32_t type = TournamentType;
          if (!doubles && (type == 1 || type == 2 || type == 4 || type == 5))
            entry->SignedIn = 5;
          if (doubles && (type == 2 || type == 5))
            entry->SignedIn = 5;
          if (doubles && (type == 1 || type == 3 || type == 4))
            entry->AcceptType = 10;
        } else if (edition == edRURODE) {
          if (mainOrQual)
            entry->SignedIn = 1;
        }
        for (int i = 0; i < 2; ++i) {
          if (!IsOffenceWithdrawalCode(reasons[i]))
            continue;
          TCodeViolation* offence = FTournament.CodeViolations().Add();
          offence->OffenceType = 1;
          offence->Event = event;
          offence->SetMatch(nullptr);
          offence->SetPlayer(FTournament.Players().ItemByForeignID(ids[i]));
          offence->SortOrder = 1;
          offence->EntryOffence = doubles ? 7 : 1;
          offence->WithdrawalMethod = reasons[i] == u"PFLWMD" ? 13 : 14;
          offence->Reason = 1;
          offence->Date = dates[i];
          offence->CalculateOffence();
          offence->Save();
          place.StageType = 9999;
        }
        entry->Entered = true;
        entry->Save();
        if (TStageEntry* stageEntry = entry->AddToStageType(place.StageType)) {
          stageEntry->Status = place.Status;
          stageEntry->Save();
        }
      }
    }
  }
}
