#include "foundation/programcontext.h"
#include "model/kernel/alltournamentkinds.h"
#include "model/kernel/korveltransaction.h"
#include "model/matches/classifybatch.h"
#include "tests/support/recordingsink.h"
#include "tests/support/tournamentbuilder.h"

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <thread>

TEST(Tournament, CreateSetsTheDefaults) {
  TTournament t;
  EXPECT_EQ(t.NumSets, 5);
  EXPECT_EQ(t.PointsMatchWon, 3);
  EXPECT_EQ(t.PointsMatchLost, 0);
  EXPECT_EQ(t.PointsMatchDraw, 1);
  EXPECT_EQ(t.PointsSubMatchWon, 2);
  EXPECT_EQ(t.PointsSetDraw, 1);
  EXPECT_EQ(t.OOPExtra, 1);
  EXPECT_EQ(t.PlayerBreakTime, 30);
  EXPECT_EQ(t.MaxCoaches, 5);
  EXPECT_TRUE(t.ShowPartnersAlpha);
  EXPECT_TRUE(t.UseDoublesRanking);
  EXPECT_FALSE(t.UseMixedRanking);
  EXPECT_FALSE(t.Active);
  EXPECT_EQ(t.ScheduledMatches().MatchSort, msTimeMatchOrder);
  EXPECT_EQ(t.FinishedMatches().MatchSort, msTime);
  EXPECT_FALSE(t.Transaction().InTransaction());
}

TEST(Tournament, ClearEmptiesEverythingAndForgetsEveryReference) {
  TScopedProgramContext scope;
  TTournament t;
  TRecordingSink sink(t);
  TTournamentBuilder b(t);
  TDraw* draw = b.KnockOut(b.Event(), 8, true);
  TCourt* court = b.Court(b.Location());
  t.SetSport(2);
  t.PointsMatchWon = 4;
  t.StatusUpdate1 = 3;
  t.SetDrawFilter(draw);
  t.SetCourtFilter(court);
  t.SetLocationFilter(court->Location());
  t.TournamentInformation = t.TournamentInformations().Add();
  t.Notes().Add();
  t.TournamentDays().Add()->TournamentTimes().Add();
  t.Expenses().Add();
  t.Transaction().BeginTransaction();
  t.ClassifyBatch().BeginTransaction();
  draw->Matches().First()->Save();
  t.Events().Items(0)->Save();
  t.ScheduledMatches().Add(draw->Matches().Last());

  t.Clear();

  EXPECT_EQ(t.Matches().Count(), 0);
  EXPECT_EQ(t.Draws().Count(), 0);
  EXPECT_EQ(t.Events().Count(), 0);
  EXPECT_EQ(t.Entries().Count(), 0);
  EXPECT_EQ(t.Courts().Count(), 0);
  EXPECT_EQ(t.Notes().Count(), 0);
  EXPECT_EQ(t.TournamentDays().Count(), 0);
  EXPECT_EQ(t.Expenses().Count(), 0);
  EXPECT_EQ(t.ScheduledMatches().Count(), 0);
  EXPECT_FALSE(t.Transaction().InTransaction());
  EXPECT_EQ(t.Transaction().MatchListSave.Count(), 0);
  EXPECT_EQ(t.Transaction().EventListSave.Count(), 0);
  EXPECT_EQ(t.ClassifyBatch().MatchListSave.Count(), 0);
  EXPECT_FALSE(t.ClassifyBatch().InTransaction());
  EXPECT_EQ(t.DrawFilter(), nullptr);
  EXPECT_EQ(t.CourtFilter(), nullptr);
  EXPECT_EQ(t.LocationFilter(), nullptr);
  EXPECT_EQ(t.TournamentInformation, nullptr);
  EXPECT_EQ(t.StatusUpdate1, 0);
  EXPECT_EQ(t.Sport(), 2);  // settings and hooks stay
  EXPECT_EQ(t.PointsMatchWon, 4);
  EXPECT_TRUE(static_cast<bool>(t.OnSaveMatch));
  EXPECT_TRUE(sink.Lines.filter(QStringLiteral("delete")).isEmpty());  // clearing fires no hook
}

TEST(Tournament, SportAndOrganizationAreMirroredIntoTheProgramContext) {
  TScopedProgramContext scope;
  TTournament t;
  t.SetSport(13);
  t.SetOrganization(42);
  EXPECT_EQ(Program().Sport, 13);
  EXPECT_EQ(Program().Organization, 42);
  EXPECT_EQ(t.Context().Sport(), 13);
}

struct TStatusCase {
  const char* name;
  int edition;
  int code;
  TDateTime published;
  TDateTime playTime;
  TDateTime winnerToTime;  // 0: no winner-to match
  int update1, update2;
};

class UpdateStatus : public ::testing::TestWithParam<TStatusCase> {};

TEST_P(UpdateStatus, CountsByEditionCodeAndDay) {
  const TStatusCase& c = GetParam();
  TScopedProgramContext scope;
  scope->Edition = c.edition;
  TTournament t;
  int notified = 0;
  t.OnTournamentStatusChanged = [&] { ++notified; };
  t.PublishedUntil = c.published;
  TMatch* match = t.Matches().Add();
  match->SetPlayTime(c.playTime);
  if (c.winnerToTime != 0) {
    TMatch* next = t.Matches().Add();
    next->SetPlayTime(c.winnerToTime);
    match->SetWinnerTo(next);
  }
  t.UpdateStatus(c.code, match);
  EXPECT_EQ(t.StatusUpdate1, c.update1);
  EXPECT_EQ(t.StatusUpdate2, c.update2);
  EXPECT_EQ(notified, 1);
}

