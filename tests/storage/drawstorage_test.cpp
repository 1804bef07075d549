#include "drawdump.h"
#include "drawfixture.h"

#include "foundation/programcontext.h"
#include "storage/databaseerror.h"
#include "storage/matchtable.h"
#include "storage/sectionrows.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include <map>

namespace {
using drawdump::Dump;
using drawdump::EnterResults;
using drawdump::Id;
using drawdump::Plan;

using DrawRoundTripTest = DrawStorageTest;

TEST_F(DrawRoundTripTest, EveryDrawTypeReadsBackObjectByObject) {
  struct TCase {
    const char* Name;
    TDrawShape Shape;
  } cases[] = {
      {"elimination 8", {1, 8}},
      {"elimination 16, play-off, first-round consolation with play-off", {1, 16, 2, 1, 4}},
      {"elimination 16, first-match consolation", {1, 16, 0, 2}},
      {"elimination 16, full feed-in consolation", {1, 16, 0, 3}},
      {"elimination 16, custom consolation of 8", {1, 16, 0, 4, 0, 0, 0, 8}},
      {"elimination 16, triple plate", {1, 16, 0, 5}},
      {"elimination 16, repechage of semi-finalists", {1, 16, 0, 6}},
      {"elimination 16, full repechage", {1, 16, 0, 7}},
      {"round robin 4", {2, 4}},
      {"monrad 8", {3, 8}},
      {"round robin home and away 3", {4, 3}},
      {"qualifying 16 to 4", {6, 16, 0, 0, 0, 4}},
      {"round robin 3 times", {8, 3}},
      {"round robin 4 times", {9, 4}},
      {"swiss ladder 6 in 3 rounds", {17, 6, 0, 0, 0, 0, 3}},
  };
  TPlayer* player = FTournament.Players().Add();
  player->LastName = QStringLiteral("Replaced");
  player->Save();
  TPlayer* other = FTournament.Players().Add();
  other->LastName = QStringLiteral("Substitute");
  other->Save();

  int32_t made = 0;
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TEvent* event = Event(c.Name, 3);
    TDraw* draw = MakeDraw(event, c.Shape, c.Name);
    ASSERT_GT(draw->Matches().Count(), 0);
    EnterResults(draw, [&] { return Entry(event); });
    made += draw->Matches().Count();
  }
  // The settings of a draw that have no rule of their own, and a replacement.
  TDraw* first = FTournament.Draws()[0];
  first->TopSeed = QStringLiteral("1500");
  first->CutOff = QStringLiteral("12");
  first->Representative1 = player;
  first->Revised = true;
  first->ShowOnTTV = false;
  first->DrawDate = 45001.25;
  first->Save();
  TReplacement* replacement = FTournament.Replacements().Add();
  replacement->SetDraw(first);
  replacement->Player1 = player;
  replacement->Replacing1 = other;
  replacement->Save();
  // A round-robin standing set by hand.
  for (TDraw* d : FTournament.Draws())
    if (d->DrawType == 2) {
      TMatch* line = d->MatchByPlanning(2000);
      ASSERT_TRUE(line && line->EntryStats());
      line->EntryStats()->FManualRanking = 3;
      line->Save();
    }

  const QStringList before = Dump(FTournament);
  ASSERT_EQ(Reopen(), 0) << FMessages.join(QLatin1Char('\n')).toStdString();
  const QStringList after = Dump(FTournament);
  EXPECT_EQ(FTournament.Matches().Count(), made);
  EXPECT_EQ(FTournament.Draws().Count(), int32_t(std::size(cases)));
  ASSERT_EQ(after.size(), before.size());
  for (qsizetype i = 0; i < before.size(); ++i)
    EXPECT_EQ(after[i].toStdString(), before[i].toStdString());
  EXPECT_TRUE(FMessages.isEmpty());
}

// ---- rows of new draws ------------------------------------------------------------------

using DrawRowsTest = DrawStorageTest;

