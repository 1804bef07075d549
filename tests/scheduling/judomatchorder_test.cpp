#include "scheduling/judomatchorder.h"

#include "model/kernel/alltournamentkinds.h"
#include "tests/support/tournamentbuilder.h"

#include "tests/support/localepin.h"

#include <gtest/gtest.h>

#include <QStringList>
#include <map>

namespace {

// Groups of one weight class on one mat, their playable matches named A1, A2 ... in the order
// of their own sequence.
struct TJudoGroups {
  TTournament T;
  TTournamentBuilder B{T};
  TEvent* Event = B.Event("-60 kg");
  TCourt* Mat = B.Court();
  std::map<const TMatch*, QString> Names;

  TDraw* Group(const char* name, int32_t size) {
    TDraw* draw = B.RoundRobin(Event, size);
    draw->Name = QLatin1String(name);
    for (int32_t line = 1; line <= size; ++line)
      if (TMatch* position = draw->EntryMatchByLineNr(line); position && !position->Entry())
        position->SetEntry(B.Entry(Event));
    TMatchList sequence;
    for (TMatch* match : draw->Matches())
      if (match->IsMatch() && match->IsPlayable()) {
        sequence.Add(match);
        match->SetPlayTime(46000.375);
        match->SetCourt(Mat);
      }
    sequence.SortMatchNrTime();
    for (int32_t i = 0; i < sequence.Count(); ++i)
      Names[sequence[i]] = QString::fromLatin1(name) + QString::number(i + 1);
    return draw;
  }

  QString Order(const TJudoMatchOrder& order) const {
    QStringList out;
    for (const TMatch* match : order.FOrderedMatchList)
      out << Names.at(match);
    return out.join(' ');
  }
};

TEST(JudoMatchOrder, MergesGroupsByTheirPlaceInTheirOwnSequence) {
  struct {
    const char* Name;
    std::vector<std::pair<const char*, int32_t>> Groups;  // added in this order
    const char* Expected;
  } cases[] = {
      {"three and four entries", {{"B", 4}, {"A", 3}}, "B1 A1 B2 B3 A2 B4 B5 A3 B6"},
      {"one group keeps its order", {{"A", 4}}, "A1 A2 A3 A4 A5 A6"},
      {"equal lengths alternate, the later first", {{"A", 3}, {"B", 3}}, "B1 A1 B2 A2 B3 A3"},
      {"a group without playable matches adds nothing", {{"A", 3}, {"C", 1}}, "A1 A2 A3"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    TJudoGroups w;
    TJudoMatchOrder order;
    for (const auto& [name, size] : c.Groups)
      order.FDrawList.Add(w.Group(name, size));
    order.CalculateDraws();
    EXPECT_EQ(w.Order(order), QLatin1String(c.Expected));
    // Numbered in that order, one after the other within the play time.
    int32_t previous = 0;
    for (const TMatch* match : order.FOrderedMatchList) {
      EXPECT_EQ(match->matchOrder, previous + 1);
      previous = match->matchOrder;
    }
  }
}

TEST(JudoMatchOrder, ComparesFractionsExactly) {
  // 1/3 against 2/6 and 2/3 against 4/6 would differ by rounding in floating point.
  const TMatchPercentage third{nullptr, 1, 3, 1}, twoSixths{nullptr, 2, 6, 0};
  const TMatchPercentage half{nullptr, 1, 2, 1}, twoQuarters{nullptr, 2, 4, 1};
  EXPECT_LT(CompareMatchPercentages(third, twoSixths), 0);  // equal fraction: shorter list first
  EXPECT_LT(CompareMatchPercentages(half, twoQuarters), 0);
  const TMatchPercentage sameA{nullptr, 2, 4, 0}, sameB{nullptr, 2, 4, 1};
  EXPECT_LT(CompareMatchPercentages(sameA, sameB), 0);  // the sequence merged in first
  EXPECT_EQ(CompareMatchPercentages(sameA, sameA), 0);
  const TMatchPercentage big1{nullptr, 99999, 100000, 0}, big2{nullptr, 99998, 99999, 0};
  EXPECT_GT(CompareMatchPercentages(big1, big2), 0);
}

}  // namespace
