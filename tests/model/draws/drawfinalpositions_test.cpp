#include "model/draws/entrystats.h"
#include "model/kernel/alltournamentkinds.h"
#include "model/kernel/tournament.h"
#include "model/people/entrylist.h"
#include "tests/support/tournamentbuilder.h"

#include <gtest/gtest.h>
#include <QString>
#include <QStringList>

#include <map>
#include <utility>
#include <vector>

namespace {

class DrawFinalPositions : public ::testing::Test {
 protected:
  // A draw whose positions hold the entries named: {planning, "E1"}; a name used twice is
  // the same entry.
  TDraw* PlacedDraw(int32_t drawType, int32_t size, int32_t position,
                    const std::vector<std::pair<int32_t, const char*>>& positions) {
    TDraw* draw = t.Draws().Add();
    draw->DrawType = drawType;
    draw->DrawSize = size;
    draw->SetPosition(position);
    draw->SetEvent(event);
    for (const auto& [planning, name] : positions) {
      TMatch* node = t.Matches().Add();
      node->SetPlanning(planning);
      node->SetDraw(draw);
      node->SetEntry(Named(name));
    }
    return draw;
  }
  TEntry* Named(const char* name) {
    TEntry*& entry = byName[name];
    if (!entry) {
      entry = b.Entry(event);
      names[entry] = QString::fromLatin1(name);
    }
    return entry;
  }
  std::string Dump(const TDraw* draw) {
    QStringList parts;
    const TDrawFinalPositionList& list = draw->DrawFinalPositionList;
    for (int32_t i = 0; i < list.Count(); ++i) {
      const TDrawFinalPosition* r = list[i];
      EXPECT_EQ(r->Draw, draw);
      parts << (r->Position1 == r->Position2
                    ? QStringLiteral("%1 %2").arg(names[r->Entry]).arg(r->Position1)
                    : QStringLiteral("%1 %2-%3").arg(names[r->Entry]).arg(r->Position1).arg(r->Position2));
    }
    return parts.join(", ").toStdString();
  }
  std::string Names(const TEntryList& list) {
    QStringList parts;
    for (TEntry* entry : list)
      parts << names[entry];
    return parts.join(' ').toStdString();
  }
  // A knock-out of four with its entries named E1 to E4 from the top.
  TDraw* KnockOutOfFour() {
    TDraw* draw = b.KnockOut(event, 4);
    for (int32_t k = 1; k <= 4; ++k) {
      const std::string name = "E" + std::to_string(k);
      names[draw->MatchByPlanning(3000 + k)->Entry()] = QString::fromStdString(name);
    }
    return draw;
  }
  static void Decide(TDraw* draw, int32_t planning, int32_t winner) {
    TMatch* match = draw->MatchByPlanning(planning);
    match->SetWinner(winner);
    match->SetEntry((winner == 1 ? match->Source1() : match->Source2())->Entry());
  }