TEST_F(DrawRowsTest, RowCountsByTypeAndSize) {
  struct TCase {
    const char* Name;
    TDrawShape Shape;
    int64_t Rows;
  } cases[] = {
      {"elimination 8", {1, 8}, 15},
      {"elimination 8 with play-off 2", {1, 8, 2}, 16},
      {"round robin 4", {2, 4}, 16},
      {"progressive knockout 12 (no template)", {15, 12}, 0},
      {"double elimination 12", {18, 12}, 0},
      {"continuous feed-in 8", {10, 8}, 0},
      {"ranking system 16/5 of 32", {14, 32}, 0},
  };
  TEvent* event = Event("MS", 7);
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TDraw* draw = MakeDraw(event, c.Shape, c.Name);
    SQLite::Statement q(FDM->Connection(),
                        "SELECT count(*), count(DISTINCT code), min(scoringformat), max(scoringformat), "
                        "count(lastupdated) FROM playermatch WHERE draw = @d");
    q.bind("@d", draw->ID());
    ASSERT_TRUE(q.executeStep());
    EXPECT_EQ(q.getColumn(0).getInt64(), c.Rows);
    EXPECT_EQ(q.getColumn(1).getInt64(), c.Rows);  // each with its own code
    EXPECT_EQ(q.getColumn(4).getInt64(), c.Rows);
    if (c.Rows > 0) {
      EXPECT_EQ(q.getColumn(2).getInt(), 7);
      EXPECT_EQ(q.getColumn(3).getInt(), 7);
    }
    EXPECT_EQ(draw->Matches().Count(), c.Rows);
  }
}

TEST_F(DrawRowsTest, KnockOutAndRoundRobinSlotsAreWired) {
  TEvent* event = Event("MS");
  TDraw* ko = MakeDraw(event, {1, 8, 2});
  TMatch* m3001 = ko->MatchByPlanning(3001);
  ASSERT_TRUE(m3001);
  EXPECT_EQ(Plan(m3001->Source1()), 4001);
  EXPECT_EQ(Plan(m3001->Source2()), 4002);
  EXPECT_EQ(Plan(ko->MatchByPlanning(4001)->WinnerTo()), 3001);
  TMatch* third = ko->MatchByPlanning(1002);
  ASSERT_TRUE(third);
  EXPECT_EQ(Plan(third->Source1()), 2001);
  EXPECT_EQ(Plan(third->Source2()), 2002);
  EXPECT_EQ(ko->MatchByPlanning(2001)->LoserTo(), third);
  EXPECT_TRUE(ko->NeedInit);

  TDraw* rr = MakeDraw(event, {2, 4}, "Group");
  TMatch* cell = rr->MatchByPlanning(1002);
  ASSERT_TRUE(cell);
  EXPECT_EQ(Plan(cell->Source1()), 1000);
  EXPECT_EQ(Plan(cell->Source2()), 2000);
  for (int32_t line : {1000, 2000, 3000, 4000})
    EXPECT_TRUE(rr->MatchByPlanning(line)) << line;
}

TEST_F(DrawRowsTest, ConsolationRowsCarryNoScoringFormatAndMainSlotsSendTheirLosers) {
  TDraw* draw = MakeDraw(Event("MS", 5), {1, 16, 0, 1});
  EXPECT_EQ(Count("SELECT count(*) FROM playermatch WHERE planning > 100000 AND scoringformat IS NOT NULL"),
            0);
  EXPECT_EQ(Count("SELECT count(*) FROM playermatch WHERE planning < 100000 AND scoringformat = 5"),
            Count("SELECT count(*) FROM playermatch WHERE planning < 100000"));
  EXPECT_GT(Count("SELECT count(*) FROM playermatch WHERE planning < 100000 AND vn > 100000"), 0);
  int32_t sendingLosers = 0;
  for (TMatch* m : draw->Matches())
    if (m->Planning() < 100000 && m->LoserTo() && m->LoserTo()->Planning() > 100000)
      ++sendingLosers;
  EXPECT_EQ(sendingLosers, Count("SELECT count(*) FROM playermatch WHERE planning < 100000 AND vn > 100000"));
}

