#include "app/resultentry/resultentry.h"
#include "app/courts/courtdesk.h"
#include "app/dialogs/programdialogs.h"
#include "app/resultentry/liveprefill.h"
#include "foundation/programcontext.h"
#include "model/kernel/alltournamentkinds.h"
#include "results/frmmatchproperties.h"
#include "tests/app/deskfakes.h"
#include "tests/support/fakes.h"
#include "tests/support/scripteduserinterface.h"
#include "tests/support/tournamentbuilder.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QRadioButton>
#include <QSpinBox>

namespace {

TLiveGame Game(int32_t team1, int32_t team2, std::vector<TLivePointScore> points = {}) {
  return {team1, team2, std::move(points)};
}

TEST(LivePrefill, SetsTieBreaksWinnerAndSidesAsTheMatchSeesThem) {
  using TRow = TLivePrefill::TRow;
  struct TCase {
    const char* Name;
    bool Tennis, Reversed;
    std::vector<TLiveSet> Sets;
    std::array<std::optional<TRow>, 3> Rows;
    int32_t WinnerButton;
  };
  const TCase cases[] = {
      {"tennis 7-6 takes the smaller point score as tie-break",
       true,
       false,
       {{{Game(1, 0), Game(7, 6, {{3, 1}, {7, 5}})}}, {{Game(6, 4, {{4, 2}})}}},
       {TRow{7, 6, 5}, TRow{6, 4, std::nullopt}, std::nullopt},
       1},
      {"tennis 6-7 with equal points has no tie-break; a set without games is left",
       true,
       false,
       {{{Game(6, 7, {{6, 6}})}}, {}, {{Game(6, 0)}}},
       {TRow{6, 7, std::nullopt}, std::nullopt, TRow{6, 0, std::nullopt}},
       1},
      {"reversed home and away swap the sides and the winner",
       true,
       true,
       {{{Game(7, 6, {{7, 4}})}}},
       {TRow{6, 7, 4}, std::nullopt, std::nullopt},
       2},
      {"other sports take the first set's games with their last point scores",
       false,
       false,
       {{{Game(0, 0, {{5, 3}, {11, 9}}), Game(0, 0), Game(0, 0, {{8, 11}})}}, {{Game(0, 0, {{11, 0}})}}},
       {TRow{11, 9, std::nullopt}, std::nullopt, TRow{8, 11, std::nullopt}},
       1},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TFinishedLiveMatch live;
    live.Winner = 1;
    live.Duration = 95;
    live.ShuttlesUsed = 7;
    live.WinnerScoreStatus = 2;
    live.Sets = c.Sets;
    const TLivePrefill prefill = LivePrefill(live, c.Tennis, c.Reversed);
    for (size_t row = 0; row < c.Rows.size(); ++row)
      EXPECT_EQ(prefill.Rows[row], c.Rows[row]) << row;
    EXPECT_FALSE(prefill.Rows[3].has_value());
    EXPECT_EQ(prefill.WinnerButton, c.WinnerButton);
    EXPECT_EQ(prefill.Duration, 95);
    EXPECT_EQ(prefill.Shuttles, 7);
    EXPECT_EQ(prefill.ScoreStatus, 2);
  }
}

void Decide(TMatch* match, int32_t winner, int32_t scoreStatus = 0) {
  match->Scores.Set(1, winner, 6);
  match->Scores.Set(1, 3 - winner, 3);
  match->SetScoreStatus(scoreStatus);
  match->SetWinner(winner);
  match->ProcessWinner();
}

class ResultEntryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    FContext->Edition = edJX;
    Entry.Dialogs.MatchProperties = [this](TMatch* match, const TLivePrefill* prefill) {
      Shown << QStringLiteral("MatchProperties %1").arg(match->Planning());
      if (prefill)
        Prefills.push_back(*prefill);
      if (!Apply)
        return false;
      Apply(match);
      return true;
    };
    Entry.Dialogs.AdjustStandings = [this](TDraw*) { Shown << QStringLiteral("AdjustStandings"); };
    Entry.Dialogs.MakeSwissLadderRound = [this](TDraw*, int32_t round) {
      Shown << QStringLiteral("SwissRound %1").arg(round);
    };
    Entry.Dialogs.NextMatchWarned = [this](TMatch* match) {
      Shown << QStringLiteral("NextMatchWarned %1").arg(match->Planning());
    };
    Entry.Dialogs.WithdrawalProperties = [this](TWithDrawal* withdrawal) {
      Shown << QStringLiteral("Withdrawal ") + withdrawal->Player()->LastName;
    };
    Entry.ShowMatchInDraw = [this](TMatch* match) {
      Shown << QStringLiteral("ShowInDraw %1").arg(match->Planning());
    };
    Entry.WriteLog = [this](const QString& line) { Log << line; };
    Entry.TV = &TV;
  }
  void TearDown() override { EXPECT_TRUE(UI.AllUsed()); }

  // A knock-out of four lines, each entry with one player named after its line.
  TDraw* KnockOut4() {
    TDraw* draw = B.KnockOut(B.Event("MS"), 4);
    B.AssignIDs();
    int32_t line = 1;
    for (int32_t planning = 3001; planning <= 3004; ++planning, ++line)
      draw->MatchByPlanning(planning)->Entry()->SetPlayer1(
          B.Person(QStringLiteral("Line%1").arg(line).toLatin1().constData()));
    return draw;
  }

  TScopedProgramContext FContext;
  TTournament T;
  TTournamentBuilder B{T};
  TScriptedUserInterface UI;
  TFakeClock Clock{EncodeDate(2026, 6, 1) + EncodeTime(14, 0, 0, 0)};
  TCourtDesk Courts{T, UI, Clock};
  TResultEntry Entry{T, UI, Clock, Courts};
  TFakeLiveCourts Live;
  TFakeTVFeed TV;
  std::function<void(TMatch*)> Apply;
  QStringList Shown;
  QStringList Log;
  std::vector<TLivePrefill> Prefills;
};