constexpr TDateTime Day = 45000, Next = 45001;
INSTANTIATE_TEST_SUITE_P(
    Codes, UpdateStatus,
    ::testing::Values(TStatusCase{"pro_result_on_published_day", edRERUD, 21, Day, Day + 0.5, 0, 1, 0},
                      TStatusCase{"pro_result_next_day", edRERUD, 21, Day, Next + 0.5, 0, 0, 0},
                      TStatusCase{"pro_nothing_published", edRERUD, 21, 0, Day + 0.5, 0, 0, 0},
                      TStatusCase{"pro_winner_change", edRERUD, 22, Day, Day, 0, 0, 1},
                      TStatusCase{"pro_placed_winner_to_unpublished", edRERUD, 31, Day, Day, Next, 0, 0},
                      TStatusCase{"pro_placed_winner_to_published", edRERUD, 32, Next, Next, Day, 1, 0},
                      TStatusCase{"pro_livescore_on", edRERUD, 90, Day, Day, 0, 0, 1},
                      TStatusCase{"pro_livescore_off", edRERUD, 91, Day, Day, 0, 1, 0},
                      TStatusCase{"pro_video_on", edRERUD, 92, Day, Day, 0, 0, 1},
                      TStatusCase{"pro_video_off", edRERUD, 93, Day, Day, 0, 1, 0},
                      TStatusCase{"pro_into_cell", edRERUD, 101, Day, Day, 0, 0, 1},
                      TStatusCase{"pro_swap_cells", edRERUD, 102, Day, Day, 0, 0, 1},
                      TStatusCase{"pro_out_of_cell", edRERUD, 103, Day, Day, 0, 1, 0},
                      TStatusCase{"pro_cell_time", edRERUD, 104, Day, Day, 0, 1, 0},
                      TStatusCase{"pro_cell_type", edRERUD, 105, Day, Day, 0, 0, 1},
                      TStatusCase{"pro_other_code", edRERUD, 202, Day, Day, 0, 0, 0},
                      TStatusCase{"general_result", edJX, 21, Day, Day, 0, 0, 0},
                      TStatusCase{"general_not_sent", edJX, 202, 0, 0, 0, 1, 0},
                      TStatusCase{"junior_not_sent", edDEZURA, 202, Day, Next, 0, 1, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Tournament, UpdatingSuppressesCountingAndNotifications) {
  TScopedProgramContext scope;
  scope->Edition = edJX;
  TTournament t;
  t.State = tsOpen;
  int status = 0, values = 0;
  t.OnTournamentStatusChanged = [&] { ++status; };
  t.OnTournamentValueChanged = [&](int) { ++values; };
  t.BeginUpdate();
  t.UpdateStatus(202, static_cast<TMatch*>(nullptr));
  t.UpdateStatus(201, t.Draws().Add());
  t.SetNumDrawsChanged(4);
  t.ResetStatus();
  t.EndUpdate();
  EXPECT_EQ(t.StatusUpdate1, 0);
  EXPECT_EQ(t.NumDrawsChanged(), 4);
  EXPECT_EQ(status + values, 0);
  t.UpdateStatus(201, t.Draws().Items(0));
  EXPECT_EQ(t.NumDrawsChanged(), 5);
  EXPECT_EQ(values, 1);
  EXPECT_EQ(status, 1);
}

TEST(Tournament, ResultsPublishedByAnotherThreadAreAnnouncedOnTheMainThread) {
  TTournament t;
  t.State = tsOpen;
  std::vector<std::thread::id> callers;
  t.OnTournamentValueChanged = [&](int id) {
    EXPECT_EQ(id, 1);
    callers.push_back(std::this_thread::get_id());
  };
  std::thread upload([&] { t.SetNumResultsAutoPublished(3); });
  upload.join();
  EXPECT_EQ(t.NumResultsAutoPublished(), 3);
  EXPECT_TRUE(callers.empty());  // not from the upload thread
  QCoreApplication::processEvents();
  ASSERT_EQ(callers.size(), 1u);
  EXPECT_EQ(callers[0], std::this_thread::get_id());
}

TEST(Tournament, AnAnnouncementOnItsWayWhenTheTournamentGoesIsDropped) {
  int calls = 0;
  {
    TTournament t;
    t.State = tsOpen;
    t.OnTournamentValueChanged = [&](int) { ++calls; };
    std::thread([&] { t.SetNumResultsAutoPublished(3); }).join();
  }
  QCoreApplication::processEvents();
  EXPECT_EQ(calls, 0);
}

TEST(TournamentOrganization, TakesOverTheProfilesPropertiesAndKeepsUnsetOnes) {
  TScopedProgramContext context;
  TTournament t;
  t.UseBackNr = false;
  t.UseMixedLevel = true;
  t.SetSport(3);  // table tennis: the profile turns back numbers on
  t.SetOrganization(0);
  t.InitOrganization();
  EXPECT_TRUE(t.UseBackNr);
  EXPECT_TRUE(t.UseMixedLevel);  // the profile leaves it to the tournament
  EXPECT_EQ(Program().Organization, 0);
  EXPECT_EQ(Program().Sport, 3);
}