TEST_F(DrawRowsTest, ResizingKeepsResultsOfSlotsBothSizesHave) {
  TEvent* event = Event("MS");
  TDraw* draw = MakeDraw(event, {1, 8});
  EnterResults(draw, [&] { return Entry(event); });
  TMatch* kept = draw->MatchByPlanning(3001);
  const int32_t keptId = kept->ID();
  const int32_t winner = kept->Winner();
  const QString oldCode = kept->Code;
  TEntry* entry4001 = draw->MatchByPlanning(4001)->Entry();

  draw->DrawSize = 16;
  FDM->ResizeDraw(draw);
  FDM->LoadDraw(FTournament, draw);
  EXPECT_EQ(draw->Matches().Count(), 31);
  EXPECT_EQ(draw->MatchByPlanning(3001), kept);  // the same object, reused
  EXPECT_EQ(kept->ID(), keptId);
  EXPECT_EQ(kept->Winner(), winner);
  EXPECT_NE(kept->Code, oldCode);  // every kept row gets a new code
  TMatch* p4001 = draw->MatchByPlanning(4001);
  EXPECT_EQ(p4001->Entry(), entry4001);
  EXPECT_EQ(Plan(p4001->Source1()), 5001);
  EXPECT_EQ(Plan(p4001->Source2()), 5002);

  draw->DrawSize = 8;
  FDM->ResizeDraw(draw);
  FDM->LoadDraw(FTournament, draw);
  EXPECT_EQ(draw->Matches().Count(), 15);
  EXPECT_EQ(Count("SELECT count(*) FROM playermatch WHERE planning > 5000 AND planning < 6000"), 0);
  p4001 = draw->MatchByPlanning(4001);
  EXPECT_EQ(p4001->Entry(), entry4001);
  EXPECT_FALSE(p4001->Source1());
}

TEST_F(DrawRowsTest, GrowingARoundRobinAddsOnlyTheMissingCells) {
  TDraw* draw = MakeDraw(Event("MS"), {2, 3});
  EXPECT_EQ(draw->Matches().Count(), 3 + 6);
  const int32_t id1002 = draw->MatchByPlanning(1002)->ID();
  draw->DrawSize = 4;
  FDM->ResizeRoundRobin(draw, 4);
  FDM->LoadDraw(FTournament, draw);
  EXPECT_EQ(draw->Matches().Count(), 4 + 12);
  EXPECT_EQ(draw->MatchByPlanning(1002)->ID(), id1002);
}

TEST_F(DrawRowsTest, QualifyingLinksAlternateQualifierAndLoser) {
  struct TCase {
    int32_t Organization;
    QStringList Names;
    std::vector<int32_t> SourceRankings;
  } cases[] = {
      {0,
       {"Qual - Q1", "Qual - Loser Q1", "Qual - Q2", "Qual - Loser Q2", "Qual - Q3", "Qual - Loser Q3",
        "Qual - Q4", "Qual - Loser Q4"},
       {1, -1, 2, -2, 3, -3, 4, -4}},
      {31,
       {"Qualifier", "Qual - Loser", "Qualifier", "Qual - Loser", "Qualifier", "Qual - Loser", "Qualifier",
        "Qual - Loser"},
       {0, 0, 0, 0, 0, 0, 0, 0}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Organization);
    FTournament.SetOrganization(c.Organization);
    TDraw* draw = MakeDraw(Event("MS"), {6, 16, 0, 0, 0, 4}, "Qual");
    ASSERT_EQ(draw->Links().Count(), 8);
    SQLite::Statement q(FDM->Connection(),
                        "SELECT name, src_pos, intsrc_pos FROM link WHERE src_draw = @d ORDER BY id");
    q.bind("@d", draw->ID());
    const int32_t internal[] = {1, -1, 2, -2, 3, -3, 4, -4};
    for (int32_t i = 0; i < 8; ++i) {
      ASSERT_TRUE(q.executeStep());
      EXPECT_EQ(QString::fromStdString(q.getColumn(0).getString()), c.Names[i]);
      EXPECT_EQ(q.getColumn(1).getInt(), c.SourceRankings[size_t(i)]);
      EXPECT_EQ(q.getColumn(2).getInt(), internal[i]);
    }
  }
}

TEST_F(DrawRowsTest, ExistingLinksCountAgainstTheFirstPlaces) {
  TEvent* event = Event("MS");
  TDraw* draw = FTournament.Draws().Add();
  draw->Name = QStringLiteral("Group A");
  draw->DrawType = 2;
  draw->DrawSize = 6;
  draw->SetEvent(event);
  draw->Save();
  for (int32_t place : {1, 2}) {
    TLink* link = FTournament.Links().Add();
    link->SetSourceDraw(draw);
    link->SourceRanking = link->InternalSourceRanking = place;
    link->GenerateName();
    link->Save();
  }
  FDM->AddLinks(draw);
  ASSERT_EQ(draw->Links().Count(), 6);
  EXPECT_EQ(draw->Links()[2]->SourceRanking, 3);
  EXPECT_EQ(draw->Links()[5]->Name, QStringLiteral("Group A #6"));
}

// ---- loading a draw -----------------------------------------------------------------------