TEST_F(ResultEntryTest, AMatchAgainstAByeIsForwardedWithoutADialog) {
  TDraw* draw = KnockOut4();
  draw->MatchByPlanning(3002)->SetEntry(nullptr);
  TMatch* match = draw->MatchByPlanning(2001);
  Entry.DoMatchProperties(match);
  EXPECT_TRUE(Shown.isEmpty());
  EXPECT_EQ(match->Winner(), 1);
  EXPECT_TRUE(TV.Calls.isEmpty());
}

TEST_F(ResultEntryTest, ALiveResultFillsTheDialogAndLeavesTheFinishedListOnceApplied) {
  TDraw* draw = KnockOut4();
  TMatch* match = draw->MatchByPlanning(2001);
  TFinishedLiveMatch live;
  live.MatchID = match->ID();
  live.Winner = 1;
  live.Sets = {{{Game(7, 6, {{7, 3}})}}, {{Game(6, 4)}}};
  Live.Finished[match->ID()] = live;
  Entry.Live = &Live;
  Apply = [](TMatch* m) { Decide(m, 1); };
  Entry.DoMatchProperties(match);
  ASSERT_EQ(Prefills.size(), 1u);
  EXPECT_EQ(Prefills[0].Rows[0], (TLivePrefill::TRow{7, 6, 3}));
  EXPECT_EQ(Prefills[0].WinnerButton, 1);
  EXPECT_EQ(Live.FinishedMatchCount(), 0);
  EXPECT_EQ(TV.Calls, (QStringList{"Begin", "Send", "End"}));
  ASSERT_EQ(Log.size(), 1);
  EXPECT_TRUE(Log[0].startsWith(QStringLiteral("Match winner updated (old:0)")));
}

TEST_F(ResultEntryTest, AWalkoverGoesToTheControllerOnCourtNoneAndTheCourtIsFreed) {
  TDraw* draw = KnockOut4();
  TMatch* match = draw->MatchByPlanning(2001);
  TCourt* court = B.Court();
  court->Name = QStringLiteral("Centre");
  court->SetMatch(match);
  match->SetCourt(court);
  Entry.Live = &Live;
  Live.Answer = false;
  Apply = [](TMatch* m) { Decide(m, 2, 1); };
  Entry.DoMatchProperties(match);
  EXPECT_EQ(court->Match(), nullptr);
  EXPECT_EQ(Live.Calls, QStringList{"SetMatchWalkover -1 None 2001 winner 2 status 1"});
  EXPECT_EQ(UI.Messages, QStringList{"Error: Livescore match walkover Failed"});
  // The result stays entered; the court that had the match is logged free.
  EXPECT_EQ(match->Winner(), 2);
  ASSERT_EQ(Log.size(), 2);
  EXPECT_TRUE(Log[1].startsWith(QStringLiteral("Court Centre free by match winner ")));
}

TEST_F(ResultEntryTest, ACancelledDialogStillRefreshesAndChangesNothing) {
  TDraw* draw = KnockOut4();
  TMatch* match = draw->MatchByPlanning(2001);
  Entry.Live = &Live;
  Entry.DoMatchProperties(match);
  EXPECT_EQ(Shown, QStringList{"MatchProperties 2001"});
  EXPECT_TRUE(Live.Calls.isEmpty());
  EXPECT_TRUE(Log.isEmpty());
  EXPECT_EQ(TV.Calls, (QStringList{"Begin", "Send", "End"}));
}

