#include "foundation/programcontext.h"
#include "model/events/drawlist.h"
#include "model/events/link.h"
#include "model/events/stage.h"
#include "model/kernel/korveltransaction.h"
#include "model/kernel/log2.h"
#include "tests/model/events/eventfixture.h"

#include <gtest/gtest.h>

namespace {

class DrawTest : public ::testing::Test, public TEventFixture {};

TEST(Log2, IntegerHelpers) {
  struct TCase {
    int32_t Value, Ceil, Round;
  } cases[] = {{0, 0, 0},  {1, 0, 0},  {2, 1, 1},   {3, 2, 2},   {5, 3, 2},   {6, 3, 3},        {11, 4, 3},
               {12, 4, 4}, {16, 4, 4}, {20, 5, 4},  {23, 5, 5},  {24, 5, 5},  {45, 6, 5},       {46, 6, 6},
               {64, 6, 6}, {96, 7, 7}, {256, 8, 8}, {362, 9, 8}, {363, 9, 9}, {1 << 30, 30, 30}};
  for (const TCase& c : cases) {
    EXPECT_EQ(CeilLog2(c.Value), c.Ceil) << c.Value;
    EXPECT_EQ(RoundLog2(c.Value), c.Round) << c.Value;
  }
}

TEST_F(DrawTest, DefaultsAndSetters) {
  TDraw* draw = Draw(nullptr);
  EXPECT_EQ(draw->Position, 1);
  EXPECT_TRUE(draw->ShowOnTTV);
  EXPECT_EQ(draw->Consolation, 0);
  for (int32_t value : {0, -3}) {
    draw->SetPosition(value);
    EXPECT_EQ(draw->Position, 1) << value;
  }
  draw->SetPosition(5);
  EXPECT_EQ(draw->Position, 5);

  EXPECT_EQ(draw->GetLastFeedInRound(), 0);
  draw->Consolation = consolationFullFeedIn;
  EXPECT_EQ(draw->GetLastFeedInRound(), 8);
  EXPECT_EQ(draw->LastFeedInRound, 8);  // kept, not saved
  EXPECT_TRUE(TakeLines().isEmpty());

  draw->SetPrintModified(true);
  draw->SetPrintModified(true);
  EXPECT_EQ(TakeLines().size(), 1);
  draw->SetDrawLoading(true);
  draw->SetPrintModified(false);
  EXPECT_TRUE(draw->PrintModified());
}

TEST_F(DrawTest, EntryMatchByLineNrAtEveryDrawType) {
  // Size 20: log2 is 4.32, so the rounded-up and the nearest logarithm differ (5 and 4).
  TDraw* draw = Draw(nullptr, 1, 20);
  for (int32_t planning : {6005, 5005, 7005, 5000, 8005})
    Node(draw, planning);
  struct TCase {
    int32_t DrawType, Planning;  // 0: none
  } cases[] = {{0, 0},     {1, 6005}, {2, 5000}, {3, 6005},  {4, 5000},  {5, 6005},  {6, 6005},
               {7, 5005},  {8, 5000}, {9, 5000}, {10, 6005}, {11, 7005}, {12, 5000}, {13, 5000},
               {14, 6005}, {15, 0},   {16, 0},   {17, 5000}, {18, 7005}, {19, 0},    {25, 0}};
  for (const TCase& c : cases) {
    draw->DrawType = c.DrawType;
    TMatch* found = draw->EntryMatchByLineNr(5);
    EXPECT_EQ(found ? found->Planning() : 0, c.Planning) << "draw type " << c.DrawType;
    EXPECT_EQ(draw->EntryMatchByLineNr(21), nullptr) << "draw type " << c.DrawType;
  }
  // Elimination of 24 lines: line 5 is planning 6005.
  TDraw* knockOut = Draw(nullptr, 1, 24);
  TMatch* line5 = Node(knockOut, 6005);
  EXPECT_EQ(knockOut->EntryMatchByLineNr(5), line5);
  // A round robin of 5 lines: line 5 is 5000, line 6 is beyond it.
  TDraw* group = Draw(nullptr, 2, 5);
  TMatch* entryLine = Node(group, 5000);
  EXPECT_EQ(group->EntryMatchByLineNr(5), entryLine);
  EXPECT_EQ(group->EntryMatchByLineNr(6), nullptr);
}

TEST_F(DrawTest, EntryConsolationMatchByLineNr) {
  TScopedProgramContext general;
  general->Edition = edJX;
  TDraw* draw = Draw(nullptr, 1, 24);
  TMatch* half = Node(draw, 105005);        // consolation size 12: nearest log2 is 4
  TMatch* federation = Node(draw, 104005);  // consolation size 8: log2 is 3
  EXPECT_EQ(draw->EntryConsolationMatchByLineNr(5), half);
  draw->DrawType = 2;
  EXPECT_EQ(draw->EntryConsolationMatchByLineNr(5), nullptr);
  draw->DrawType = 6;
  EXPECT_EQ(draw->EntryConsolationMatchByLineNr(25), nullptr);

  TScopedProgramContext scope;
  scope->Edition = edDEZURA;
  draw->ConsolationSize = 0;
  EXPECT_EQ(draw->EntryConsolationMatchByLineNr(5), nullptr);  // no consolation, no log2 of 0
  draw->ConsolationSize = 8;
  EXPECT_EQ(draw->EntryConsolationMatchByLineNr(5), federation);
}

TEST_F(DrawTest, Predicates) {
  const int32_t roundRobins[] = {2, 4, 8, 9, 12, 13, 17};
  TDraw* draw = Draw(nullptr);
  for (int32_t type = 0; type <= 19; ++type) {
    draw->DrawType = type;
    const bool expected =
        std::find(std::begin(roundRobins), std::end(roundRobins), type) != std::end(roundRobins);
    EXPECT_EQ(draw->IsRoundRobin(), expected) << type;
    EXPECT_EQ(draw->IsElimination(), !expected) << type;
  }
  for (int32_t planning : {101001, 101002, 101004, 101005, 102002, 102003, 102004, 102005})
    EXPECT_EQ(TDraw::IsConsolationPlayoff(planning),
              (planning >= 101002 && planning <= 101004) || planning == 102003 || planning == 102004)
        << planning;

  TEvent* event = Event();
  TDraw* a = Draw(event);
  TDraw* b = Draw(event);
  EXPECT_TRUE(a->IsSameStage(b));
  EXPECT_FALSE(a->ShowAsQualification());
  TStage* qualifying = Stage(event, stagePreQualifying);
  a->SetStage(qualifying);
  EXPECT_FALSE(a->IsSameStage(b));
  EXPECT_TRUE(a->ShowAsQualification());
}

TEST_F(DrawTest, NamesAndSizeTexts) {
  TScopedProgramContext general;
  general->Edition = edJX;
  TEvent* event = Event(QStringLiteral("Men's Singles"));
  TDraw* main = Draw(event, 1, 32, QStringLiteral("Main"));
  EXPECT_EQ(main->DrawName(), QStringLiteral("Men's Singles"));
  TDraw* second = Draw(event, 1, 32, QStringLiteral("men's singles"));
  EXPECT_EQ(main->DrawName(), QStringLiteral("Men's Singles - Main"));
  EXPECT_EQ(second->DrawName(), QStringLiteral("men's singles"));
  EXPECT_EQ(second->FullDrawName(), QStringLiteral("Men's Singles - men's singles"));
  EXPECT_EQ(Draw(nullptr)->DrawName(), QString());

  TDraw* qualifying = Draw(event, 6, 64);
  qualifying->DrawEndSize = 16;
  qualifying->MaxEntries = 48;
  EXPECT_EQ(qualifying->DrawSizeString(), QStringLiteral("64 > 16"));
  EXPECT_EQ(main->DrawSizeString(), QStringLiteral("32"));

  TScopedProgramContext scope;
  scope->Edition = edRERUD;
  EXPECT_EQ(qualifying->DrawSizeString(), QStringLiteral("48 > 16"));
  EXPECT_EQ(second->DrawName(), QStringLiteral("Men's Singles - men's singles"));
  TDraw* lone = Draw(Event(QStringLiteral("WS")), 1, 8, QStringLiteral("A"));
  EXPECT_EQ(lone->DrawName(), QStringLiteral("WS - A"));
}

// A knock-out of four entered lines: semi-finals 2001 and 2002, the final 1001.
struct TFour {
  TDraw* Draw;
  TMatch *Semi1, *Semi2, *Final;
};

TFour BuildFour(TEventFixture& f, TEvent* event) {
  TDraw* draw = f.Draw(event, 1, 4);
  TMatch* lines[4];
  for (int i = 0; i < 4; ++i) {
    lines[i] = f.Node(draw, 3001 + i);
    lines[i]->SetEntry(f.Entry(event));
  }
  TMatch* semi1 = f.Match(draw, 2001, lines[0], lines[1]);
  TMatch* semi2 = f.Match(draw, 2002, lines[2], lines[3]);
  TMatch* final = f.Match(draw, 1001, semi1, semi2);
  semi1->RoundNr = semi2->RoundNr = 2;
  final->RoundNr = 1;
  return {draw, semi1, semi2, final};
}

TEST_F(DrawTest, CountersReadinessAndRounds) {
  TEvent* event = Event();
  TDraw* empty = Draw(event, 1, 4);
  EXPECT_FALSE(empty->Ready());
  EXPECT_TRUE(empty->IsEmpty());
  EXPECT_FALSE(empty->HasEntries());

  TFour four = BuildFour(*this, event);
  four.Semi1->SetWinner(1);
  four.Semi1->SetEntry(four.Semi1->Entry1());
  four.Semi2->SetPlayTime(EncodeDate(2025, 6, 1) + 0.5);
  four.Draw->CalculateStats();
  const TDrawStats& stats = four.Draw->DrawStats();
  EXPECT_EQ(stats.NumDraws, 1);
  EXPECT_EQ(stats.NumEntriesInDraw, 4);
  EXPECT_EQ(stats.NumMatches, 3);
  EXPECT_EQ(stats.NumResults, 1);
  EXPECT_EQ(stats.NumScheduled, 1);
  EXPECT_EQ(stats.NumNotScheduled, 1);
  EXPECT_EQ(stats.Progress, 33);
  EXPECT_FALSE(four.Draw->Ready());
  EXPECT_FALSE(four.Draw->IsRoundCompleted(2));
  EXPECT_TRUE(four.Draw->IsRoundCompleted(7));
  EXPECT_EQ(four.Draw->LastScheduledMatch(), four.Semi2);

  four.Semi2->SetScoreStatus(4);
  four.Final->SetWinner(2);
  EXPECT_TRUE(four.Draw->Ready());
  EXPECT_FALSE(four.Draw->IsRoundCompleted(2));  // a score status is no winner
  four.Semi2->SetWinner(1);
  EXPECT_TRUE(four.Draw->IsRoundCompleted(2));
  EXPECT_EQ(four.Draw->LastScheduledMatch(), nullptr);

  TMatchList rounds;
  four.Draw->UniqueRoundNrs(rounds);
  ASSERT_EQ(rounds.Count(), 2);
  EXPECT_EQ(rounds[0], four.Final);
  EXPECT_EQ(rounds[1], four.Semi1);
  TMatchList perRound;
  perRound.Add(four.Final);
  four.Draw->GetMatchForEachRound(perRound);
  EXPECT_EQ(perRound.Count(), 2);
  TMatchList names, sameNames;
  four.Draw->UniqueRoundNames(names);
  four.Draw->Rounds(sameNames);
  EXPECT_EQ(names.Data(), sameNames.Data());
}

// The rounds of a draw come in the order of its parts: the main draw before its consolation,
// the compass sections in their order, whatever the round numbers say.
TEST_F(DrawTest, RoundsFollowTheDrawsParts) {
  struct TNode {
    int32_t Planning, RoundNr;
    const char* RoundName;
  };
  const auto roundNames = [this](int32_t drawType, std::initializer_list<TNode> nodes) {
    TDraw* draw = Draw(nullptr, drawType, 8);
    for (const TNode& node : nodes) {
      TMatch* match =
          Match(draw, node.Planning, Node(draw, node.Planning + 10000), Node(draw, node.Planning + 20000));
      match->RoundNr = node.RoundNr;
      match->RoundName = QString::fromLatin1(node.RoundName);
    }
    TMatchList rounds;
    draw->UniqueRoundNames(rounds);
    QStringList names;
    for (const TMatch* match : rounds)
      names << match->RoundName;
    return names;
  };
  EXPECT_EQ(roundNames(1, {{102001, 1, "Cons SF"}, {2001, 1, "SF"}, {101001, 2, "Cons F"}, {1001, 2, "F"}}),
            (QStringList{"SF", "F", "Cons SF", "Cons F"}));
  // Compass sections: 0, 1, 4, 2, 5, 6, 3, 7.
  EXPECT_EQ(roundNames(
                5, {{301001, 1, "South"}, {201001, 1, "West"}, {401001, 1, "North-East"}, {1001, 1, "East"}}),
            (QStringList{"East", "North-East", "West", "South"}));
}

TEST_F(DrawTest, FreeTeamInRound) {
  auto group = [this](int32_t size) {
    TDraw* draw = Draw(nullptr, 2, size);
    std::vector<TMatch*> lines;
    for (int32_t row = 1; row <= size; ++row)
      lines.push_back(Node(draw, row * 1000));
    return std::make_pair(draw, lines);
  };
  auto [five, lines] = group(5);
  auto pair = [&, draw = five](int32_t row, int32_t column, int32_t round) {
    TMatch* cell = Node(draw, row * 1000 + column);
    cell->SetSource1(lines[row - 1]);
    cell->SetSource2(lines[column - 1]);
    cell->RoundNr = round;
    // The mirror cell is no real match.
    TMatch* mirror = Node(draw, column * 1000 + row);
    mirror->SetSource1(lines[column - 1]);
    mirror->SetSource2(lines[row - 1]);
    mirror->RoundNr = round;
  };
  pair(1, 2, 1);
  pair(3, 4, 1);
  pair(1, 3, 2);
  pair(2, 5, 2);
  EXPECT_EQ(five->FreeTeamInRound(1), 5);
  EXPECT_EQ(five->FreeTeamInRound(2), 4);
  EXPECT_EQ(five->FreeTeamInRound(3), 5);  // nobody plays yet: the highest line
  EXPECT_EQ(group(4).first->FreeTeamInRound(1), 0);

  TMatchList entryLines;
  five->GetRoundRobinEntryMatches(entryLines);
  EXPECT_EQ(entryLines.Data(), lines);
}

TEST_F(DrawTest, DeleteQueuesOrCallsTheHookAndForgetsTheFilter) {
  TEvent* event = Event();
  TFour four = BuildFour(*this, event);
  four.Draw->SetID(40);
  t.SetDrawFilter(four.Draw);
  TakeLines();
  four.Draw->Delete();
  EXPECT_EQ(t.DrawFilter(), nullptr);
  EXPECT_EQ(TakeLines(), QStringList{"delete Draw 40"});
  EXPECT_TRUE(event->Draws().IsEmpty());

  TDraw* queued = Draw(event);
  queued->SetID(41);
  t.Transaction().BeginTransaction();
  queued->Delete();
  EXPECT_TRUE(TakeLines().isEmpty());
  EXPECT_EQ(t.Transaction().DrawListDelete.Data(), std::vector<int32_t>{41});
  t.Transaction().Reset();
}

TEST_F(DrawTest, DrawListOrders) {
  TEvent* event = Event();
  event->SetID(2);
  TStage* main = Stage(event, stageMainDraw, 1);
  TStage* qualifying = Stage(event, stageQualifying, 2);
  TDraw* mainDraw = Draw(event, 1, 32, QStringLiteral("Main"));
  mainDraw->SetStage(main);
  TDraw* qualDraw = Draw(event, 6, 16, QStringLiteral("Qual"));
  qualDraw->SetStage(qualifying);
  TLink* link = t.Links().Add();
  link->SetSourceDraw(qualDraw);
  Node(mainDraw, 6001)->SetLink(link);

  TDrawList list;
  list.Add(mainDraw);
  list.Add(qualDraw);
  list.Sort();
  EXPECT_EQ(list.First(), mainDraw);
  list.SortPlayOrder();
  EXPECT_EQ(list.First(), qualDraw);  // it feeds the main draw, whatever the stage order
  list.SortSize();
  EXPECT_EQ(list.First(), qualDraw);
  EXPECT_EQ(list.ItemByName(QStringLiteral("QUAL")), qualDraw);

  TEvent* first = Event();
  first->SetID(1);
  TDraw* b = Draw(first, 1, 32, QStringLiteral("B"));
  TDraw* a = Draw(first, 1, 32, QStringLiteral("a"));
  list.Add(b);
  list.Add(a);
  list.SortSizeDesc();
  EXPECT_EQ(list.Data(), (std::vector<TDraw*>{a, b, mainDraw, qualDraw}));
}

TEST_F(DrawTest, LinkListSortPosition) {
  TLinkList list;
  for (int32_t ranking : {-1, 2, 0, 1}) {
    TLink* link = t.Links().Add();
    link->SourceRanking = ranking;
    list.Add(link);
  }
  list.SortPosition();
  QStringList order;
  for (TLink* link : list)
    order << QString::number(link->SourceRanking);
  EXPECT_EQ(order, (QStringList{"1", "2", "0", "-1"}));
  EXPECT_EQ(list.FindRanking(0), list[2]);
  EXPECT_EQ(list.FindRanking(5), nullptr);
}

}  // namespace

namespace {

TEST_F(DrawTest, FormatPlacesShiftsByPositionAndQualifiers) {
  TDraw* draw = Draw(nullptr);
  draw->SetPosition(5);
  EXPECT_EQ(draw->FormatPlaces(1, 4), "Position 5-8");
  draw->SetPosition(1);
  draw->DrawType = 6;
  draw->DrawEndSize = 4;
  EXPECT_EQ(draw->FormatPlaces(5, 8), "Position 1-4");
}

}  // namespace