using LoadDrawTest = DrawStorageTest;

TEST_F(LoadDrawTest, RepairsAndColumnRulesOnReading) {
  TEvent* event = Event("MS");
  TDraw* ko = MakeDraw(event, {1, 8, 2}, "KO");
  EnterResults(ko, [&] { return Entry(event); });
  TDraw* rr = MakeDraw(event, {2, 3}, "RR");
  const int32_t koId = ko->ID(), rrId = rr->ID();
  TMatch* decided = ko->MatchByPlanning(3001);
  ASSERT_EQ(decided->Winner(), 1);
  const int32_t decidedId = decided->ID();
  SQLite::Database& db = FDM->Connection();
  db.exec(
      QStringLiteral("DELETE FROM playermatch WHERE draw = %1 AND planning = 1002").arg(koId).toStdString());
  db.exec(QStringLiteral("UPDATE playermatch SET vn = NULL WHERE draw = %1").arg(koId).toStdString());
  db.exec(QStringLiteral("UPDATE playermatch SET winner = 0, set3tiebreak = NULL, matchnr = 7 WHERE id = %1")
              .arg(decidedId)
              .toStdString());
  db.exec(QStringLiteral("UPDATE playermatch SET ranking = 2 WHERE draw = %1 AND planning = 2000")
              .arg(rrId)
              .toStdString());

  ASSERT_EQ(Reopen(), 0);
  ko = FTournament.Draws().ItemByID(koId);
  rr = FTournament.Draws().ItemByID(rrId);
  // The third-place match is made again, fed by the semi-finals' losers, and stored.
  TMatch* third = ko->MatchByPlanning(1002);
  ASSERT_TRUE(third);
  EXPECT_EQ(ko->MatchByPlanning(2001)->LoserTo(), third);
  EXPECT_EQ(ko->MatchByPlanning(2002)->LoserTo(), third);
  EXPECT_EQ(
      Count(QStringLiteral("SELECT count(*) FROM playermatch WHERE draw = %1 AND planning = 1002 AND van1 = "
                           "2001 AND van2 = 2002")
                .arg(koId)),
      1);
  EXPECT_EQ(Count(QStringLiteral("SELECT count(*) FROM playermatch WHERE draw = %1 AND vn = 1002").arg(koId)),
            2);
  // A knock-out winner that was never stored follows from the entry that advanced, and is saved.
  decided = FTournament.Matches().ItemByID(decidedId);
  EXPECT_EQ(decided->Winner(), 1);
  EXPECT_EQ(Count(QStringLiteral("SELECT winner FROM playermatch WHERE id = %1").arg(decidedId)), 1);
  EXPECT_EQ(decided->GetScores(3, 3), -1);  // a NULL tie-break is not read
  EXPECT_EQ(decided->FixtureMatchNr, 7);
  EXPECT_EQ(decided->matchNr, 7);
  // The manual standing of a round-robin entry line.
  TMatch* line = rr->MatchByPlanning(2000);
  ASSERT_TRUE(line->EntryStats());
  EXPECT_EQ(line->EntryStats()->FManualRanking, 2);
  EXPECT_FALSE(ko->MatchByPlanning(4001)->EntryStats());
}

TEST_F(LoadDrawTest, ThirdPlaceRepairPassesTheFinalsResultOnAgain) {
  TEvent* event = Event("WS");
  TDraw* ko = MakeDraw(event, {1, 4, 2}, "KO");
  for (int32_t p = 3001; p <= 3004; ++p) {
    ko->MatchByPlanning(p)->SetEntry(Entry(event));
    ko->MatchByPlanning(p)->Save();
  }
  for (int32_t p : {2001, 2002, 1001}) {
    TMatch* m = ko->MatchByPlanning(p);
    m->SetWinner(p == 2002 ? 2 : 1);
    m->SetEntry(p == 2002 ? m->Source2()->Entry() : m->Source1()->Entry());
    m->Save();
  }
  const int32_t koId = ko->ID();
  const int32_t champion = ko->MatchByPlanning(2001)->Entry()->ID();
  // The final's stored winner is there, its advancing entry and the third-place row are not.
  SQLite::Database& db = FDM->Connection();
  db.exec(
      QStringLiteral("DELETE FROM playermatch WHERE draw = %1 AND planning = 1002").arg(koId).toStdString());
  db.exec(QStringLiteral("UPDATE playermatch SET entry = NULL WHERE draw = %1 AND planning = 1001")
              .arg(koId)
              .toStdString());

  ASSERT_EQ(Reopen(), 0);
  ko = FTournament.Draws().ItemByID(koId);
  ASSERT_TRUE(ko->MatchByPlanning(1002));
  TMatch* final = ko->MatchByPlanning(1001);
  ASSERT_TRUE(final->Entry());
  EXPECT_EQ(final->Entry()->ID(), champion);
  EXPECT_EQ(
      Count(QStringLiteral("SELECT entry FROM playermatch WHERE draw = %1 AND planning = 1001").arg(koId)),
      champion);
}

