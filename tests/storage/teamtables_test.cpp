#include "storage/teamtables.h"

#include "model/draws/entrystats.h"
#include "model/kernel/alltournamentkinds.h"
#include "model/kernel/korveltransaction.h"
#include "storage/bulkcommit.h"
#include "storage/databaseerror.h"
#include "storage/schema.h"
#include "storage/sqlvalues.h"
#include "storagefixture.h"
#include "tests/support/files/tournamentfile.h"
#include "tests/support/largetournament.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include <QStringList>

namespace {

template <class Collection>
void SaveAllItems(const Collection& collection) {
  for (auto* item : collection)
    item->Save();
}

int32_t RowId(const TEntity* entity) {
  return entity ? entity->ID() : 0;
}

// Every stored field of the team kinds, object by object in id order, references as ids.
QStringList DumpTeamKinds(const TTournament& t) {
  QStringList lines;
  std::map<int32_t, QString> byId;
  auto flush = [&] {
    for (const auto& [id, line] : byId)
      lines << line;
    byId.clear();
  };
  for (const TPlayer* team : t.Teams())
    byId[team->ID()] =
        QStringLiteral("team %1 type=%2 name=%3 nr=%4 day=%5 time=%6 age=%7 members=%8 entries=%9")
            .arg(team->ID())
            .arg(team->PlayerType)
            .arg(team->LastName, team->TeamNr)
            .arg(team->DayOfWeek)
            .arg(team->PlanTime, 0, 'g', 17)
            .arg(team->AgeGroup)
            .arg(team->TeamPlayers().Count())
            .arg(team->Entries().Count()) +
        QStringLiteral(" jugend=%1 stam=%2").arg(team->Jugend, team->StamSpeler);
  flush();
  std::map<std::pair<int32_t, int32_t>, QString> members;
  for (const TTeamPlayer* m : t.TeamPlayers())
    members[{RowId(m->Team()), RowId(m->Player())}] =
        QStringLiteral("member %1/%2 role=%3 order=%4 out=%5 %6 %7 %8 by=%9")
            .arg(RowId(m->Team()))
            .arg(RowId(m->Player()))
            .arg(m->Role())
            .arg(m->PlayerOrder)
            .arg(m->WithDrawn)
            .arg(m->WithDrawalDate, 0, 'g', 17)
            .arg(m->WithDrawalReason)
            .arg(m->WithDrawalNote)
            .arg(RowId(m->WithDrawalReplacedByPlayer));
  for (const auto& [key, line] : members)
    lines << line;
  for (const TEventSubMatch* d : t.EventSubMatches())
    byId[d->ID()] = QStringLiteral("definition %1 event=%2 %3 order=%4")
                        .arg(d->ID())
                        .arg(RowId(d->Event()))
                        .arg(d->MatchTypeName())
                        .arg(d->matchOrder);
  flush();
  for (const TEntry* e : t.Entries())
    if (e->Player1() && e->Player1()->IsTeam())
      byId[e->ID()] = QStringLiteral("entry %1 event=%2 team=%3")
                          .arg(e->ID())
                          .arg(RowId(e->Event()))
                          .arg(RowId(e->Player1()));
  flush();
  for (const TSubMatch* r : t.SubMatches()) {
    QStringList lineup, scores;
    for (int32_t slot = 0; slot < 6; ++slot)
      lineup << QString::number(RowId(r->PlayerSlot(slot)));
    for (int32_t s = 1; s <= 7; ++s)
      scores << QStringLiteral("%1-%2(%3)")
                    .arg(r->GetScores(s, 1))
                    .arg(r->GetScores(s, 2))
                    .arg(r->GetScores(s, 3));
    byId[r->ID()] =
        QStringLiteral("rubber %1 tie=%2 at=%3 code=%4 players=%5 %6 order=%7 winner=%8 status=%9")
            .arg(r->ID())
            .arg(RowId(r->Match()))
            .arg(r->Match() ? r->Match()->SubMatches().IndexOf(r) : -1)
            .arg(r->Code, lineup.join(QLatin1Char(',')), r->MatchTypeName())
            .arg(r->MatchOrder)
            .arg(r->Winner)
            .arg(r->ScoreStatus) +
        QStringLiteral(" wo=%1 ret=%2 times=%3,%4,%5 duration=%6 shuttles=%7 format=%8 printed=%9")
            .arg(r->Walkover)
            .arg(r->Retired)
            .arg(r->StartTime, 0, 'g', 17)
            .arg(r->EndTime, 0, 'g', 17)
            .arg(r->ResultEntered, 0, 'g', 17)
            .arg(r->Duration)
            .arg(r->Shuttles)
            .arg(RowId(r->ScoringFormat))
            .arg(r->ScoreSheetPrinted) +
        QStringLiteral(" live=%1 video=%2 override=%3 bonus=%4,%5 scores=%6")
            .arg(r->Livescore())
            .arg(r->VideoStreaming())
            .arg(r->ResultOverride)
            .arg(r->Team1BonusMatch)
            .arg(r->Team2BonusMatch)
            .arg(scores.join(QLatin1Char(' ')));
  }
  flush();
  return lines;
}

// The standings of every team round robin, entry line by entry line.
QStringList Standings(const TTournament& t) {
  QStringList lines;
  for (TDraw* draw : t.Draws()) {
    if (draw->Event() == nullptr || draw->Event()->EventType != 2)
      continue;
    draw->DoCalculateRanking();
    for (const TMatch* line : draw->Matches())
      if (const TEntryStats* s = line->EntryStats(); s && line->Entry())
        lines << QStringLiteral(
                     "draw %1 entry %2: place=%3 points=%4 won=%5 lost=%6 rubbers=%7-%8 sets=%9-%10 "
                     "games=%11-%12")
                     .arg(draw->ID())
                     .arg(line->Entry()->ID())
                     .arg(s->FCalcRanking)
                     .arg(s->FMatchPoints)
                     .arg(s->FMatchesWon)
                     .arg(s->FMatchesLost)
                     .arg(s->FGamesFor)
                     .arg(s->FGamesAgainst)
                     .arg(s->FTeamSetsFor)
                     .arg(s->FTeamSetsAgainst)
                     .arg(s->FTeamGamesFor)
                     .arg(s->FTeamGamesAgainst);
  }
  return lines;
}

class TeamStorageTest : public StorageTest {
 protected:
  void SetUp() override {
    StorageTest::SetUp();
    Connect(FTournament);
  }
  void Connect(TTournament& tournament) {
    // Durability is not under test: every single-record save would wait for the disk.
    FDM->Connection().exec("PRAGMA synchronous = OFF");
    FDM->ConnectDB(tournament);
    FDM->InstallTransactionHooks(tournament);
  }
  // The file closed and opened into a fresh model, as the program opens it.
  std::unique_ptr<TTournament> Reopened() {
    FDM->Close();
    FDM = std::make_unique<TDM>(&FSecrets);
    FDM->Open(FFileName);
    auto tournament = std::make_unique<TTournament>();
    Connect(*tournament);
    FDM->OnMessage = [this](const QString& message) { FMessages << message; };
    EXPECT_EQ(FDM->LoadTournament(*tournament), 0) << FMessages.join(QLatin1Char('\n')).toStdString();
    return tournament;
  }
  std::string Get(const std::string& sql) { return FDM->Connection().execAndGet(sql).getString(); }
  int Count(const std::string& sql) { return FDM->Connection().execAndGet(sql).getInt(); }
  void Exec(const std::string& sql) { FDM->Connection().exec(sql); }
  TKorvelTransaction& Queue() { return FTournament.Transaction(); }

