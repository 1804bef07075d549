#include "scheduling/matchnumbers.h"

#include "foundation/exceptions.h"
#include "model/kernel/korveltransaction.h"
#include "model/matches/classifybatch.h"
#include "tests/scheduling/schedulecheckfixture.h"
#include "tests/support/fakes.h"
#include "tests/support/recordingsink.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

struct TNumbersFixture : TScheduleCheckFixture {
  // A match of the day at that time and place in its slot, filed as scheduled.
  TMatch* Planned(int day, int hour, int32_t order, TCourt* court = nullptr) {
    TMatch* match = Match(Singles, {Player("X")}, {Player("Y")}, At(day, hour));
    match->matchOrder = order;
    match->SetCourt(court);
    match->Save();
    return match;
  }
  TRecordingSink Sink{T};
  TFakeClock Clock{EncodeDate(2025, 6, 1) + Hm(8, 0)};
};

}  // namespace

TEST(MatchNumbers, NumbersTheDayByTimeThenOrderInTheSlot) {
  TNumbersFixture f;
  TMatch* second = f.Planned(1, 9, 2);
  TMatch* third = f.Planned(1, 10, 1);
  TMatch* first = f.Planned(1, 9, 1);
  TMatch* otherDay = f.Planned(2, 9, 1);
  otherDay->matchNr = otherDay->FixtureMatchNr = 7;
  TMatchNumbersForm form(f.T, f.Clock);
  EXPECT_EQ(form.Day(), f.Day1);
  EXPECT_EQ(form.MatchCount(), 3);
  form.StartValue = 101;
  f.Sink.TakeLines();
  EXPECT_EQ(form.Apply(), 3);
  for (auto [match, number] : {std::pair{first, 101}, {second, 102}, {third, 103}, {otherDay, 7}}) {
    EXPECT_EQ(match->matchNr, number);
    EXPECT_EQ(match->FixtureMatchNr, number);
  }
  // One bulk write of the three matches.
  const QStringList lines = f.Sink.TakeLines();
  EXPECT_EQ(lines.count(QStringLiteral("commit")), 1);
  EXPECT_EQ(lines.filter(QStringLiteral("write Match")).size(), 3);
  EXPECT_FALSE(f.T.Transaction().InTransaction());
  EXPECT_FALSE(f.T.ClassifyBatch().InTransaction());
}

TEST(MatchNumbers, AChosenLocationLeavesTheOthersAlone) {
  TNumbersFixture f;
  TLocation* north = f.B.Location();
  TLocation* south = f.B.Location();
  TMatch* n1 = f.Planned(1, 9, 1, f.B.Court(north));
  TMatch* s1 = f.Planned(1, 9, 2, f.B.Court(south));
  TMatch* n2 = f.Planned(1, 11, 1, f.B.Court(north));
  s1->matchNr = s1->FixtureMatchNr = 55;
  TMatchNumbersForm form(f.T, f.Clock);
  EXPECT_EQ(form.MatchCount(), 3);
  form.SelectLocation(north);
  EXPECT_EQ(form.MatchCount(), 2);
  EXPECT_EQ(form.Apply(), 2);
  EXPECT_EQ(n1->matchNr, 1);
  EXPECT_EQ(n2->matchNr, 2);
  EXPECT_EQ(s1->matchNr, 55);
  EXPECT_EQ(s1->FixtureMatchNr, 55);
}

TEST(MatchNumbers, TheReverseNodeTakesTheSameNumbers) {
  TNumbersFixture f;
  TDraw* group = f.B.RoundRobin(f.Singles, 3);
  for (int32_t row = 1; row <= 3; ++row)
    group->MatchByPlanning(row * 1000)->Entry()->SetPlayer1(f.Player("R"));
  TMatch* cell =
      group->MatchByPlanning(1002)->IsMatch() ? group->MatchByPlanning(1002) : group->MatchByPlanning(2001);
  ASSERT_TRUE(cell->IsMatch());
  TMatch* reverse = cell->ReverseMatch();
  ASSERT_NE(reverse, nullptr);
  cell->SetPlayTime(f.At(1, 12));
  cell->Save();
  TMatchNumbersForm form(f.T, f.Clock);
  form.StartValue = 40;
  form.Apply();
  EXPECT_EQ(cell->matchNr, 40);
  EXPECT_EQ(reverse->matchNr, 40);
  EXPECT_EQ(reverse->FixtureMatchNr, 40);
}

TEST(MatchNumbers, TheFirstDayFromTodayIsSelected) {
  struct {
    const char* Name;
    TDateTime Now;
    int Expected;  // 0: none
  } cases[] = {
      {"before the tournament", EncodeDate(2025, 5, 20) + Hm(12, 0), 1},
      {"late on the first day", EncodeDate(2025, 6, 2) + Hm(23, 30), 1},
      {"on the second day", EncodeDate(2025, 6, 3) + Hm(7, 0), 2},
      {"after the tournament", EncodeDate(2025, 6, 4) + Hm(7, 0), 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    TNumbersFixture f;
    TMatch* match = f.Planned(1, 9, 1);
    f.Clock.Set(c.Now);
    TMatchNumbersForm form(f.T, f.Clock);
    EXPECT_EQ(form.Day(), c.Expected == 1 ? f.Day1 : c.Expected == 2 ? f.Day2 : nullptr);
    EXPECT_EQ(form.Days().size(), 2u);
    if (c.Expected == 0) {
      EXPECT_EQ(form.MatchCount(), 0);
      f.Sink.TakeLines();
      EXPECT_EQ(form.Apply(), 0);
      EXPECT_EQ(match->matchNr, 0);
      EXPECT_TRUE(f.Sink.Lines.isEmpty());
    }
  }
}

TEST(MatchNumbers, ASaveThatFailsStillCommitsTheNumberingColumns) {
  TNumbersFixture f;
  f.Planned(1, 9, 1);
  TMatch* failing = f.Planned(1, 10, 1);
  f.Planned(1, 11, 1);
  failing->CacheString = QStringLiteral("before");
  f.T.OnUploadMatch = [](TMatch*) { throw std::runtime_error("upload queue full"); };
  uint32_t committedTypes = 0;
  auto commit = f.T.OnCommitTransaction;
  f.T.OnCommitTransaction = [&] {
    committedTypes = f.T.Transaction().MatchListTypes();
    commit();
  };
  TMatchNumbersForm form(f.T, f.Clock);
  f.Sink.TakeLines();
  EXPECT_THROW(form.Apply(), std::runtime_error);
  EXPECT_EQ(committedTypes, 1u << mltRoundNr);
  const QStringList lines = f.Sink.TakeLines();
  EXPECT_EQ(lines.count(QStringLiteral("commit")), 1);
  EXPECT_EQ(lines.filter(QStringLiteral("write Match")).size(), 2) << "the two queued up to the failure";
  EXPECT_FALSE(f.T.Transaction().InTransaction());
  EXPECT_FALSE(f.T.ClassifyBatch().InTransaction());
  f.T.OnUploadMatch = nullptr;
}
