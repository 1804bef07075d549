// The federation's entry lists turned into players, entries and stage entries.
#include "federation/entriesimport.h"

#include "federation/soapcontracts_entrylist.h"
#include "federation/soapcontracts_ranking.h"
#include "federation/soapcontracts_tournament.h"
#include "federation/tournamentimport.h"
#include "foundation/datetime.h"
#include "foundation/programcontext.h"
#include "model/events/event.h"
#include "model/events/stage.h"
#include "model/events/stageentry.h"
#include "model/kernel/tournament.h"
#include "model/money/codeviolation.h"
#include "model/people/entry.h"
#include "model/people/player.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class TNoFederationSettings final : public IFederationSettings {
 public:
  void SetInteger(const QString&, int32_t) override {}
  void SetString(const QString&, const QString&) override {}
  void SetBool(const QString&, bool) override {}
  void SetDate(const QString&, TDateTime) override {}
};

struct TPackageRow {
  int section, status, position;
  std::vector<std::pair<const char*, const char*>> players;  // id, withdrawal reason
  int special = 0;
  bool protectedRank = false;
};

TournamentPackageDataContract EntryPackage(int matchType, int playerType, const std::vector<TPackageRow>& rows) {
  TournamentEntryListDataContract list;
  list.MatchTypeId = matchType;
  list.PlayerTypeId = playerType;
  list.AgeCategoryId = 0;
  TournamentPackageDataContract package;
  for (const TPackageRow& r : rows) {
    TournamentEntryListEntryDataContract row;
    row.SectionId = r.section;
    row.StatusId = r.status;
    row.Position = r.position;
    row.SpecialCategoryId = r.special;
    for (const auto& [id, reason] : r.players) {
      TournamentEntryListEntryPlayerDataContract p;
      p.PlayerId = QString::fromUtf8(id);
      if (*reason)
        p.WithdrawalReasonCode = QString::fromUtf8(reason);
      p.ProtectedRankUsedFlag = r.protectedRank;
      p.ProtectedRank = 17;
      row.Players.Edit().push_back(p);
      PlayerDataContract4 person;
      person.ProviderPlayerId = QString::fromUtf8(id);
      person.FamilyName = QStringLiteral("Family ") + QString::fromUtf8(id);
      person.GenderId = playerType == 2 ? 2 : 1;
      package.Players.Edit().push_back(person);
    }
    list.Entries.Edit().push_back(row);
  }
  TournamentDataContract tournament;
  tournament.TournamentEntryLists.Edit().push_back(list);
  package.Tournaments.Edit().push_back(tournament);
  return package;
}

class EntriesImportTest : public ::testing::Test {
 protected:
  EntriesImportTest() { Context->Edition = edRERUD; }
  TEvent* Event(int matchType, int playerType, bool separateSeeding) {
    TEvent* event = Events.AddFederationEvent(matchType, playerType, 0, 0);
    event->SetSeparateSeeding(separateSeeding);
    return event;
  }
  // Each entry: its first player's federation id, acceptance type and position, stage type
  // and status of its stage entry, and sign-in.
  std::vector<std::string> Entries() const {
    std::vector<std::string> rows;
    for (const TEntry* e : T.Entries()) {
      const TStageEntry* se = e->StageEntries().Count() ? e->StageEntries()[0] : nullptr;
      rows.push_back(e->Player1()->ForeignID.toStdString() + " a" + std::to_string(e->AcceptType) + " p" +
                     std::to_string(e->AcceptPosition) + " st" +
                     std::to_string(se && se->Stage() ? se->Stage()->StageType : -1) + " s" +
                     std::to_string(se ? se->Status : -1) + " in" + std::to_string(e->SignedIn));
    }
    return rows;
  }

  TScopedProgramContext Context;
  TTournament T;
  TNoFederationSettings Settings;
  TTournamentImport Events{T, Settings};
  TEntriesImport Import{T, Events, nullptr};
};

}  // namespace

TEST_F(EntriesImportTest, SectionsStatusesAndPositions) {
  Event(1, 1, false);  // no separate seeding: qualifiers land in the main stage
  Import.ImportEntries(EntryPackage(1, 1,
                                    {
                                        {1, 1, 1, {{"A", ""}}},
                                        {1, 9, 2, {{"B", ""}}},
                                        {1, 4, 3, {{"C", ""}}},  // status 4: not imported
                                        {2, 2, 1, {{"D", ""}}, 2},  // a wild card of the qualifying: position 0
                                        {2, 2, 2, {{"E", ""}}},
                                        {1, 1, 4, {{"F", ""}}},  // the main section again: counts from 1
                                        {1, 1, 5, {{"G", ""}}, 0, true},
                                    }));
  EXPECT_EQ(Entries(), (std::vector<std::string>{"A a1 p1 st1 s4 in5", "B a1 p2 st1 s23 in5", "D a5 p0 st1 s0 in0",
                                                 "E a2 p1 st1 s0 in5", "F a1 p1 st1 s4 in5", "G a1 p2 st1 s21 in5"}));
  EXPECT_EQ(T.Players().ItemByForeignID(u"G"_qs)->AcceptProRanking, 17);
  EXPECT_FALSE(T.Players().ItemByForeignID(u"C"_qs));
}