TEST_F(ResultEntryTest, Organization31RecordsARetirementOrOpensTheOneThere) {
  TDraw* draw = KnockOut4();
  T.SetOrganization(31);
  TMatch* match = draw->MatchByPlanning(2001);
  UI.ExpectYesNo(QStringLiteral("Do you want to record a retirement for"), true);
  Apply = [](TMatch* m) { Decide(m, 1, 2); };
  Entry.DoMatchProperties(match);
  ASSERT_EQ(T.Withdrawals().Count(), 1);
  const TWithDrawal* withdrawal = T.Withdrawals()[0];
  EXPECT_EQ(withdrawal->Player()->LastName, QStringLiteral("Line2"));
  EXPECT_EQ(withdrawal->WithdrawalType, 2);
  EXPECT_EQ(withdrawal->Round, match->ShortEventName() + u' ' + match->RoundName);
  EXPECT_EQ(Shown, (QStringList{"MatchProperties 2001", "Withdrawal Line2"}));

  // A player who already withdrew from the event gets the dialog without a question.
  Shown.clear();
  TMatch* other = draw->MatchByPlanning(2002);
  TWithDrawal* before = T.Withdrawals().Add();
  before->SetPlayer(draw->MatchByPlanning(3003)->Entry()->Player1());
  before->SetEvent(draw->Event());
  Apply = [](TMatch* m) { Decide(m, 2, 1); };
  Entry.DoMatchProperties(other);
  EXPECT_EQ(T.Withdrawals().Count(), 2);
  EXPECT_EQ(Shown, (QStringList{"MatchProperties 2002", "Withdrawal Line3"}));
}

TEST_F(ResultEntryTest, TheFollowingMatchIsScheduledFromTheQuestionThenItsDialogOpens) {
  TDraw* draw = KnockOut4();
  T.TournamentDays().Add()->Date = EncodeDate(2026, 6, 1);
  T.CheckNextMatchScheduled = true;
  T.CheckNextMatchWarned = true;
  T.OnPlanEvent = [](TMatch* next) { next->SetPlayTime(EncodeDate(2026, 6, 1) + EncodeTime(16, 0, 0, 0)); };
  UI.ExpectYesNo(QStringLiteral("The following match is not scheduled"), true);
  Apply = [](TMatch* m) { Decide(m, 1); };
  Entry.DoMatchProperties(draw->MatchByPlanning(2001));
  EXPECT_EQ(Shown, (QStringList{"MatchProperties 2001", "ShowInDraw 1001", "NextMatchWarned 2001"}));
}

TEST_F(ResultEntryTest, TheLastMatchOfATiedGroupAsksForStandingsAFilledKnockOutAsksNothing) {
  TDraw* group = B.RoundRobin(B.Event("RR"), 3);
  B.AssignIDs();
  // Each beats one other by the same score: the places are tied.
  std::vector<TMatch*> real;
  for (TMatch* match : group->Matches())
    if (match->IsMatch())
      real.push_back(match);
  ASSERT_EQ(real.size(), 3u);
  const auto winnerOf = [](TMatch* match) {
    // The lower position wins, except that 3 beats 1.
    const int32_t a = match->Source1()->Planning() / 1000, b = match->Source2()->Planning() / 1000;
    const int32_t winnerRow = (std::min(a, b) == 1 && std::max(a, b) == 3) ? 3 : std::min(a, b);
    return winnerRow == a ? 1 : 2;
  };
  Decide(real[0], winnerOf(real[0]));
  Decide(real[1], winnerOf(real[1]));
  UI.ExpectYesNo(QStringLiteral("some players/teams are tied"), true);
  Apply = [&](TMatch* m) { Decide(m, winnerOf(m)); };
  Entry.DoMatchProperties(real[2]);
  EXPECT_EQ(Shown.last(), QStringLiteral("AdjustStandings"));

  Shown.clear();
  TDraw* knockOut = KnockOut4();
  Decide(knockOut->MatchByPlanning(2001), 1);
  Decide(knockOut->MatchByPlanning(2002), 1);
  Entry.DoMatchProperties(knockOut->MatchByPlanning(1001));
  EXPECT_EQ(Shown, QStringList{"MatchProperties 1001"});
}

TEST_F(ResultEntryTest, ACompletedSwissRoundBeforeTheLastAsksForTheNext) {
  struct TCase {
    int32_t Round;
    QStringList After;  // what opens after the match dialog
  };
  const TCase cases[] = {{3, {"SwissRound 4"}}, {5, {}}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Round);
    TTournament t;
    TTournamentBuilder b(t);
    TCourtDesk courts(t, UI, Clock);
    TResultEntry entry(t, UI, Clock, courts);
    entry.Dialogs = Entry.Dialogs;
    TDraw* draw = b.RoundRobin(b.Event("SW"), 2);
    draw->DrawType = drawTypeSwissLadder;
    draw->DrawRounds = 5;
    draw->Name = QStringLiteral("Ladder");
    for (TMatch* match : draw->Matches())
      if (match->Source1())
        match->RoundNr = c.Round;
    TMatch* match =
        draw->MatchByPlanning(1002)->IsMatch() ? draw->MatchByPlanning(1002) : draw->MatchByPlanning(2001);
    if (c.Round == 3)
      UI.ExpectYesNo(QStringLiteral("Round 3 of draw"), true);
    Shown.clear();
    Apply = [](TMatch* m) { Decide(m, 1); };
    entry.DoMatchProperties(match);
    EXPECT_EQ(Shown, QStringList{QStringLiteral("MatchProperties %1").arg(match->Planning())} + c.After);
  }
}