TEST_F(LoadDrawTest, BulkWriterColumnSets) {
  TEvent* event = Event("MS");
  TDraw* ko = MakeDraw(event, {1, 4}, "KO");
  TDraw* rr = MakeDraw(event, {2, 3}, "RR");
  TMatch* slot = ko->MatchByPlanning(2001);
  TMatch* line = rr->MatchByPlanning(1000);
  line->EntryStats()->FManualRanking = 3;
  FDM->Connection().exec(
      QStringLiteral("UPDATE playermatch SET ranking = 9 WHERE id = %1").arg(slot->ID()).toStdString());
  TMatch* unsaved = FTournament.Matches().Add();
  unsaved->Note = QStringLiteral("never written");
  const int64_t rows = Count("SELECT count(*) FROM playermatch");

  TKorvelTransaction& t = FTournament.Transaction();
  t.BeginTransaction();
  for (TMatch* m : {slot, line, unsaved}) {
    m->Note = QStringLiteral("bulk");
    m->RoundNr = 4;
    m->Save();
  }
  t.Commit();
  EXPECT_EQ(Count("SELECT count(*) FROM playermatch"), rows);  // no insert for a match without a row
  EXPECT_EQ(unsaved->ID(), -1);
  EXPECT_EQ(Count(QStringLiteral("SELECT ranking IS NULL FROM playermatch WHERE id = %1").arg(slot->ID())),
            1);
  EXPECT_EQ(Count(QStringLiteral("SELECT ranking FROM playermatch WHERE id = %1").arg(line->ID())), 3);

  // Only the numbering columns under the round-number type.
  t.BeginTransaction();
  slot->Note = QStringLiteral("not written");
  slot->RoundNr = 9;
  slot->Save();
  t.SetMatchListType(mltRoundNr);
  t.Commit();
  SQLite::Statement q(FDM->Connection(), "SELECT note, roundnr FROM playermatch WHERE id = @id");
  q.bind("@id", slot->ID());
  ASSERT_TRUE(q.executeStep());
  EXPECT_EQ(q.getColumn(0).getString(), "bulk");
  EXPECT_EQ(q.getColumn(1).getInt(), 9);
}

TEST_F(LoadDrawTest, OldFileRenumbersEveryDrawAndWritesTheNumbers) {
  TEvent* event = Event("MS");
  MakeDraw(event, {1, 8});
  const int64_t numbered = Count("SELECT count(*) FROM playermatch WHERE roundnr > 0");
  EXPECT_GT(numbered, 0);
  FDM->Connection().exec("UPDATE playermatch SET roundnr = 77 WHERE van1 > 0");
  FDM->Settings().SetSettingInteger(QStringLiteral("Version"), 201102);
  ASSERT_EQ(Reopen(), 0);
  EXPECT_EQ(Count("SELECT count(*) FROM playermatch WHERE roundnr = 77"), 0);
  EXPECT_EQ(Count("SELECT count(*) FROM playermatch WHERE roundnr > 0"), numbered);
}

// ---- opening: progress, codes, failures --------------------------------------------------

using OpenTournamentTest = DrawStorageTest;

TEST(SectionProgressTest, RoundsHalvesToEven) {
  struct TCase {
    int32_t I, N, Expected;
  } cases[] = {{1, 3, 33}, {2, 3, 67}, {3, 3, 100}, {1, 8, 12},
               {3, 8, 38}, {5, 8, 62}, {1, 200, 0}, {3, 200, 2}};
  for (const TCase& c : cases)
    EXPECT_EQ(SectionProgress(c.I, c.N), c.Expected) << c.I << "/" << c.N;
}