  // A team and a person of the team, neither stored yet.
  TTeamPlayer* NewMembership(const char* team, const char* person) {
    TPlayer* t = FTournament.Teams().Add();
    t->PlayerType = ptTeam;
    t->LastName = QLatin1String(team);
    TPlayer* p = FTournament.Players().Add();
    p->LastName = QLatin1String(person);
    TTeamPlayer* member = FTournament.TeamPlayers().Add();
    member->SetTeam(t);
    member->SetPlayer(p);
    member->PlayerOrder = 3;
    return member;
  }

  TTournament FTournament;
  QStringList FMessages;
};

// ---- a generated team league, written in three ways and read back ------------------------------

enum class TWriting { Singles, BulkBeforeTies, BulkAfterTies };

struct TRoundTripCase {
  const char* Name;
  TWriting Writing;
};

class TeamLeagueRoundTrip : public TeamStorageTest, public ::testing::WithParamInterface<TRoundTripCase> {};

TEST_P(TeamLeagueRoundTrip, EveryStoredFieldComesBackWithTheTeamEntriesAndTheStandings) {
  TLargeTournament league(FTournament, {.Events = 0,
                                        .Seed = 5,
                                        .ResultPercent = 60,
                                        .PlannedPercent = 0,
                                        .Courts = 0,
                                        .TeamLeagues = 2,
                                        .TeamsPerLeague = 5});
  TTournament& t = FTournament;
  ASSERT_GT(t.SubMatches().Count(), 0);
  // The values the generator leaves as they were made, so that every stored field is tried.
  TScoringFormat* format = t.ScoringFormats().Add();
  format->Name = QStringLiteral("Rubbers");
  format->NumSets = 3;
  int32_t n = 0;
  for (TSubMatch* r : t.SubMatches())
    switch (n++ % 4) {
      case 0:
        r->Walkover = true;
        r->StartTime = 45810.4375;
        break;
      case 1:
        r->Retired = true;
        r->EndTime = 45810.5;
        r->Shuttles = 3;
        break;
      case 2:
        r->ScoringFormat = format;
        r->ScoreSheetPrinted = true;
        r->ResultOverride = 2;
        break;
      default:
        r->Team1BonusMatch = true;
        r->Team2BonusMatch = true;
        r->SetLivescoreAsStored(1);
        r->SetVideoStreamingAsStored(2);
        break;
    }
  for (TPlayer* team : t.Teams()) {
    team->Jugend = QStringLiteral("U19");
    team->StamSpeler = QStringLiteral("3");
  }
  // What a load would give, undone: every object is new to the file.
  ForgetStoredIds(t);
  auto saveDraws = [&] {
    SaveAllItems(t.Draws());
    SaveAllItems(t.Matches());
  };
  auto saveTeamKinds = [&] {
    SaveAllItems(t.EventSubMatches());
    SaveAllItems(t.TeamPlayers());
    SaveAllItems(t.SubMatches());
  };
  format->Save();
  SaveAllItems(t.Leagues());
  SaveAllItems(t.Events());
  SaveAllItems(t.Stages());
  switch (GetParam().Writing) {
    case TWriting::Singles:
      SaveAllItems(t.Players());
      SaveAllItems(t.Teams());
      SaveAllItems(t.Entries());
      saveDraws();
      saveTeamKinds();
      break;
    case TWriting::BulkBeforeTies:
      // Memberships wait for their team's and person's rows, rubbers for their tie's.
      Queue().BeginTransaction();
      SaveAllItems(t.Players());
      SaveAllItems(t.Teams());
      SaveAllItems(t.Entries());
      saveTeamKinds();
      Queue().Commit();
      EXPECT_EQ(Count("SELECT count(*) FROM teamplayer"), t.TeamPlayers().Count());
      EXPECT_EQ(Count("SELECT count(*) FROM submatch"), 0);
      saveDraws();
      break;
    case TWriting::BulkAfterTies:
      SaveAllItems(t.Players());
      SaveAllItems(t.Teams());
      SaveAllItems(t.Entries());
      saveDraws();
      Queue().BeginTransaction();
      saveTeamKinds();
      Queue().Commit();
      break;
  }
  ASSERT_EQ(Count("SELECT count(*) FROM submatch"), t.SubMatches().Count());
  ASSERT_EQ(Count("SELECT count(*) FROM player WHERE playertype = 2"), t.Teams().Count());
  const QStringList stored = DumpTeamKinds(t);
  const QStringList standings = Standings(t);
  ASSERT_FALSE(standings.isEmpty());

  for (const char* opening : {"first opening", "second opening"}) {
    SCOPED_TRACE(opening);
    std::unique_ptr<TTournament> reread = Reopened();
    EXPECT_EQ(reread->Teams().Count(), t.Teams().Count());
    EXPECT_EQ(reread->TeamsList().Count(), t.Teams().Count());
    EXPECT_EQ(reread->Players().Count(), t.Players().Count());
    EXPECT_EQ(reread->Entries().Count(), t.Entries().Count()) << "a team entry was lost";
    const QStringList again = DumpTeamKinds(*reread);
    EXPECT_EQ(again.size(), stored.size());
    for (qsizetype i = 0; i < std::min(again.size(), stored.size()); ++i)
      EXPECT_EQ(again[i].toStdString(), stored[i].toStdString());
    EXPECT_EQ(Standings(*reread), standings);
  }
}

INSTANTIATE_TEST_SUITE_P(Writings, TeamLeagueRoundTrip,
                         ::testing::Values(TRoundTripCase{"SingleSaves", TWriting::Singles},
                                           TRoundTripCase{"BulkCommitBeforeTheTiesHaveRows",
                                                          TWriting::BulkBeforeTies},
                                           TRoundTripCase{"BulkCommitAfterTheTies", TWriting::BulkAfterTies}),
                         [](const auto& info) { return std::string(info.param.Name); });

// ---- rows and columns ----------------------------------------------------------------------------

TEST_F(TeamStorageTest, APersonsRowHasNoTeamValuesAndATeamsRowHasItsOwn) {
  TPlayer* person = FTournament.Players().Add();
  person->LastName = QStringLiteral("Lee");
  person->DayOfWeek = 3;  // a team's value; a person's save leaves it out
  person->Save();
  TPlayer* team = FTournament.Teams().Add();
  team->PlayerType = ptTeam;
  team->LastName = QStringLiteral("Eagles");
  team->DayOfWeek = 2;
  team->PlanTime = 0.8125;
  team->TeamNr = QStringLiteral("7");
  team->StamSpeler = QStringLiteral("yes");
  team->Save();
  EXPECT_EQ(
      Get("SELECT ifnull(playertype, 'NULL') || ' ' || ifnull(dayofweek, 'NULL') FROM player WHERE id = " +
          std::to_string(person->ID())),
      "NULL NULL");
  EXPECT_EQ(
      Get("SELECT playertype || ' ' || dayofweek || ' ' || plantime || ' ' || teamnr || ' ' || stamspeler "
          "FROM player WHERE id = " +
          std::to_string(team->ID())),
      "2 2 0.8125 7 yes");
  // One id space: the team's row follows the person's.
  EXPECT_GT(team->ID(), person->ID());

  std::unique_ptr<TTournament> reread = Reopened();
  ASSERT_EQ(reread->Teams().Count(), 1);
  ASSERT_EQ(reread->Players().Count(), 1);
  EXPECT_EQ(reread->Players()[0]->DayOfWeek, 0);
  const TPlayer* eagles = reread->Teams()[0];
  EXPECT_TRUE(eagles->IsTeam());
  EXPECT_EQ(eagles->ID(), team->ID());
  EXPECT_EQ(eagles->DayOfWeek, 2);
  EXPECT_EQ(eagles->PlanTime, 0.8125);
  EXPECT_EQ(eagles->StamSpeler, QStringLiteral("yes"));
}

TEST_F(TeamStorageTest, TheRubberNamesTheTiesIdAsItIsWhenWritten) {
  TMatch* tie = FTournament.Matches().Add();
  TSubMatch* rubber = FTournament.SubMatches().Add();
  rubber->SetMatch(tie);  // the tie has no id yet: the rubber's copy of it is none
  tie->SetID(41);
  rubber->Save();
  EXPECT_NE(rubber->MatchID(), 41);
  EXPECT_EQ(Get("SELECT match FROM submatch WHERE id = " + std::to_string(rubber->ID())), "41");
}

TEST_F(TeamStorageTest, ARubberOfATieWithoutARowWaitsForTheTiesFirstSave) {
  TMatch* tie = FTournament.Matches().Add();
  TSubMatch* rubber = FTournament.SubMatches().Add();
  rubber->SetMatch(tie);
  rubber->MatchType = 1;
  rubber->Save();
  EXPECT_EQ(Count("SELECT count(*) FROM submatch"), 0);
  tie->Save();
  ASSERT_GT(tie->ID(), 0);
  EXPECT_GT(rubber->ID(), 0);
  EXPECT_EQ(Get("SELECT match || ' ' || matchtype FROM submatch"), std::to_string(tie->ID()) + " 1");
}

TEST_F(TeamStorageTest, AMembershipWaitsForItsTeamAndPlayerAndMovesItsRowWithThem) {
  TTeamPlayer* member = NewMembership("Hawks", "Ray");
  member->Save();
  EXPECT_EQ(Count("SELECT count(*) FROM teamplayer"), 0);
  member->Team()->Save();
  EXPECT_EQ(Count("SELECT count(*) FROM teamplayer"), 0);  // the player has no row yet
  member->Player()->Save();
  EXPECT_EQ(Get("SELECT team || ' ' || player || ' ' || playerorder FROM teamplayer"),
            std::to_string(member->Team()->ID()) + " " + std::to_string(member->Player()->ID()) + " 3");

  // Saved again: the one row is updated, not doubled.
  member->PlayerOrder = 4;
  member->Save();
  EXPECT_EQ(Get("SELECT count(*) || ' ' || max(playerorder) FROM teamplayer"), "1 4");

  // Moved to another team: its row goes with it.
  TPlayer* other = FTournament.Teams().Add();
  other->PlayerType = ptTeam;
  other->Save();
  member->SetTeam(other);
  member->Save();
  EXPECT_EQ(Get("SELECT count(*) || ' ' || max(team) FROM teamplayer"), "1 " + std::to_string(other->ID()));

  member->Delete();
  EXPECT_EQ(Count("SELECT count(*) FROM teamplayer"), 0);
}

TEST_F(TeamStorageTest, MembershipsHeldInABulkChangeAreWrittenAfterItsQueuesOrNotAtAll) {
  TTeamPlayer* member = NewMembership("Owls", "Kim");
  // The first commit fails in a queue written after the players: nothing is written, and the
  // membership still waits for the rows that were taken back.
  FDM->BulkCommit().SetWriter(TBulkQueue::MatchWarningListDelete,
                              [](TKorvelTransaction&) { throw EDatabaseError(QStringLiteral("disk full")); });
  Queue().BeginTransaction();
  member->Team()->Save();
  member->Player()->Save();
  member->Save();
  Queue().MatchWarningListDelete.AddOnce(1);
  EXPECT_THROW(Queue().Commit(), EDatabaseError);
  EXPECT_EQ(Count("SELECT count(*) FROM teamplayer"), 0);
  EXPECT_EQ(Count("SELECT count(*) FROM player"), 0);
  EXPECT_LE(member->Team()->ID(), 0);

  FDM->BulkCommit().SetWriter(TBulkQueue::MatchWarningListDelete, [](TKorvelTransaction&) {});
  Queue().BeginTransaction();
  Queue().Commit();
  ASSERT_GT(member->Team()->ID(), 0);
  EXPECT_EQ(Get("SELECT team || ' ' || player FROM teamplayer"),
            std::to_string(member->Team()->ID()) + " " + std::to_string(member->Player()->ID()));
}

TEST_F(TeamStorageTest, DeletingATeamTakesItsRowAndItsMemberships) {
  struct TCase {
    const char* Name;
    bool Bulk;
  };
  for (const TCase& c : {TCase{"at once", false}, TCase{"in a bulk change", true}}) {
    SCOPED_TRACE(c.Name);
    TTeamPlayer* member = NewMembership("Larks", "Ash");
    member->Team()->Save();
    member->Player()->Save();
    member->Save();
    TPlayer* team = member->Team();
    const std::string teamId = std::to_string(team->ID());
    if (c.Bulk)
      Queue().BeginTransaction();
    team->Delete();
    if (c.Bulk)
      Queue().Commit();
    EXPECT_EQ(Count("SELECT count(*) FROM player WHERE id = " + teamId), 0);
    EXPECT_EQ(Count("SELECT count(*) FROM teamplayer WHERE team = " + teamId), 0);
    EXPECT_EQ(Count("SELECT count(*) FROM player WHERE playertype IS NULL"), FTournament.Players().Count());
  }
}

// ---- opening -------------------------------------------------------------------------------------------

TEST_F(TeamStorageTest, AFileWithoutTheTeamTablesOpensAndGainsThem) {
  Exec("DROP TABLE teamplayer");
  Exec("DROP TABLE submatch");
  Exec("DROP TABLE eventsubmatch");
  for (const char* column : {"playertype", "dayofweek", "plantime", "preferredlocation1", "teamnr",
                             "agegroup", "jugend", "stamspeler"})
    Exec(std::string("ALTER TABLE player DROP COLUMN ") + column);
  Exec("ALTER TABLE orderofplayitem DROP COLUMN submatch");
  Exec("INSERT INTO player (name) VALUES ('Old')");

  std::unique_ptr<TTournament> reread = Reopened();
  EXPECT_TRUE(FMessages.isEmpty());
  EXPECT_EQ(reread->Players().Count(), 1);
  EXPECT_EQ(reread->Teams().Count(), 0);
  for (const char* table : {"teamplayer", "submatch", "eventsubmatch"})
    EXPECT_EQ(Count(std::string("SELECT count(*) FROM sqlite_master WHERE name = '") + table + "'"), 1)
        << table;
  EXPECT_EQ(
      Count("SELECT count(*) FROM pragma_table_info('player') WHERE name IN ('playertype', 'stamspeler')"),
      2);
  EXPECT_EQ(Count("SELECT count(*) FROM pragma_table_info('orderofplayitem') WHERE name = 'submatch'"), 1);
  EXPECT_EQ(FDM->Settings().GetSettingInteger(QStringLiteral("Version"), 0), CurrentStructureVersion);
}

TEST_F(TeamStorageTest, RowsNamingWhatIsGoneAreLeftOutAndLeftInTheFile) {
  TPlayer* team = FTournament.Teams().Add();
  team->PlayerType = ptTeam;
  team->Save();
  Exec("INSERT INTO submatch (match, matchtype) VALUES (999, 1)");
  Exec("INSERT INTO submatch (match, matchtype) VALUES (NULL, 2)");
  Exec("INSERT INTO teamplayer (team, player, role) VALUES (" + std::to_string(team->ID()) + ", 998, 1)");
  Exec("INSERT INTO teamplayer (team, player, role) VALUES (997, " + std::to_string(team->ID()) + ", 1)");

  std::unique_ptr<TTournament> reread = Reopened();
  EXPECT_TRUE(FMessages.isEmpty());
  EXPECT_EQ(reread->SubMatches().Count(), 0);
  EXPECT_EQ(reread->TeamPlayers().Count(), 0);
  EXPECT_EQ(Count("SELECT count(*) FROM submatch"), 2);
  EXPECT_EQ(Count("SELECT count(*) FROM teamplayer"), 2);
}

TEST_F(TeamStorageTest, ARubbersTieBreakNeverStoredReadsAsNone) {
  TMatch* tie = FTournament.Matches().Add();
  tie->SetID(5);
  Exec(
      "INSERT INTO submatch (match, team1set1, team2set1, set1tiebreak, set2tiebreak) VALUES (5, 7, 6, 3, "
      "NULL)");
  // A tie outside any draw is not read by the opening: give the rubber's loader the tie itself.
  LoadSubMatches(*FDM, FTournament);
  ASSERT_EQ(FTournament.SubMatches().Count(), 1);
  const TSubMatch* rubber = FTournament.SubMatches()[0];
  EXPECT_EQ(rubber->Match(), tie);
  EXPECT_EQ(rubber->GetScores(1, 1), 7);
  EXPECT_EQ(rubber->GetScores(1, 3), 3);
  EXPECT_EQ(rubber->GetScores(2, 3), -1);
  EXPECT_EQ(rubber->GetScores(2, 1), 0);
}

}  // namespace
