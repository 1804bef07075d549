#include "drawmakerfixture.h"
#include "tests/support/golden.h"

#include <QCryptographicHash>
#include <QRegularExpression>

namespace {

using Lottery = TDrawMakerFixture;

int32_t Half(int32_t line, int32_t size) {
  return (line - 1) / (size / 2);
}
int32_t Quarter(int32_t line, int32_t size) {
  return (line - 1) / (size / 4);
}

TEST_F(Lottery, TwentyFourOfThirtyTwoGiveTheByesToTheFirstFillPlaces) {
  Draw(1, 32);
  Entries(24, 4);
  auto maker = Maker();
  for (uint32_t seed : {1u, 2u, 3u, 4u, 5u}) {
    maker->Execute(seed);
    EXPECT_EQ(maker->BestNumErrors, 0);
    auto lines = LinesByName(*maker);
    EXPECT_EQ(lines["P1"], 1);
    EXPECT_EQ(lines["P2"], 32);
    EXPECT_EQ((std::set<int32_t>{lines["P3"], lines["P4"]}), (std::set<int32_t>{9, 24}));
    EXPECT_EQ(EmptyLines(*maker), (std::set<int32_t>{2, 31, 10, 23, 26, 7, 18, 15}));
    EXPECT_EQ(lines.size(), 24u);
  }
}

TEST_F(Lottery, AThirdSeedAloneTakesEitherPlaceOfItsBlockAsOften) {
  Draw(1, 32);
  Entries(32, 3);
  auto maker = Maker();
  std::map<int32_t, int32_t> count;
  const int32_t runs = 2000;
  for (int32_t seed = 1; seed <= runs; ++seed) {
    maker->Execute(static_cast<uint32_t>(seed));
    ++count[LinesByName(*maker)["P3"]];
  }
  ASSERT_EQ(count.size(), 2u);
  for (int32_t line : {9, 24}) {
    EXPECT_GE(count[line], runs * 40 / 100) << line;
    EXPECT_LE(count[line], runs * 60 / 100) << line;
  }
}

TEST_F(Lottery, ClubMatesGoToDifferentHalvesAndQuarters) {
  Draw(1, 16);
  for (int32_t i = 1; i <= 2; ++i)
    Entry(QStringLiteral("Two%1").arg(i), QStringLiteral("Twins"));
  for (int32_t i = 1; i <= 4; ++i)
    Entry(QStringLiteral("Four%1").arg(i), QStringLiteral("quad"));
  for (int32_t i = 1; i <= 10; ++i)
    Entry(QStringLiteral("Other%1").arg(i), QStringLiteral("Club%1").arg(i));
  // Case does not matter for clubs.
  Clubs["quad"]->Name = QStringLiteral("Quad");
  T.Players()[3]->Club()->Name = QStringLiteral("QUAD");
  auto maker = Maker();
  maker->SeparationType = 1;
  maker->SeparationOptimization = 2;
  for (uint32_t seed = 1; seed <= 30; ++seed) {
    maker->Execute(seed);
    EXPECT_EQ(maker->BestNumErrors, 0);
    auto lines = LinesByName(*maker);
    EXPECT_NE(Half(lines["Two1"], 16), Half(lines["Two2"], 16)) << seed;
    std::set<int32_t> quarters;
    for (int32_t i = 1; i <= 4; ++i)
      quarters.insert(Quarter(lines[QStringLiteral("Four%1").arg(i)], 16));
    EXPECT_EQ(quarters.size(), 4u) << seed;
  }
}

TEST_F(Lottery, FirstRoundSeparationKeepsPairsApartButNotHalves) {
  Draw(1, 8);
  Entry(QStringLiteral("A1"), QStringLiteral("A"));
  Entry(QStringLiteral("A2"), QStringLiteral("A"));
  for (int32_t i = 1; i <= 6; ++i)
    Entry(QStringLiteral("O%1").arg(i), QStringLiteral("O%1").arg(i));
  auto maker = Maker();
  maker->SeparationType = 1;
  maker->SeparationOptimization = 1;
  int32_t sameHalf = 0;
  for (uint32_t seed = 1; seed <= 300; ++seed) {
    maker->Execute(seed);
    EXPECT_EQ(maker->BestNumErrors, 0);
    auto lines = LinesByName(*maker);
    EXPECT_NE((lines["A1"] + 1) / 2, (lines["A2"] + 1) / 2) << seed;
    sameHalf += Half(lines["A1"], 8) == Half(lines["A2"], 8);
  }
  EXPECT_GT(sameHalf, 0);
}

TEST_F(Lottery, TopXTwoSplitsAClubsBestTwoOrCostsMoreThanAHundred) {
  Draw(1, 8);
  // Seeds of other clubs hold 1, 8 and two of 3 and 6; the club's best is seed 1.
  const char* seeds[] = {"A", "B", "C", "D"};
  for (int32_t s = 1; s <= 4; ++s)
    Entry(QStringLiteral("Seed%1").arg(s), QString::fromUtf8(seeds[s - 1]), s)->Player1()->Ranking1 = s;
  Entry(QStringLiteral("A2"), QStringLiteral("A"))->Player1()->Ranking1 = 10;
  for (int32_t i = 1; i <= 3; ++i)
    Entry(QStringLiteral("O%1").arg(i), QStringLiteral("O%1").arg(i))->Player1()->Ranking1 = 20 + i;
  auto maker = Maker();
  maker->SeparationType = 1;
  maker->SeparationOptimization = 1;
  maker->SeparateTopX = 2;
  std::set<int32_t> firstTryErrors;
  const QRegularExpression complete(QStringLiteral("^--COMPLETE---- Try: 1 -- Errors: (\\d+) "));
  for (uint32_t seed = 1; seed <= 60; ++seed) {
    maker->Execute(seed);
    EXPECT_EQ(maker->BestNumErrors, 0);
    auto lines = LinesByName(*maker);
    EXPECT_NE(Half(lines["Seed1"], 8), Half(lines["A2"], 8)) << seed;
    for (const QString& line : maker->Log)
      if (auto match = complete.match(line); match.hasMatch())
        firstTryErrors.insert(match.captured(1).toInt());
  }
  // A first try that left the club's second best only the first seed's half.
  EXPECT_GT(*firstTryErrors.rbegin(), 100);
  for (int32_t errors : firstTryErrors)
    EXPECT_TRUE(errors == 0 || errors > 100) << errors;
}

TEST_F(Lottery, DoublesPartnersDoNotMeetInTheFirstRound) {
  Draw(1, 4);
  TEntry* one = Entry(QStringLiteral("One"), QStringLiteral("X"));
  TEntry* two = Entry(QStringLiteral("Two"), QStringLiteral("Y"));
  Entry(QStringLiteral("Three"), QStringLiteral("Z"));
  Entry(QStringLiteral("Four"), QStringLiteral("W"));
  TEvent* doubles = B.Event("MD");
  doubles->EventType = 2;
  TEntry* pair = B.Entry(doubles);
  pair->SetPlayer1(two->Player1());
  pair->SetPlayer2(one->Player1());
  auto maker = Maker();
  maker->SeparateDoublesPartners = true;
  for (uint32_t seed = 1; seed <= 100; ++seed) {
    maker->Execute(seed);
    EXPECT_EQ(maker->BestNumErrors, 0);
    auto lines = LinesByName(*maker);
    EXPECT_NE((lines["One"] + 1) / 2, (lines["Two"] + 1) / 2) << seed;
  }
}

TEST_F(Lottery, Organization16BadmintonKeepsNumberedSeedsOnTheirPlaces) {
  Sport(2, 16);
  Draw(1, 32);
  const std::vector<int32_t> table = SeedPositionTable(32);
  const auto block = [&](int32_t from, int32_t to) {
    return std::set<int32_t>(&table[from], &table[to] + 1);
  };
  for (bool shared : {false, true}) {
    SCOPED_TRACE(shared ? "17 to 20 entered as 17" : "numbered 1 to 20");
    for (TStageEntry* stageEntry :
         std::vector<TStageEntry*>(Stage->StageEntries().begin(), Stage->StageEntries().end()))
      stageEntry->Delete();
    for (int32_t i = 1; i <= 32; ++i)
      Entry(QStringLiteral("P%1").arg(i), QStringLiteral("C%1").arg(i),
            i <= 20 ? (shared && i > 17 ? 17 : i) : 0);
    auto maker = Maker();
    std::set<std::vector<int32_t>> orders;
    for (uint32_t seed = 1; seed <= 40; ++seed) {
      maker->Execute(seed);
      auto lines = LinesByName(*maker);
      const auto at = [&](int32_t s) { return lines[QStringLiteral("P%1").arg(s)]; };
      EXPECT_EQ(at(1), table[0]);
      EXPECT_EQ(at(2), table[1]);
      for (int32_t s = 3; s <= 4; ++s)
        EXPECT_TRUE(block(2, 3).count(at(s))) << s;
      for (int32_t s = 5; s <= 8; ++s)
        EXPECT_TRUE(block(4, 7).count(at(s))) << s;
      for (int32_t s = 9; s <= 16; ++s)
        EXPECT_TRUE(block(8, 15).count(at(s))) << s;
      std::vector<int32_t> order;
      for (int32_t s = 17; s <= 20; ++s) {
        if (!shared) {
          EXPECT_EQ(at(s), table[s - 1]) << s;
        }
        EXPECT_TRUE(block(16, 19).count(at(s))) << s;
        order.push_back(at(s));
      }
      orders.insert(order);
    }
    EXPECT_EQ(orders.size() > 1, shared);
  }
}

TEST_F(Lottery, ATryWithoutErrorsEndsTheSearch) {
  Draw(1, 8);
  Entries(8, 2);
  auto maker = Maker();
  maker->Execute(77);
  EXPECT_EQ(maker->BestNumErrors, 0);
  EXPECT_EQ(maker->BestTry(), 1);
  EXPECT_EQ(maker->LotteryTries, 5000);
  EXPECT_TRUE(maker->Log.contains(
      QStringLiteral("--COMPLETE---- Try: 1 -- Errors: 0 --- Random: %1").arg(maker->BestTrySeed())));
}

TEST_F(Lottery, MoreParticipantsThanPlacesLeavesTheLastOut) {
  Draw(1, 4);
  Entries(6, 2);
  auto maker = Maker();
  maker->Execute(5);
  auto lines = LinesByName(*maker);
  EXPECT_EQ(lines.size(), 4u);
  EXPECT_TRUE(lines.count(QStringLiteral("P1")) && lines.count(QStringLiteral("P2")));
}

TEST_F(Lottery, CountryMatesGoToDifferentHalvesOnlyWithTheSecondarySeparation) {
  Draw(1, 8);
  for (int32_t i = 1; i <= 8; ++i)
    Entry(QStringLiteral("P%1").arg(i), QStringLiteral("C%1").arg(i), 0,
          i <= 2 ? QStringLiteral("NED") : QStringLiteral("Country%1").arg(i));
  for (bool secondary : {true, false}) {
    SCOPED_TRACE(secondary ? "by country" : "by club only");
    auto maker = Maker();
    maker->SeparationType = 1;
    maker->SeparationType2 = secondary ? 4 : 0;
    maker->SeparationOptimization = 2;
    int32_t sameHalf = 0;
    for (uint32_t seed = 1; seed <= 40; ++seed) {
      maker->Execute(seed);
      EXPECT_EQ(maker->BestNumErrors, 0);
      auto lines = LinesByName(*maker);
      sameHalf += Half(lines["P1"], 8) == Half(lines["P2"], 8);
    }
    if (secondary) {
      EXPECT_EQ(sameHalf, 0);
    } else {
      EXPECT_GT(sameHalf, 0);
    }
  }
}

TEST_F(Lottery, ClubMatesGoToDifferentGroups) {
  for (const char* name : {"A", "B", "C", "D"})
    Draw(2, 4, 0, name);
  for (int32_t i = 1; i <= 4; ++i) {
    Entry(QStringLiteral("Same%1").arg(i), QStringLiteral("Same"));
    Entry(QStringLiteral("Other%1").arg(i), QStringLiteral("Other"));
  }
  for (int32_t i = 1; i <= 8; ++i)
    Entry(QStringLiteral("Own%1").arg(i), QStringLiteral("Own%1").arg(i));
  auto maker = Maker();
  maker->SeparationType = 1;
  maker->SeparationOptimization = 2;
  for (uint32_t seed = 1; seed <= 20; ++seed) {
    maker->Execute(seed);
    EXPECT_EQ(maker->BestNumErrors, 0);
    std::map<QString, std::set<QString>> groups;  // club -> groups
    std::map<QString, int32_t> sizes;
    for (const TMatchPlaceHolder* position : maker->LotteryFillOrder.Data()) {
      ASSERT_NE(position->EntryPlaceHolder, nullptr);
      const QString group = position->Match->Draw()->Name;
      groups[position->EntryPlaceHolder->DisplaySeparation].insert(group);
      ++sizes[group];
    }
    EXPECT_EQ(groups[QStringLiteral("Same")].size(), 4u) << seed;
    EXPECT_EQ(groups[QStringLiteral("Other")].size(), 4u) << seed;
    for (const auto& [group, size] : sizes)
      EXPECT_EQ(size, 4) << group.toStdString();
  }
}

TEST_F(Lottery, ClubMatesGoToGroupsWhoseWinnersMeetOnlyInTheFinal) {
  std::map<QString, TDraw*> groups;
  for (const char* name : {"A", "B", "C", "D"})
    groups[QString::fromUtf8(name)] = Draw(2, 3, 0, name);
  Entry(QStringLiteral("Same1"), QStringLiteral("Same"));
  Entry(QStringLiteral("Same2"), QStringLiteral("Same"));
  for (int32_t i = 1; i <= 10; ++i)
    Entry(QStringLiteral("Own%1").arg(i), QStringLiteral("Own%1").arg(i));
  const auto halvesApart = [&](TDrawMaker& maker) {
    std::map<QString, QString> groupOf;
    for (const TMatchPlaceHolder* position : maker.LotteryFillOrder.Data())
      if (position->EntryPlaceHolder)
        groupOf[position->EntryPlaceHolder->Entry->Player1()->LastName] = position->Match->Draw()->Name;
    // The winners of A and D meet in one half of the knock-out, those of C and B in the other.
    const auto half = [](const QString& group) { return group == u"A" || group == u"D" ? 0 : 1; };
    return half(groupOf[QStringLiteral("Same1")]) != half(groupOf[QStringLiteral("Same2")]);
  };
  const auto apartIn = [&](int32_t runs) {
    auto maker = Maker();
    maker->SeparationType = 1;
    maker->SeparationOptimization = 2;
    int32_t apart = 0;
    for (int32_t seed = 1; seed <= runs; ++seed) {
      maker->Execute(static_cast<uint32_t>(seed));
      EXPECT_EQ(maker->BestNumErrors, 0);
      apart += halvesApart(*maker);
    }
    return apart;
  };
  // Without the knock-out the two only go to different groups.
  EXPECT_LT(apartIn(40), 40);

  TDraw* knockOut = B.Generated(Event, 1, 4, B.Stage(Event, 1));
  for (const auto& [name, line] : std::map<QString, int32_t>{{"A", 1}, {"D", 2}, {"C", 3}, {"B", 4}}) {
    TLink* winner = T.Links().Add();
    winner->SetSourceDraw(groups[name]);
    winner->SourceRanking = 1;
    knockOut->EntryMatchByLineNr(line)->SetLink(winner);
  }
  EXPECT_EQ(apartIn(40), 40);
}

TEST_F(Lottery, QualifyingSectionsTakeOneSeedEachAndSpreadClubMates) {
  Draw(6, 16, 4);
  for (int32_t s = 1; s <= 4; ++s)
    Entry(QStringLiteral("Seed%1").arg(s), QStringLiteral("S%1").arg(s), s);
  for (int32_t i = 1; i <= 4; ++i)
    Entry(QStringLiteral("Same%1").arg(i), QStringLiteral("Same"));
  for (int32_t i = 1; i <= 4; ++i)
    Entry(QStringLiteral("Own%1").arg(i), QStringLiteral("Own%1").arg(i));
  auto maker = Maker();
  maker->SeparationType = 1;
  maker->SeparationOptimization = 2;
  const auto section = [](int32_t line) { return (line - 1) / 4; };
  for (uint32_t seed = 1; seed <= 20; ++seed) {
    maker->Execute(seed);
    EXPECT_EQ(maker->BestNumErrors, 0);
    auto lines = LinesByName(*maker);
    EXPECT_EQ(lines.size(), 12u);
    for (int32_t s = 1; s <= 4; ++s)
      EXPECT_EQ(lines[QStringLiteral("Seed%1").arg(s)], 4 * (s - 1) + 1) << seed;
    std::set<int32_t> sections;
    for (int32_t i = 1; i <= 4; ++i)
      sections.insert(section(lines[QStringLiteral("Same%1").arg(i)]));
    EXPECT_EQ(sections.size(), 4u) << seed;
  }
}

// ---- the draw replays from its seed --------------------------------------------------------

struct Replay : TDrawMakerFixture {
  void Build() {
    Draw(1, 32);
    const char* clubs[] = {"Oak", "Elm", "oak", "Ash", "Elm", "Yew", "Oak", "Fir"};
    const char* countries[] = {"NED", "BEL", "GER", "NED", "FRA"};
    for (int32_t i = 1; i <= 27; ++i)
      Entry(QStringLiteral("Player %1").arg(i, 2, 10, QLatin1Char('0')), QString::fromUtf8(clubs[i % 8]),
            i <= 8 ? i : 0, QString::fromUtf8(countries[i % 5]))
          ->Player1()
          ->Ranking1 = i;
  }
  std::unique_ptr<TDrawMaker> Configured() {
    auto maker = Maker();
    maker->SeparationType = 1;
    maker->SeparationType2 = 4;
    maker->SeparationOptimization = 2;
    maker->SeparateTopX = 2;
    return maker;
  }
};

TEST_F(Replay, AFixedRunSeedGivesTheGoldenDrawOrder) {
  Build();
  auto maker = Configured();
  maker->Execute(20250301);
  const QString actual = maker->LotteryDrawOrderText() + QLatin1Char('\n');
  ExpectGolden(QStringLiteral(JX_TEST_DATA_DIR "/drawmaker_data/drawmaker_golden"), actual);
}

TEST_F(Replay, TheLoggedSeedMakesTheSameDraw) {
  Build();
  QString saved;
  T.OnSaveTournamentLog = [&](int32_t, int32_t, const QString& text, int32_t) { saved = text; };
  TRandomSource clockLike(987654321);
  auto maker = Configured();
  TDrawMaker first(clockLike);
  first.Stage = Stage;
  first.SeparationType = 1;
  first.SeparationType2 = 4;
  first.SeparationOptimization = 2;
  first.SeparateTopX = 2;
  first.Execute();
  first.WriteDrawLog();
  const QRegularExpression seedLine(
      QStringLiteral("Seed: (\\d+) Try: (\\d+) Random: (\\d+) Version: (\\d+)"));
  const auto match = seedLine.match(saved);
  ASSERT_TRUE(match.hasMatch()) << saved.toStdString();
  EXPECT_EQ(match.captured(2).toInt(), first.BestTry());
  EXPECT_EQ(match.captured(4).toInt(), DrawMakerVersion);
  maker->Execute(match.captured(1).toUInt());
  EXPECT_EQ(maker->LotteryDrawOrderText(), first.LotteryDrawOrderText());
  EXPECT_EQ(maker->BestTrySeed(), match.captured(3).toUInt());
}


// Runs of the lottery under many settings, each on a crowded field where most tries end with
// errors: the kept try, its errors, the tries run, the draw order and the whole log are those
// recorded, so a seed logged by an earlier version makes the same draw.
struct TRecordedRun {
  const char* Name;
  int32_t Sport, Organization, DrawType, Size, EndSize, Groups, Entries, Seeds;
  int32_t Separation, Separation2, Optimization, TopX;
  bool Partners;
};

QString RecordedRunText(const TRecordedRun& run, uint32_t seed) {
  TDrawMakerWorld world(run.Sport, run.Organization);
  if (run.Groups > 0)
    for (int32_t g = 0; g < run.Groups; ++g)
      world.Draw(run.DrawType, run.Size, run.EndSize, QStringLiteral("G%1").arg(g).toUtf8().constData());
  else
    world.Draw(run.DrawType, run.Size, run.EndSize);
  const char* countries[] = {"NED", "BEL", "GER", "ned", "FRA", "ESP"};
  std::vector<TEntry*> entries;
  for (int32_t i = 1; i <= run.Entries; ++i) {
    // Few clubs, some spelt in two cases, some players without one.
    const QString club = i % 11 == 0 ? QString() : QStringLiteral("%1lub %2").arg(i % 3 ? 'C' : 'c').arg(i % 7);
    TEntry* entry = world.Entry(QStringLiteral("P%1").arg(i, 3, 10, QLatin1Char('0')), club,
                                i <= run.Seeds ? i : 0, QString::fromUtf8(countries[(i * 5) % 6]));
    entry->Player1()->Ranking1 = (i * 37) % 101;
    entries.push_back(entry);
  }
  if (run.Partners) {
    TEvent* doubles = world.B.Event("MD");
    doubles->EventType = 2;
    for (size_t i = 0; i + 1 < entries.size(); i += 2) {
      TEntry* pair = world.B.Entry(doubles);
      pair->SetPlayer1(entries[i]->Player1());
      pair->SetPlayer2(entries[i + 1]->Player1());
    }
  }
  auto maker = world.Maker();
  maker->SeparationType = run.Separation;
  maker->SeparationType2 = run.Separation2;
  maker->SeparationOptimization = run.Optimization;
  maker->SeparateTopX = run.TopX;
  maker->SeparateDoublesPartners = run.Partners;
  maker->Execute(seed);
  const QByteArray log = maker->Log.join(QLatin1Char('\n')).toUtf8();
  return QStringLiteral("== %1 seed %2: try %3 of %4, errors %5, log %6\n")
             .arg(QString::fromUtf8(run.Name))
             .arg(seed)
             .arg(maker->BestTry())
             .arg(maker->TriesRun())
             .arg(maker->BestNumErrors)
             .arg(QString::fromLatin1(QCryptographicHash::hash(log, QCryptographicHash::Sha1).toHex())) +
         maker->LotteryDrawOrderText() + QLatin1Char('\n');
}

TEST(LotteryReplay, EachSettingGivesItsRecordedDraw) {
  const TRecordedRun runs[] = {
      // name, sport, organization, draw type, size, end size, groups, entries, seeds,
      // separation, secondary, optimization, top X, partners
      {"club and country", 0, 0, 1, 64, 0, 0, 60, 16, 1, 4, 2, 0, false},
      {"club only, byes", 0, 0, 1, 64, 0, 0, 41, 8, 1, 0, 2, 0, false},
      {"first round only", 0, 0, 1, 32, 0, 0, 30, 8, 1, 4, 1, 0, false},
      {"top two", 0, 0, 1, 64, 0, 0, 58, 16, 1, 4, 2, 2, false},
      {"partners apart", 0, 0, 1, 32, 0, 0, 32, 4, 1, 0, 2, 0, true},
      {"badminton", 2, 0, 1, 64, 0, 0, 50, 8, 1, 4, 2, 0, false},
      {"squash, byes spread", 1, 57, 1, 64, 0, 0, 43, 8, 1, 4, 2, 0, false},
      {"table tennis, top two", 3, 0, 1, 32, 0, 0, 29, 8, 4, 1, 2, 2, false},
      {"qualifying sections", 0, 0, 6, 64, 8, 0, 60, 8, 1, 4, 2, 0, false},
      {"groups", 0, 0, 2, 4, 0, 8, 30, 8, 1, 0, 2, 0, false},
      {"large field", 0, 0, 1, 256, 0, 0, 200, 32, 1, 4, 2, 0, false},
  };
  QString text;
  for (const TRecordedRun& run : runs)
    for (uint32_t seed : {11u, 20250301u})
      text += RecordedRunText(run, seed);
  ExpectGolden(QStringLiteral(JX_TEST_DATA_DIR "/drawmaker_data/lottery_runs_golden"), text);
}

}  // namespace