TEST_F(ResultEntryTest, PlanningAMatchWithoutEnoughPlayersAsksFirst) {
  TDraw* draw = KnockOut4();
  Entry.Dialogs.Planning = [this](TMatch* match) {
    Shown << QStringLiteral("Planning %1").arg(match->Planning());
  };
  draw->MatchByPlanning(3001)->SetEntry(nullptr);
  draw->MatchByPlanning(3002)->SetEntry(nullptr);
  UI.ExpectYesNo(QStringLiteral("Not enough players"), false);
  Entry.DoPlanMatch(draw->MatchByPlanning(2001));
  EXPECT_TRUE(Shown.isEmpty());
  Entry.DoPlanMatch(draw->MatchByPlanning(2002));
  EXPECT_EQ(Shown, QStringList{"Planning 2002"});
}

}  // namespace

// The pre-fill reaches the real match dialog through the program's dialog factory: the rows
// it fills, a row it leaves as the match had it, the winner, duration, shuttles and status.
TEST(LivePrefillDialog, TheRealMatchDialogShowsThePrefillBeforeItOpens) {
  TScopedProgramContext context;
  context->Edition = edJX;
  TTournament t;
  TTournamentBuilder b(t);
  TDraw* draw = b.KnockOut(b.Event("MS"), 4);
  b.AssignIDs();
  TMatch* match = draw->MatchByPlanning(2001);
  match->Scores.Set(3, 1, 2);  // a third set the court controller says nothing about
  match->Scores.Set(3, 2, 1);
  TScriptedUserInterface ui;
  TProgramDialogs dialogs;
  dialogs.SetUserInterface(&ui);
  struct TCase {
    const char* Name;
    int32_t ScoreStatus;
    int32_t ExpectedStatus;
  };
  for (const TCase& c : {TCase{"an offered status is chosen", scoreRetired, scoreRetired},
                         TCase{"a status the list lacks leaves none chosen", 99, 0}}) {
    SCOPED_TRACE(c.Name);
    TLivePrefill prefill;
    prefill.Rows[0] = TLivePrefill::TRow{6, 7, 4};
    prefill.Rows[1] = TLivePrefill::TRow{3, 6, std::nullopt};
    prefill.WinnerButton = 2;
    prefill.Duration = 83;
    prefill.Shuttles = 5;
    prefill.ScoreStatus = c.ScoreStatus;
    bool ran = false;
    dialogs.RunDialog = [&](QDialog& dialog) {
      ran = true;
      auto& d = static_cast<TfrmMatchProperties&>(dialog);
      const TScore& score = d.Form().ScoreBox.Score;
      EXPECT_EQ((std::array{score.Side1(1), score.Side2(1), score.TieBreak(1)}), (std::array{6, 7, 4}));
      EXPECT_EQ((std::array{score.Side1(2), score.Side2(2)}), (std::array{3, 6}));
      EXPECT_EQ((std::array{score.Side1(3), score.Side2(3)}), (std::array{2, 1}));
      EXPECT_TRUE(d.rgTeam2->isChecked());
      EXPECT_EQ(d.edtDuur->value(), 83);
      EXPECT_EQ(d.edtShuttles->value(), 5);
      EXPECT_EQ(d.Form().SelectedScoreStatus(), c.ExpectedStatus);
      EXPECT_EQ(d.Form().ScoreBox.ScoreStatus, c.ExpectedStatus);
      EXPECT_EQ(d.cbScoreStatus->currentIndex(), d.Form().ScoreStatus.ItemIndex);
      return int(QDialog::Rejected);
    };
    EXPECT_FALSE(dialogs.ShowMatchProperties(match, true, &prefill));
    EXPECT_TRUE(ran);
  }
  // Without a pre-fill the dialog shows the match as it is.
  dialogs.RunDialog = [](QDialog& dialog) {
    auto& d = static_cast<TfrmMatchProperties&>(dialog);
    EXPECT_EQ(d.Form().ScoreBox.Score.Side1(1), 0);
    EXPECT_EQ(d.Form().WinnerChoice, 0);
    return int(QDialog::Rejected);
  };
  dialogs.ShowMatchProperties(match, true, nullptr);
  EXPECT_EQ(match->Winner(), 0);
}