  TTournament t;
  TTournamentBuilder b{t};
  TEvent* event = b.Event();
  std::map<std::string, TEntry*> byName;
  std::map<const TEntry*, QString> names;
};

TEST_F(DrawFinalPositions, TableDrivenDrawTypes) {
  struct TCase {
    const char* Name;
    int32_t DrawType, Size, Position;
    std::vector<std::pair<int32_t, const char*>> Positions;
    const char* Expected;
  } cases[] = {
      {"compass of 8: the winner, who also stands lower, keeps place 1",
       5,
       8,
       1,
       {{1001, "A"},
        {2001, "A"},
        {3001, "A"},
        {2002, "B"},
        {401001, "C"},
        {402001, "C"},
        {402002, "D"},
        {101001, "E"},
        {102002, "F"},
        {601001, "G"},
        {602001, "H"},
        {201001, "X"}},
       "A 1, B 2, C 3, D 4, E 5, F 6, G 7, H 8"},
      {"compass of 8 playing from place 9",
       5,
       8,
       9,
       {{401001, "C"}, {402002, "D"}, {1001, "A"}},
       "A 9, C 11, D 12"},
      {"compass of 4", 5, 4, 1, {{101001, "C"}, {102002, "D"}, {2001, "B"}}, "B 2, C 3, D 4"},
      {"compass of 16", 5, 16, 1, {{201001, "C"}, {702002, "D"}, {101001, "E"}}, "C 3, E 9, D 16"},
      {"compass of 32: play-off for third and the semi-finals",
       5,
       32,
       1,
       {{1003, "C"}, {2003, "D"}, {2004, "C"}, {3002, "F"}, {201001, "G"}, {703004, "H"}},
       "C 3, F 3, D 4, G 5, H 29"},
      {"compass of 64: shared ranges",
       5,
       64,
       1,
       {{3001, "C"}, {4005, "D"}, {704008, "E"}, {701001, "F"}},
       "C 3-4, D 5-8, F 57, E 61-64"},
      {"compass of another size", 5, 12, 1, {{1001, "A"}}, ""},
      {"matchplay",
       7,
       16,
       1,
       {{3001, "A"}, {4002, "B"}, {103003, "C"}, {104008, "D"}, {3004, "E"}, {5001, "X"}},
       "A 1, B 2, C 11, E 13, D 16"},
      {"ranking system 16/5 from place 3",
       14,
       16,
       3,
       {{1002, "A"}, {2003, "B"}, {3006, "C"}, {3016, "D"}, {3002, "X"}, {4001, "Y"}},
       "A 4, B 6, C 7-10, D 15-18"},
      {"double elimination of 32",
       18,
       32,
       1,
       {{1001, "A"},
        {104003, "B"},
        {108001, "C"},
        {108002, "D"},
        {108003, "E"},
        {108004, "F"},
        {108005, "G"},
        {108006, "H"},
        {108007, "I"},
        {108016, "J"},
        {110001, "X"}},
       "A 1, B 5-6, C 17-24, D 17-24, E 17-24, F 17-24, G 17-24, H 17-24, I 17-24, J 17-24"},
      {"elimination hands out nothing here", 1, 4, 1, {{1001, "A"}, {2001, "A"}}, ""},
  };
  for (const TCase& c : cases) {
    TDraw* draw = PlacedDraw(c.DrawType, c.Size, c.Position, c.Positions);
    draw->CalculateFinalPositions();
    EXPECT_EQ(Dump(draw), c.Expected) << c.Name;
    // The draw keeps its positions in planning order.
    for (int32_t i = 1; i < draw->Matches().Count(); ++i)
      EXPECT_LT(draw->Matches()[i - 1]->Planning(), draw->Matches()[i]->Planning()) << c.Name;
  }
}

TEST_F(DrawFinalPositions, RoundRobinRecordsFollowTheRankings) {
  TDraw* draw = b.RoundRobin(event, 4);
  draw->SetPosition(5);
  const int32_t rankings[] = {6, 5, 6, 0};
  for (int32_t n = 1; n <= 4; ++n) {
    TMatch* line = draw->EntryMatchByLineNr(n);
    names[line->Entry()] = QStringLiteral("L%1").arg(n);
    line->AddRankingStats().FCalcRanking = rankings[n - 1];
  }
  draw->EntryMatchByLineNr(1)->AddRankingStats().FManualRanking = 7;
  draw->CalculateFinalPositions();
  // Line 4 has no place; line 1's manual place is the one handed out.
  EXPECT_EQ(Dump(draw), "L2 5, L3 6, L1 7");

  // A new calculation replaces the records.
  draw->EntryMatchByLineNr(1)->EntryStats()->FManualRanking = 0;
  draw->CalculateFinalPositions();
  EXPECT_EQ(Dump(draw), "L2 5, L1 6, L3 6");
  EXPECT_EQ(draw->DrawFinalPositionList.FindEntry(draw->EntryMatchByLineNr(4)->Entry()), nullptr);

  TEntryList winners;
  draw->WinnerByPos(winners, 6);
  EXPECT_EQ(Names(winners), "") << "the ranking list is still empty";
  for (int32_t n = 1; n <= 4; ++n)
    draw->RankingList().Add(draw->EntryMatchByLineNr(n));
  draw->WinnerByPos(winners, 6);
  EXPECT_EQ(Names(winners), "L1 L3");

  // An entry taken out of the draw and deleted leaves no record behind.
  TMatch* line2 = draw->EntryMatchByLineNr(2);
  TEntry* gone = line2->Entry();
  line2->SetEntry(nullptr);
  gone->Delete();
  EXPECT_EQ(Dump(draw), "L1 6, L3 6");
}

TEST_F(DrawFinalPositions, WinnerByPosInAKnockOut) {
  TDraw* draw = KnockOutOfFour();
  Decide(draw, 2001, 1);  // E1 beat E2
  Decide(draw, 2002, 2);  // E4 beat E3
  TEntryList list;
  struct TCase {
    int32_t Consolation, PlayOffSize, Position;
    const char* Expected;
  } undecided[] = {
      {0, 0, 1, ""}, {0, 0, 2, ""}, {0, 0, 3, "E2 E3"}, {0, 0, 4, ""},
      {0, 1, 3, ""}, {6, 0, 3, ""}, {7, 0, -1, ""},
  };
  for (const TCase& c : undecided) {
    draw->Consolation = c.Consolation;
    draw->PlayOffSize = c.PlayOffSize;
    draw->WinnerByPos(list, c.Position);
    EXPECT_EQ(Names(list), c.Expected) << "final undecided, position " << c.Position;
  }
  draw->Consolation = 0;
  draw->PlayOffSize = 0;
  Decide(draw, 1001, 2);
  draw->WinnerByPos(list, 1);
  EXPECT_EQ(Names(list), "E4");
  draw->WinnerByPos(list, 2);
  EXPECT_EQ(Names(list), "E1");

  // As a qualifying draw for two qualifiers the positions are the winners and losers of the
  // round above the qualifiers: 2001 and 2002.
  draw->DrawType = 6;
  draw->DrawEndSize = 2;
  const char* qualifying[] = {"E1", "E2", "E4", "E3"};
  for (int32_t position = 1; position <= 4; ++position) {
    draw->WinnerByPos(list, position);
    EXPECT_EQ(Names(list), qualifying[position - 1]) << "qualifying position " << position;
  }
  draw->DrawType = 3;  // Monrad: place 3 is the winner at 1003, which this draw lacks
  draw->WinnerByPos(list, 3);
  EXPECT_EQ(Names(list), "");
  draw->WinnerByPos(list, 2);
  EXPECT_EQ(Names(list), "E1");
}

TEST_F(DrawFinalPositions, MaxPosition) {
  struct TCase {
    int32_t Entries, Position, Expected;
  } cases[] = {{4, 1, 4}, {0, 1, 1}, {4, 5, 8}, {0, 5, 5}, {5, 1, 5}};
  for (const TCase& c : cases) {
    TDraw* draw = b.RoundRobin(event, 5);
    draw->SetPosition(c.Position);
    for (int32_t n = c.Entries + 1; n <= 5; ++n)
      draw->EntryMatchByLineNr(n)->SetEntry(nullptr);
    EXPECT_EQ(draw->MaxPosition(), c.Expected) << c.Entries << " entries from place " << c.Position;
  }
}

TEST_F(DrawFinalPositions, IsRankingUnique) {
  struct TCase {
    int32_t Position;
    std::vector<int32_t> Rankings;
    bool Unique;
  } cases[] = {
      {1, {1, 2, 3, 4}, true}, {1, {1, 2, 4, 4}, true},  {1, {1, 2, 2, 4}, false},
      {5, {5, 6, 8, 8}, true}, {5, {5, 6, 6, 8}, false}, {5, {5, 6, 4, 4}, false},
      {1, {}, true},
  };
  for (const TCase& c : cases) {
    TDraw* draw = b.RoundRobin(event, 4);
    draw->SetPosition(c.Position);
    for (size_t i = 0; i < c.Rankings.size(); ++i) {
      TMatch* line = draw->EntryMatchByLineNr(static_cast<int32_t>(i) + 1);
      line->AddRankingStats().FCalcRanking = c.Rankings[i];
      draw->RankingList().Add(line);
    }
    EXPECT_EQ(draw->IsRankingUnique(), c.Unique) << "from place " << c.Position << ", case " << (&c - cases);
  }
}

}  // namespace
