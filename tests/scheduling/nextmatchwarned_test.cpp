#include "scheduling/nextmatchwarned.h"

#include "tests/scheduling/schedulecheckfixture.h"
#include "tests/support/recordingsink.h"

#include <gtest/gtest.h>

namespace {

// A knock-out of four (first round 2001 and 2002, final 1001) with a named player, or pair,
// on each line and the final planned.
struct TWarnedFixture : TScheduleCheckFixture {
  explicit TWarnedFixture(bool doubles = false) {
    draw = B.KnockOut(doubles ? Doubles : Singles, 4);
    for (int32_t line = 1; line <= 4; ++line) {
      TEntry* entry = draw->MatchByPlanning(3000 + line)->Entry();
      entry->SetPlayer1(Player(QStringLiteral("L%1").arg(line).toLatin1().constData()));
      if (doubles)
        entry->SetPlayer2(Player(QStringLiteral("M%1").arg(line).toLatin1().constData()));
    }
    draw->MatchByPlanning(1001)->SetPlayTime(At(2, 15));
  }
  TMatch* Decide(int32_t planning, int32_t winner) {
    TMatch* match = draw->MatchByPlanning(planning);
    match->SetWinner(winner);
    match->ProcessWinner();
    return match;
  }
  TRecordingSink Sink{T};
  TDraw* draw = nullptr;
};

}  // namespace

TEST(NextMatchWarned, FollowsTheWinningEntryToItsSideOfTheNextMatch) {
  struct {
    const char* Name;
    int32_t Planning, Winner;
    bool Reversed;
    int32_t Side;  // of the final the winner takes
  } cases[] = {
      {"upper match, side 1 wins", 2001, 1, false, 1},
      {"lower match, side 2 wins", 2002, 2, false, 2},
      {"final with home and away reversed", 2001, 2, true, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    TWarnedFixture f;
    TMatch* match = f.Decide(c.Planning, c.Winner);
    TMatch* final = f.draw->MatchByPlanning(1001);
    final->ReverseHomeAway = c.Reversed;
    TPlayer* winner = match->Entry()->Player1();
    ASSERT_EQ(c.Side == 1 ? final->Player1() : final->Player3(), winner);

    TNextMatchWarnedForm form;
    form.SetMatch(match);
    EXPECT_EQ(form.NextMatch(), final);
    EXPECT_EQ(form.WarnedCaption, match->Entry()->Caption(false));
    EXPECT_TRUE(form.TimeText.startsWith(QStringLiteral("Scheduled "))) << form.TimeText.toStdString();
    EXPECT_FALSE(form.Warned);

    form.Warned = true;
    form.Apply();
    EXPECT_TRUE(final->IsPlayerWarned(winner));
    TPlayer* other = c.Side == 1 ? final->Player3() : final->Player1();
    EXPECT_FALSE(final->IsPlayerWarned(other)) << "the other side is untouched";
    TNextMatchWarnedForm again;
    again.SetMatch(match);
    EXPECT_TRUE(again.Warned);

    again.Warned = false;
    again.Apply();
    EXPECT_FALSE(final->IsPlayerWarned(winner));
  }
}

TEST(NextMatchWarned, BothPlayersOfAPair) {
  TWarnedFixture f(true);
  TMatch* match = f.Decide(2001, 1);
  TNextMatchWarnedForm form;
  form.SetMatch(match);
  form.Warned = true;
  form.Apply();
  TMatch* final = f.draw->MatchByPlanning(1001);
  EXPECT_TRUE(final->IsPlayerWarned(final->Player1()));
  EXPECT_TRUE(final->IsPlayerWarned(final->Player2()));
}

TEST(NextMatchWarned, WithoutANextMatchOrItsTimeOrAWinner) {
  TWarnedFixture f;
  f.Decide(2001, 1);
  f.Decide(2002, 1);
  TMatch* final = f.draw->MatchByPlanning(1001);
  TNextMatchWarnedForm form;
  form.SetMatch(final);  // the final leads nowhere
  EXPECT_EQ(form.NextMatch(), nullptr);
  EXPECT_TRUE(form.TimeText.isEmpty());
  EXPECT_TRUE(form.WarnedCaption.isEmpty());
  form.Warned = true;
  const int32_t warnings = f.T.MatchWarnings().Count();
  form.Apply();
  EXPECT_EQ(f.T.MatchWarnings().Count(), warnings);

  // An undecided match has no winning entry: no caption, and storing changes nothing.
  TWarnedFixture g;
  TMatch* open = g.draw->MatchByPlanning(2001);
  g.draw->MatchByPlanning(1001)->SetPlayTime(0);
  form.SetMatch(open);
  EXPECT_EQ(form.NextMatch(), g.draw->MatchByPlanning(1001));
  EXPECT_TRUE(form.TimeText.isEmpty());
  EXPECT_TRUE(form.WarnedCaption.isEmpty());
  form.Warned = true;
  form.Apply();
  EXPECT_EQ(g.T.MatchWarnings().Count(), 0);
}
