#include "drawmakerfixture.h"

#include "model/draws/entrystats.h"
#include "model/events/link.h"
#include "model/messages/tournamentlog.h"
#include "model/venue/availability.h"
#include "model/venue/tournamentday.h"

#include <QRegularExpression>

namespace {

using Prepare = TDrawMakerFixture;

// The prepared participants by player 1's name.
std::map<QString, const TEntryPlaceHolder*> HoldersByName(const TDrawMaker& maker) {
  std::map<QString, const TEntryPlaceHolder*> holders;
  for (int32_t i = 0; i < maker.EntryPlaceHolders.Count(); ++i) {
    const TEntryPlaceHolder* holder = maker.EntryPlaceHolders.Items(i);
    if (holder->Entry)
      holders[holder->Entry->Player1()->LastName] = holder;
  }
  return holders;
}

TEST_F(Prepare, WithdrawnAndIncompleteEntriesStayOutAndSeedsGetTheirDefaults) {
  Event->EventType = 2;
  const auto pair = [&](const char* name, int32_t seed1, int32_t seed2, int32_t status, bool complete) {
    TEntry* entry = Entry(QString::fromUtf8(name));
    if (complete)
      entry->SetPlayer2(Player(QStringLiteral("%1 partner").arg(QString::fromUtf8(name))));
    TStageEntry* stageEntry = entry->StageEntries().FindStage(Stage);
    stageEntry->Seed1 = seed1;
    stageEntry->Seed2 = seed2;
    stageEntry->Status = status;
  };
  pair("Unseeded", 0, 0, 0, true);
  pair("Shared", 3, 4, 0, true);
  pair("Single", 5, 0, 0, true);
  pair("Half", 0, 0, 0, false);
  pair("Withdrawn", 1, 0, 109, true);
  pair("Forced", 2, 0, 110, true);
  pair("Accepted", 0, 0, 3, true);
  auto maker = Maker();
  maker->PrepareEntries();
  std::map<QString, std::pair<int32_t, int32_t>> seeds;
  for (const auto& [name, holder] : HoldersByName(*maker)) {
    seeds[name] = {holder->Seed1, holder->Seed2};
    EXPECT_EQ(holder->TopXRanking, 999999) << name.toStdString();
    EXPECT_LT(holder->Random, 999);
  }
  EXPECT_EQ(seeds,
            (std::map<QString, std::pair<int32_t, int32_t>>{{QStringLiteral("Unseeded"), {99999, 99999}},
                                                            {QStringLiteral("Shared"), {3, 4}},
                                                            {QStringLiteral("Single"), {5, 5}},
                                                            {QStringLiteral("Accepted"), {99999, 99999}}}));
}

TEST_F(Prepare, JudoDrawsWeighedPlayersOnly) {
  Sport(13);
  Entry(QStringLiteral("Weighed"))->Player1()->WeightChecked = true;
  Entry(QStringLiteral("Not weighed"));
  auto maker = Maker();
  maker->PrepareEntries();
  const auto holders = HoldersByName(*maker);
  EXPECT_EQ(holders.size(), 1u);
  EXPECT_TRUE(holders.count(QStringLiteral("Weighed")));
}

TEST_F(Prepare, PairsOfTwoValuesShowBothAndClashOnlyWhenKeptApart) {
  Event->EventType = 2;
  const struct {
    const char *Club1, *Club2;
    bool OddCouples;
    const char* Display;
    bool Suffixed;  // the compared value carries a random number after the shown one
  } cases[] = {
      {"Beta", "alpha", false, "alpha/Beta", true},
      {"Beta", "alpha", true, "alpha/Beta", false},
      {"Alpha", "Alpha", false, "Alpha", false},
      {"Alpha", "", false, "Alpha", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.Club1 << " + " << c.Club2 << (c.OddCouples ? ", kept apart" : ""));
    for (TStageEntry* stageEntry :
         std::vector<TStageEntry*>(Stage->StageEntries().begin(), Stage->StageEntries().end()))
      stageEntry->Delete();
    TEntry* entry = Entry(QStringLiteral("One"), QString::fromUtf8(c.Club1));
    entry->SetPlayer2(Player(QStringLiteral("Two"), QString::fromUtf8(c.Club2)));
    auto maker = Maker();
    maker->SeparationType = 1;
    maker->SeparationType2 = 1;
    maker->SeparateOddCouples = c.OddCouples;
    maker->PrepareEntries();
    ASSERT_EQ(maker->EntryPlaceHolders.Count(), 1);
    const TEntryPlaceHolder* holder = maker->EntryPlaceHolders.Items(0);
    const QString display = QString::fromUtf8(c.Display);
    EXPECT_EQ(holder->DisplaySeparation, display);
    EXPECT_EQ(holder->DisplaySeparation2, display);
    for (const QString& separation : {holder->Separation, holder->Separation2})
      if (c.Suffixed)
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^alpha/Beta\\d{1,4}$")).match(separation).hasMatch())
            << separation.toStdString();
      else
        EXPECT_EQ(separation, display);
  }
}

TEST_F(Prepare, QualifierLinksComeLastAndShareAValueWhenKeptApart) {
  Entry(QStringLiteral("Entry"), QStringLiteral("Club"));
  TLink* link = T.Links().Add();
  link->Name = QStringLiteral("Q1");
  for (bool apart : {false, true}) {
    auto maker = Maker();
    maker->SeparationType = 1;
    maker->SeparateQualifiers = apart;
    maker->LinkList.Add(link);
    maker->PrepareEntries();
    ASSERT_EQ(maker->EntryPlaceHolders.Count(), 2);
    const TEntryPlaceHolder* holder = maker->EntryPlaceHolders.Items(1);
    EXPECT_EQ(holder->Link, link);
    EXPECT_EQ(holder->Entry, nullptr);
    EXPECT_EQ(holder->Seed1, 99999);
    EXPECT_EQ(holder->Seed2, 99999);
    EXPECT_EQ(holder->TopXRanking, 999999);
    EXPECT_EQ(holder->Separation, apart ? QStringLiteral("Qualifier") : QString());
  }
}

TEST_F(Prepare, GroupWinnersOfThePreviousStageAreSeededByGroupNumber) {
  // Listed C, A, B: the sorted groups are A, B, C, so C's winner is seed 3.
  TStage* groups = B.Stage(Event, 1);
  std::map<QString, TDraw*> draws;
  for (const char* name : {"Group C", "Group A", "Group B"}) {
    TDraw* draw = B.Generated(Event, 2, 3, groups);
    draw->Name = QString::fromUtf8(name);
    draws[draw->Name] = draw;
  }
  const auto played = [&](const char* name, const char* group, int32_t line, int32_t place) {
    TEntry* entry = Entry(QString::fromUtf8(name), {}, 0, {}, Event);
    TMatch* position = draws[QString::fromUtf8(group)]->EntryMatchByLineNr(line);
    position->SetEntry(entry);
    position->AddRankingStats().FCalcRanking = place;
    return entry;
  };
  auto maker = Maker();
  maker->SeparationType = 10;
  maker->PreviousStage = groups;
  maker->SecondStageEntries.Add(played("Winner C", "Group C", 2, 1));
  maker->SecondStageEntries.Add(played("Second C", "Group C", 1, 2));
  maker->SecondStageEntries.Add(played("Winner A", "Group A", 3, 1));
  // A group of another stage gives no seed number.
  TDraw* elsewhere = B.Generated(Event, 2, 3, B.Stage(Event, 1));
  elsewhere->Name = QStringLiteral("Group X");
  draws[elsewhere->Name] = elsewhere;
  maker->SecondStageEntries.Add(played("Winner X", "Group X", 1, 1));
  maker->PrepareEntries();
  const auto holders = HoldersByName(*maker);
  ASSERT_EQ(holders.size(), 4u);
  const struct {
    const char *Name, *Group;
    int32_t Seed;
  } expected[] = {{"Winner C", "Group C", 3},
                  {"Second C", "Group C", 99999},
                  {"Winner A", "Group A", 1},
                  {"Winner X", "Group X", 99999}};
  for (const auto& e : expected) {
    const TEntryPlaceHolder* holder = holders.at(QString::fromUtf8(e.Name));
    EXPECT_EQ(holder->Seed1, e.Seed) << e.Name;
    EXPECT_EQ(holder->Seed2, e.Seed) << e.Name;
    EXPECT_EQ(holder->Separation, QString::fromUtf8(e.Group)) << e.Name;
  }
}

TEST_F(Prepare, AvailabilityCountsTheBlockedQuarterHoursOfThePairOnTheFirstThreeDays) {
  Event->EventType = 2;
  const TDateTime day1 = 45000;
  for (int32_t d = 0; d < 4; ++d)
    T.TournamentDays().Add()->Date = day1 + d;
  const auto block = [&](TPlayer* player, int32_t day, int32_t from, int32_t to) {
    TAvailability* record = T.Availabilities().Add();
    record->Date = day1 + day;
    for (int32_t bit = from; bit < to; ++bit)
      IncludeAvailabilityBit(record->AvailabilityBits, bit);
    player->Availability().Add(record);
  };
  TEntry* entry = Entry(QStringLiteral("One"));
  TPlayer* partner = Player(QStringLiteral("Two"));
  entry->SetPlayer2(partner);
  block(entry->Player1(), 0, 36, 40);  // 4 quarter hours
  block(partner, 0, 38, 44);           // 6, two of them shared: 8 on day 1
  block(partner, 2, 0, 3);             // 3 on day 3
  block(entry->Player1(), 3, 0, 50);   // the fourth day does not count
  Entry(QStringLiteral("Free"))->SetPlayer2(Player(QStringLiteral("Free partner")));
  auto maker = Maker();
  maker->SeparationType = 6;
  maker->PrepareEntries();
  const auto holders = HoldersByName(*maker);
  EXPECT_EQ(holders.at(QStringLiteral("One"))->Separation, QStringLiteral("1011"));
  EXPECT_EQ(holders.at(QStringLiteral("Free"))->Separation, QStringLiteral("1000"));
}

// ---- the draw log -----------------------------------------------------------------------------------

TEST_F(Prepare, TheDrawLogNamesTheSettingsTheEntriesAndEveryLine) {
  const struct {
    const char* Name;
    int32_t DrawType, Size, Separation, Optimization;
    const char *SeparationText, *OptimizationText;
  } cases[] = {
      {"knock-out by club, optimal", 1, 4, 1, 2, "Club", "Optimal"},
      {"group by postal code, first round", 2, 4, 9, 1, "Postalcode", "First Round"},
      {"previous groups, no optimization", 1, 4, 10, 0, "", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    TDrawMakerWorld world;
    const TDraw* draw = world.Draw(c.DrawType, c.Size, 0, "Main");
    TEntry* seeded = world.Entry(QStringLiteral("Ann"), QStringLiteral("A"), 1);
    world.Entry(QStringLiteral("Bob"), QStringLiteral("B"));
    world.Entry(QStringLiteral("Cy"), QStringLiteral("C"));
    world.Event->SetID(42);
    int32_t category = 0, action = 0, id = 0;
    QString text;
    world.T.OnSaveTournamentLog = [&](int32_t cat, int32_t act, const QString& description, int32_t data1) {
      category = cat, action = act, text = description, id = data1;
    };
    auto maker = world.Maker();
    maker->SeparationType = c.Separation;
    maker->SeparationOptimization = c.Optimization;
    maker->SeparateTopX = 2;
    maker->SeparateTopXType = 1;
    maker->Execute(9);
    maker->WriteDrawLog();
    EXPECT_EQ(category, 4);
    EXPECT_EQ(action, 4);
    EXPECT_EQ(id, 42);
    EXPECT_EQ(world.T.TournamentLog().Count(), 0);

    QStringList lines = text.split(QRegularExpression(QStringLiteral("\r?\n")));
    const int32_t start = static_cast<int32_t>(lines.indexOf(QStringLiteral("Draw Made")));
    ASSERT_GE(start, 1) << text.toStdString();  // the computer lines come first
    lines = lines.mid(start);
    QStringList expected = {QStringLiteral("Draw Made"),
                            QStringLiteral("Event:") + world.Event->FullName(),
                            QStringLiteral("Stage:Main Draw"),
                            QStringLiteral("Separation:") + QString::fromUtf8(c.SeparationText),
                            QStringLiteral("SeparateTopX:2"),
                            QStringLiteral("SeparateTopXType:1"),
                            QStringLiteral("Optimization:") + QString::fromUtf8(c.OptimizationText),
                            QStringLiteral("Seed: 9 Try: %1 Random: %2 Version: %3")
                                .arg(maker->BestTry())
                                .arg(maker->BestTrySeed())
                                .arg(DrawMakerVersion),
                            QStringLiteral("ENTRIES-----------"),
                            seeded->Caption(false) + QStringLiteral(" Main Draw Seed: 1")};
    for (const TStageEntry* stageEntry : world.Stage->StageEntries())
      if (stageEntry->Entry() != seeded)
        expected << stageEntry->Entry()->Caption(false);
    expected << QString() << QStringLiteral("DRAW--------------");
    // Round robins name the line by planning div 1000, knock-outs by planning mod 1000.
    for (int32_t line = 1; line <= c.Size; ++line) {
      QString position = draw->DrawName() + QStringLiteral(" Line %1: ").arg(line);
      for (const TMatchPlaceHolder* holder : maker->LotteryFillOrder.Data())
        if ((c.DrawType == 2 ? holder->Match->Planning() / 1000 : holder->Match->Planning() % 1000) == line &&
            holder->EntryPlaceHolder)
          position += holder->EntryPlaceHolder->Entry->Caption(false);
      expected << position;
    }
    expected << QString();
    while (!lines.isEmpty() && lines.size() > expected.size() && lines.last().isEmpty())
      lines.removeLast();
    EXPECT_EQ(lines.join(u'|').toStdString(), expected.join(u'|').toStdString());
  }
}

// ---- clearing ---------------------------------------------------------------------------------------

TEST_F(Prepare, ClearDrawsEmptiesThePositionsAndTheByesTheyWon) {
  TDraw* draw = Draw(1, 8);
  Entries(5, 2);
  auto maker = Maker();
  maker->Execute(4);
  maker->SaveLottery();
  const auto occupied = [&] {
    int32_t count = 0;
    for (const TMatch* match : draw->Matches())
      count += match->Entry() != nullptr || match->Winner() != 0;
    return count;
  };
  ASSERT_GT(occupied(), 5);  // five entries and the byes they won
  maker->ClearDraws();
  EXPECT_EQ(occupied(), 0);
}

}  // namespace
