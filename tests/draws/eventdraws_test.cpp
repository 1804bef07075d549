#include "draws/eventdraws.h"

#include "model/events/eventsettings.h"
#include "model/vocabulary/seedpositions.h"
#include "tests/storage/drawfixture.h"
#include "tests/support/localepin.h"

#include <QStringList>

namespace {

// Makes an event's draws in a real tournament file and reads what came of them.
class MakeDrawsTest : public DrawStorageTest {
 protected:
  void SetUp() override {
    DrawStorageTest::SetUp();
    FEvent = Event("MS");
  }

  // Round-robin groups of four into one knock-out main draw.
  static TEventSettings Groups(int32_t groups, int32_t mainSize, int32_t numLinks = 1) {
    TEventSettings s;
    s.SelectedDrawStructure = 2;
    s.QualificationType = 2;
    s.QualificationSize = 4;
    s.NumQualifications = groups;
    s.QualificationName = QStringLiteral("Group");
    s.MainDrawType = 1;
    s.MainDrawSize = mainSize;
    s.MainDrawName = QStringLiteral("Final");
    s.NumLinks = numLinks;
    return s;
  }

  TDraw* DrawNamed(const QString& name) const {
    for (TDraw* draw : FEvent->Draws())
      if (draw->Name == name)
        return draw;
    return nullptr;
  }

  // "line:source" for every first-round position of the draw fed by a link, in line order;
  // the source reads "Group A/1" (draw and place) or the link's own name.
  QStringList Placed(const TDraw* draw) const {
    QStringList out;
    for (int32_t line = 1; line <= draw->DrawSize; ++line) {
      const TMatch* position = draw->EntryMatchByLineNr(line);
      if (!position || !position->Link())
        continue;
      const TLink* link = position->Link();
      const QString source = link->SourceRanking > 0
                                 ? link->SourceDraw()->Name + u'/' + QString::number(link->SourceRanking)
                                 : link->Name;
      out << QString::number(line) + u':' + source;
    }
    return out;
  }

  // Every draw with its stage and placements, by draw name, for comparing with the reopened
  // file (which reads the draws in an order of its own).
  QStringList Dump() const {
    QStringList out;
    for (TDraw* draw : FEvent->Draws()) {
      QStringList block;
      block << QStringLiteral("%1 type %2 size %3 position %4 stage %5/%6 matches %7 links %8")
                   .arg(draw->Name)
                   .arg(draw->DrawType)
                   .arg(draw->DrawSize)
                   .arg(draw->Position)
                   .arg(draw->Stage() ? draw->Stage()->Name : QString())
                   .arg(draw->Stage() ? draw->Stage()->StageType : -1)
                   .arg(draw->Matches().Count())
                   .arg(draw->Links().Count());
      block << Placed(draw);
      out << block.join(u'|');
    }
    out.sort();
    return out;
  }

  QStringList Names() const {
    QStringList out;
    for (TDraw* draw : FEvent->Draws())
      out << draw->Name;
    return out;
  }

  // The model is emptied by the opening: the event is looked up again by its id.
  TEvent* ReopenedEvent() {
    const int32_t id = FEvent->ID();
    EXPECT_EQ(Reopen(), 0);
    FEvent = FTournament.Events().ItemByID(id);
    return FEvent;
  }