TEST_F(EntriesImportTest, ALateWithdrawalIsExcludedAndBookedAsAnOffence) {
  Event(1, 1, true);
  Event(2, 1, true);
  Import.ImportEntries(EntryPackage(1, 1, {{1, 4, 1, {{"A", "PFLWMD"}}}, {5, 1, 2, {{"B", ""}}}}));
  Import.ImportEntries(EntryPackage(2, 1, {{1, 4, 1, {{"C", ""}, {"D", "PFLWQD"}}}}));
  // The doubles entry: its first player fails the test, so it is not made.
  EXPECT_EQ(Entries(), std::vector<std::string>{"A a1 p1 st9999 s0 in5"});
  ASSERT_EQ(T.CodeViolations().Count(), 1);
  const TCodeViolation* offence = T.CodeViolations()[0];
  EXPECT_EQ(offence->EntryOffence, 1);
  EXPECT_EQ(offence->WithdrawalMethod, 13);
  EXPECT_EQ(offence->Player(), T.Players().ItemByForeignID(u"A"_qs));
}

TEST_F(EntriesImportTest, APlayerAndAnEntryThatExistStayAsTheyAre) {
  TEvent* event = Event(1, 1, true);
  TournamentPackageDataContract package = EntryPackage(1, 1, {{1, 1, 1, {{"A", ""}}}});
  Import.ImportEntries(package);
  TPlayer* player = T.Players().ItemByForeignID(u"A"_qs);
  player->SetName(u"Renamed"_qs);
  Import.ImportEntries(package);
  EXPECT_EQ(T.Players().Count(), 1);
  EXPECT_EQ(player->Name().toStdString(), "Renamed");
  ASSERT_EQ(T.Entries().Count(), 1);
  EXPECT_EQ(T.Entries()[0]->StageEntries().Count(), 1);
  EXPECT_EQ(T.Entries()[0]->Event(), event);
}

TEST_F(EntriesImportTest, AMastersDoublesEntryOfTypeThreeIsADoublesAcceptance) {
  Context->Edition = edRUREDI;
  Event(2, 1, false);
  Import.TournamentType = 3;
  Import.ImportEntries(EntryPackage(2, 1, {{1, 1, 1, {{"A", ""}, {"B", ""}}}}));
  EXPECT_EQ(Entries(), std::vector<std::string>{"A a10 p1 st1 s0 in0"});
  EXPECT_EQ(T.Entries()[0]->Player2(), T.Players().ItemByForeignID(u"B"_qs));
}

TEST(EntriesImportRules, WhatIsImported) {
  const struct {
    int section, status;
    const char *first, *second;
    bool importable;
  } cases[] = {{1, 1, "", "", true},       {4, 1, "", "", false},       {5, 1, "", "", false},
               {1, 5, "", "", false},      {1, 6, "", "", false},       {1, 4, "PFLWMD", "", true},
               {4, 1, "", "PFLWQD", true}, {1, 4, "pflwmd", "", false}, {3, 3, "WD", "", true}};
  for (const auto& c : cases)
    EXPECT_EQ(TEntriesImport::IsImportableEntry(c.section, c.status, QString::fromUtf8(c.first),
                                                QString::fromUtf8(c.second)),
              c.importable)
        << c.section << "/" << c.status << "/" << c.first << "/" << c.second;
}

TEST_F(EntriesImportTest, TheFileTakesItsListsAndSaysWhatIsMissing) {
  Event(1, 1, true);
  QStringList errors;
  Import.ShowError = [&errors](const QString& message) { errors << message; };
  Import.ImportEntriesFromFile(u"<Data><Tournaments/></Data>"_qs);
  Import.ImportEntriesFromFile(u"<Data><Tournaments><TournamentDataContractV1/></Tournaments></Data>"_qs);
  const QString lists = u"<Tournaments><TournamentDataContractV1><TournamentEntryLists><L><MatchTypeId>1</MatchTypeId>"
                        "<PlayerTypeId>1</PlayerTypeId><Entries><E><SectionID>1</SectionID><StatusId>1</StatusId>"
                        "<Position>1</Position><Players><P><PlayerId>F'1</PlayerId><WorldRating>2,5</WorldRating></P>"
                        "</Players></E></Entries></L></TournamentEntryLists></TournamentDataContractV1></Tournaments>"_qs;
  Import.ImportEntriesFromFile(u"<Data>"_qs + lists + u"</Data>"_qs);
  EXPECT_EQ(errors, (QStringList{u"[TournamentDataContractV1] node not found in XML"_qs,
                                 u"[TournamentEntryLists] node not found in XML"_qs,
                                 u"[Players] node not found in XML"_qs}));
  EXPECT_EQ(T.Entries().Count(), 0);
  Import.ImportEntriesFromFile(u"<Data>"_qs + lists +
                               u"<Players><P><ProviderPlayerId>F'1</ProviderPlayerId><FamilyName>D'Arcy</FamilyName>"
                               "<BirthDate>2001-02-03T00:00:00</BirthDate></P></Players></Data>"_qs);
  EXPECT_EQ(Entries(), std::vector<std::string>{"F'1 a1 p1 st1 s4 in5"});
  const TPlayer* player = T.Players().ItemByForeignID(u"F'1"_qs);
  ASSERT_TRUE(player);
  EXPECT_EQ(player->Name().toStdString(), "D'Arcy");
  EXPECT_EQ(player->DateOfBirth, EncodeDate(2001, 2, 3));
}