TEST_F(OpenTournamentTest, ProgressRestartsPerSection) {
  TEvent* event = Event("MS");
  MakeDraw(event, {1, 4});
  MakeDraw(event, {1, 4}, "Plate");
  QList<int32_t> positions;
  FDM->OnProgressPosition = [&](int32_t p) { positions << p; };
  FTournament.Clear();
  ASSERT_EQ(FDM->OpenTournament(FTournament, 1), 0);
  // The new file's one scoring format; one event; two links; two draws (and their matches by
  // draw); no replacements.
  EXPECT_EQ(positions, (QList<int32_t>{100, 100, 50, 100, 50, 100, 50, 100}));
}

TEST_F(OpenTournamentTest, FederationEditionsGiveMissingMatchCodes) {
  for (int edition : {0, 1}) {
    SCOPED_TRACE(edition);
    TScopedProgramContext context;
    Program().Edition = edition;
    FTournament.Clear();
    FDM->Connection().exec("DELETE FROM playermatch");
    MakeDraw(Event("MS"), {1, 4});
    FDM->Connection().exec("UPDATE playermatch SET code = '' WHERE planning = 2001");
    FDM->Connection().exec("UPDATE playermatch SET code = 'KEEP' WHERE planning = 2002");
    ASSERT_EQ(Reopen(), 0);
    EXPECT_EQ(Count("SELECT count(*) FROM playermatch WHERE code = 'KEEP'"), 1);
    EXPECT_EQ(Count("SELECT count(*) FROM playermatch WHERE code = '' OR code IS NULL"),
              edition == 0 ? 1 : 0);
    if (edition == 1) {
      EXPECT_EQ(Count("SELECT count(DISTINCT code) FROM playermatch"), 7);
    }
  }
}

TEST_F(OpenTournamentTest, WhatTheLoaderMissesIsAddedBeforeTheLoadAndNothingIsLoadedTwice) {
  struct TCase {
    const char* Name;
    const char* Damage;
    int32_t Version;  // a table of the current version missing is damage, of an older one not
  } cases[] = {
      {"missing column", "ALTER TABLE draw DROP COLUMN grading", CurrentStructureVersion},
      // Older, yet past every data step's threshold: the steps would change what is compared.
      {"missing table of an older file", "DROP TABLE replacement", 202004},
  };
  TEvent* event = Event("MS");
  MakeDraw(event, {1, 8});
  MakeDraw(event, {2, 4}, "Group");
  const QStringList before = Dump(FTournament);
  const int32_t links = FTournament.Links().Count();
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    FDM->Connection().exec(c.Damage);
    FDM->Settings().SetSettingInteger(QStringLiteral("Version"), c.Version);
    FTournament.Clear();
    EXPECT_EQ(FDM->OpenTournament(FTournament, 1), -1);
    EXPECT_TRUE(FMessages.isEmpty());
    // The draws read before the failure stay; the tail did not run.
    ASSERT_EQ(Reopen(), 0) << FMessages.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(FMessages.isEmpty());
    EXPECT_EQ(Dump(FTournament), before);
    EXPECT_EQ(FTournament.Links().Count(), links);
  }
}

TEST_F(OpenTournamentTest, SecondAttemptReportsTheDatabaseError) {
  MakeDraw(Event("MS"), {1, 4});
  FDM->Connection().exec("ALTER TABLE draw DROP COLUMN grading");
  FDM->OnMessage = [this](const QString& message) { FMessages << message; };
  FTournament.Clear();
  EXPECT_EQ(FDM->OpenTournament(FTournament, 2), -2);
  ASSERT_EQ(FMessages.size(), 1);
  EXPECT_TRUE(FMessages[0].contains(QLatin1String("grading"))) << FMessages[0].toStdString();
}

TEST_F(OpenTournamentTest, ModelErrorFailsAtOnceWithoutAStructureUpdate) {
  MakeDraw(Event("MS"), {1, 4});
  FDM->Connection().exec("UPDATE draw SET drawtype = 25");
  FDM->Connection().exec(
      "ALTER TABLE playerutr DROP COLUMN singlespoints");  // a structure update would add it
  EXPECT_EQ(Reopen(), -2);
  ASSERT_EQ(FMessages.size(), 1);
  EXPECT_TRUE(FMessages[0].contains(QLatin1String("25")));
  EXPECT_EQ(Count("SELECT count(*) FROM pragma_table_info('playerutr') WHERE name = 'singlespoints'"), 0);
  // The links read before the draws stay; the draws' section stopped at its failing row.
  EXPECT_EQ(FTournament.Links().Count(), 1);
}
}  // namespace