  TEvent* FEvent = nullptr;
};

TEST_F(MakeDrawsTest, NoSettingsMakesNothing) {
  MakeDraws(*FDM, FEvent, nullptr);
  EXPECT_EQ(FTournament.Draws().Count(), 0);
  EXPECT_EQ(Count("select count(*) from draw"), 0);
}

TEST_F(MakeDrawsTest, EightLetteredGroupsTwoLinksEachSurviveReopening) {
  TEventSettings s = Groups(8, 16, 2);
  MakeDraws(*FDM, FEvent, &s);
  EXPECT_EQ(Names(), QStringList({"Group A", "Group B", "Group C", "Group D", "Group E", "Group F", "Group G",
                                  "Group H", "Final"}));
  ASSERT_NE(s.QualificationStage, nullptr);
  EXPECT_EQ(s.QualificationStage->StageType, 10);
  ASSERT_NE(s.MainDrawStage, nullptr);
  EXPECT_EQ(s.MainDrawStage->StageType, 8);
  // Winner of group g on the g-th table line, runner-up on line 2n + 1 - g of the table.
  const std::vector<int> lines = GroupQualifierLines(8);
  QStringList expected;
  std::map<int, QString> byLine;
  for (int g = 1; g <= 8; ++g) {
    const QString group = QStringLiteral("Group ") + QChar('A' + g - 1);
    byLine[lines[g - 1]] = group + QStringLiteral("/1");
    byLine[lines[16 - g]] = group + QStringLiteral("/2");
  }
  for (const auto& [line, source] : byLine)
    expected << QString::number(line) + u':' + source;
  EXPECT_EQ(Placed(DrawNamed("Final")), expected);
  const QStringList before = Dump();
  ReopenedEvent();
  EXPECT_EQ(Dump(), before);
}

TEST_F(MakeDrawsTest, TwelveNumberedGroupsWinnersOnSeedLines) {
  TEventSettings s = Groups(12, 16);
  s.Numbers = true;
  MakeDraws(*FDM, FEvent, &s);
  EXPECT_EQ(Names().first(), "Group 01");
  EXPECT_EQ(Names()[11], "Group 12");
  QStringList expected;
  std::map<int, QString> byLine;
  for (int g = 1; g <= 12; ++g)
    byLine[SeedPositionLine(16, g)] = QStringLiteral("Group %1/1").arg(g, 2, 10, QChar('0'));
  for (const auto& [line, source] : byLine)
    expected << QString::number(line) + u':' + source;
  EXPECT_EQ(Placed(DrawNamed("Final")), expected);
  const QStringList before = Dump();
  ReopenedEvent();
  EXPECT_EQ(Dump(), before);
}

struct TBestCase {
  const char* Name;
  int32_t Groups, MainSize;
  bool BestNr2, BestNr3;
  // seed position -> what is placed there ("" nothing)
  std::vector<std::pair<int32_t, const char*>> Seeds;
  int32_t LinksOfFirstGroup;
};

TEST_F(MakeDrawsTest, BestRunnersUpOnlyBelowTheSize) {
  const TBestCase cases[] = {
      {"5 groups into 8",
       5,
       8,
       true,
       true,
       {{1, "Group A/1"}, {5, "Group E/1"}, {6, "Best Nr. 2"}, {7, "Best Nr. 3"}, {8, ""}},
       6},
      {"4 groups into 4", 4, 4, true, false, {{1, "Group A/1"}, {4, "Group D/1"}}, 5},
  };
  for (const TBestCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TEvent* event = Event(c.Name);
    TEventSettings s = Groups(c.Groups, c.MainSize);
    s.LinkBestNr2 = c.BestNr2;
    s.LinkBestNr3 = c.BestNr3;
    MakeDraws(*FDM, event, &s);
    FEvent = event;
    TDraw* main = DrawNamed("Final");
    ASSERT_NE(main, nullptr);
    for (const auto& [seed, what] : c.Seeds) {
      const TMatch* position = main->EntryMatchByLineNr(SeedPositionLine(c.MainSize, seed));
      ASSERT_NE(position, nullptr);
      const TLink* link = position->Link();
      const QString placed = !link ? QString()
                                   : (link->SourceRanking > 0 ? link->SourceDraw()->Name + u'/' +
                                                                    QString::number(link->SourceRanking)
                                                              : link->Name);
      EXPECT_EQ(placed, QLatin1String(what)) << "seed " << seed;
    }
    // The best-runner-up link is made even where it cannot be placed.
    EXPECT_EQ(DrawNamed("Group A")->Links().Count(), c.LinksOfFirstGroup);
  }
}

TEST_F(MakeDrawsTest, TwoPerGroupWithBestThirdAndExtraPlayOff) {
  TEventSettings s = Groups(3, 8, 2);
  s.LinkBestNr3 = true;
  s.NumMainDraws = 2;
  s.ExtraPlayoffs = true;
  MakeDraws(*FDM, FEvent, &s);
  const std::vector<int> lines = GroupQualifierLines(3);
  const auto expected = [&](int first) {
    std::map<int, QString> byLine;
    for (int g = 1; g <= 3; ++g) {
      const QString group = QStringLiteral("Group ") + QChar('A' + g - 1);
      byLine[lines[g - 1]] = group + u'/' + QString::number(first);
      byLine[lines[6 - g]] = group + u'/' + QString::number(first + 1);
    }
    return byLine;
  };
  std::map<int, QString> main = expected(1);
  main[SeedPositionLine(8, 7)] = QStringLiteral("Best Nr. 3");  // 2n + 1 = 7 is below 8
  QStringList first, second;
  for (const auto& [line, source] : main)
    first << QString::number(line) + u':' + source;
  for (const auto& [line, source] : expected(3))
    second << QString::number(line) + u':' + source;
  EXPECT_EQ(Placed(DrawNamed("Position 01-08")), first);
  EXPECT_EQ(Placed(DrawNamed("Position 09-16")), second);
}

TEST_F(MakeDrawsTest, LinksStayUnplacedWhenSwitchedOffOrTooManyGroups) {
  struct {
    const char* Name;
    bool SetupLinks;
    int32_t Groups, MainSize;
  } cases[] = {{"switched off", false, 4, 8}, {"more groups than lines", true, 5, 4}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    FEvent = Event(c.Name);
    TEventSettings s = Groups(c.Groups, c.MainSize);
    s.SetupLinks = c.SetupLinks;
    MakeDraws(*FDM, FEvent, &s);
    EXPECT_EQ(Names().size(), c.Groups + 1);
    EXPECT_EQ(Placed(DrawNamed("Final")), QStringList());
  }
}

TEST_F(MakeDrawsTest, TwoGroupsIntoQualifyingPlayOffMeetEqualPlaces) {
  TEventSettings s = Groups(2, 8);
  s.SelectedDrawStructure = 3;
  s.MainDrawType = 6;
  s.MainDrawEndSize = 1;
  MakeDraws(*FDM, FEvent, &s);
  EXPECT_EQ(Placed(DrawNamed("Final")),
            QStringList({"1:Group A/1", "2:Group B/1", "3:Group A/2", "4:Group B/2", "5:Group A/3",
                         "6:Group B/3", "7:Group A/4", "8:Group B/4"}));
}

TEST_F(MakeDrawsTest, RoundRobinPlayOffsTakeOnePlaceEach) {
  TEventSettings s = Groups(3, 3);
  s.MainDrawType = 2;
  s.NumMainDraws = 2;
  MakeDraws(*FDM, FEvent, &s);
  const QStringList names = Names();
  ASSERT_EQ(names.size(), 5);
  // Three groups of four: places run to 12, so two digits.
  EXPECT_EQ(names[3], "Position 01-03");
  EXPECT_EQ(names[4], "Position 04-06");
  EXPECT_EQ(DrawNamed("Position 04-06")->Position, 4);
  EXPECT_EQ(Placed(DrawNamed("Position 01-03")), QStringList({"1:Group A/1", "2:Group B/1", "3:Group C/1"}));
  EXPECT_EQ(Placed(DrawNamed("Position 04-06")), QStringList({"1:Group A/2", "2:Group B/2", "3:Group C/2"}));
}

TEST_F(MakeDrawsTest, NamesAndStagesOfSingleDraws) {
  struct {
    const char* Name;
    int32_t Organization, Structure;
    bool QualifyingStageExists;
    const char* MainName;
    int32_t NumQualifications;
    QStringList Expected;
    int32_t MainStageType;
  } cases[] = {
      {"empty name takes the event's", 0, 1, false, "", 0, {"Open"}, 99},
      {"one qualifying draw keeps the bare name", 0, 1, false, "Main", 1, {"Group", "Main"}, 99},
      {"organisation 126 calls it the main draw", 126, 1, false, "Whatever", 0, {"Main Draw"}, 99},
      {"structure 8 beside an existing qualifying stage", 0, 8, true, "Extra", 0, {"Extra"}, 99},
      {"structure 8 without a qualifying stage", 0, 8, false, "Qualifying", 0, {"Qualifying"}, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    FTournament.SetOrganization(c.Organization);
    FEvent = Event("Open");
    if (c.QualifyingStageExists)
      FEvent->InsertStageTypeBefore(2, nullptr);
    TEventSettings s;
    s.SelectedDrawStructure = c.Structure;
    s.MainDrawSize = 8;
    s.MainDrawName = QLatin1String(c.MainName);
    s.NumQualifications = c.NumQualifications;
    s.QualificationType = 1;
    s.QualificationSize = 8;
    s.QualificationName = QStringLiteral("Group");
    MakeDraws(*FDM, FEvent, &s);
    EXPECT_EQ(Names(), c.Expected);
    ASSERT_NE(s.MainDrawStage, nullptr);
    EXPECT_EQ(s.MainDrawStage->StageType, c.MainStageType);
    EXPECT_EQ(DrawNamed(c.Expected.last())->Stage(), s.MainDrawStage);
  }
  FTournament.SetOrganization(0);
}

TEST_F(MakeDrawsTest, OrganisationWithMainAndSecondDraw) {
  FTournament.SetOrganization(126);
  TEventSettings s = Groups(4, 8);
  s.NumMainDraws = 2;
  s.ExtraPlayoffs = true;
  MakeDraws(*FDM, FEvent, &s);
  TDraw* second = DrawNamed("Second Draw");
  ASSERT_NE(DrawNamed("Main Draw"), nullptr);
  ASSERT_NE(second, nullptr);
  ASSERT_NE(second->Stage(), nullptr);
  EXPECT_EQ(second->Stage()->StageType, 8);
  EXPECT_EQ(Placed(second).first(), QStringLiteral("1:Group A/2"));
  FTournament.SetOrganization(0);
}

TEST_F(MakeDrawsTest, FailingDrawIsTakenOutAndEarlierDrawsStay) {
  FDM->Connection().exec(
      "CREATE TRIGGER failing BEFORE INSERT ON playermatch "
      "WHEN (SELECT name FROM draw WHERE id = NEW.draw) = 'Position 09-16' "
      "BEGIN SELECT RAISE(ABORT, 'disk full'); END;");
  TEventSettings s = Groups(4, 8);
  s.NumMainDraws = 2;
  EXPECT_ANY_THROW(MakeDraws(*FDM, FEvent, &s));
  EXPECT_EQ(Names(), QStringList({"Group A", "Group B", "Group C", "Group D", "Position 01-08"}));
  EXPECT_EQ(Count("select count(*) from draw where name = 'Position 09-16'"), 0);
  EXPECT_EQ(Count("select count(*) from draw"), 5);
  FDM->Connection().exec("DROP TRIGGER failing");
  const QStringList before = Dump();
  ReopenedEvent();
  EXPECT_EQ(Dump(), before);
}

}  // namespace
