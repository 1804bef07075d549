#include "app/courts/courtdesk.h"
#include "foundation/programcontext.h"
#include "model/kernel/alltournamentkinds.h"
#include "tests/app/deskfakes.h"
#include "tests/support/fakes.h"
#include "tests/support/scripteduserinterface.h"
#include "tests/support/tournamentbuilder.h"

#include <gtest/gtest.h>

namespace {

class CourtDeskTest : public ::testing::Test {
 protected:
  void SetUp() override {
    FContext->Edition = edJX;
    Draw = B.KnockOut(B.Event("MS"), 8);
    B.AssignIDs();
    for (int32_t planning = 4001; planning <= 4008; ++planning)
      Draw->MatchByPlanning(planning)->Entry()->SetPlayer1(
          B.Person(QStringLiteral("Line%1").arg(planning - 4000).toLatin1().constData()));
    for (const char* name : {"C1", "C2", "C3"}) {
      TCourt* court = B.Court();
      court->Name = QString::fromLatin1(name);
      court->SetID(int32_t(T.Courts().Count()));
    }
    Desk.Strip = &Strip;
    Desk.TV = &TV;
    Desk.WriteLog = [this](const QString& line) { Log << line; };
  }
  void TearDown() override { EXPECT_TRUE(UI.AllUsed()); }
  TMatch* At(int32_t planning) const { return Draw->MatchByPlanning(planning); }
  TCourt* Court(int32_t index) const { return T.Courts()[index]; }

  TScopedProgramContext FContext;
  TTournament T;
  TTournamentBuilder B{T};
  TDraw* Draw = nullptr;
  TScriptedUserInterface UI;
  TFakeClock Clock{EncodeDate(2026, 6, 1) + EncodeTime(14, 0, 0, 0)};
  TCourtDesk Desk{T, UI, Clock};
  TFakeCourtStrip Strip;
  TFakeTVFeed TV;
  QStringList Log;
};

TEST_F(CourtDeskTest, FreeingACourtStoresTheMinutesPlayedOnce) {
  struct TCase {
    const char* Name;
    TDateTime Started;
    int32_t Duration;
    int32_t Expected;
  };
  const TDateTime now = Clock.Now();
  const TCase cases[] = {
      {"47:40 rounds to 48", now - EncodeTime(0, 47, 40, 0), 0, 48},
      {"20 hours are capped", now - 20.0 / 24.0, 0, 999},
      {"a duration already there stays", now - EncodeTime(1, 0, 0, 0), 33, 33},
      {"a match never started gets none", 0, 0, 0},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TMatch* match = At(3001);
    match->StartTime = c.Started;
    match->SetDuration(c.Duration);
    Court(0)->SetMatch(match);
    Desk.FreeCourt(Court(0), false);
    EXPECT_EQ(Court(0)->Match(), nullptr);
    EXPECT_EQ(match->Duration(), c.Expected);
    EXPECT_TRUE(Log.last().startsWith(QStringLiteral("Clear court C1 ")));
  }
  // Confirmed: No leaves the court as it is.
  Court(0)->SetMatch(At(3001));
  UI.ExpectYesNo(QStringLiteral("Are you sure you want to clear court C1?"), false);
  Desk.FreeCourt(Court(0), true);
  EXPECT_EQ(Court(0)->Match(), At(3001));
}

TEST_F(CourtDeskTest, WithoutWarningsAMatchGoesOnCourtWithoutQuestions) {
  TMatch* match = At(3001);
  match->SetCourt(Court(2));
  Court(1)->SetMatch(match);
  Court(0)->SetMatch(At(3002));
  ASSERT_TRUE(Desk.DoMatchToCourt(match, Court(0), false));
  EXPECT_EQ(Court(0)->Match(), match);
  EXPECT_EQ(Court(1)->Match(), nullptr);
  EXPECT_EQ(match->Court(), Court(0));
  EXPECT_EQ(match->StartTime, Clock.Now());
  EXPECT_TRUE(Log.last().startsWith(QStringLiteral("Set match on court C1 ")));
  EXPECT_TRUE(match->Entry1()->Player1()->IsPlaying);
  EXPECT_EQ(TV.Calls, QStringList{"Send"});
}

TEST_F(CourtDeskTest, TheChecksComeInOrderAndEveryNoChangesNothing) {
  TMatch* match = At(3001);
  TLocation* elsewhere = B.Location();
  struct TCase {
    const char* Name;
    std::function<void()> Arrange;
    std::vector<std::pair<QString, bool>> Answers;
    QString Message;
    bool Done;
    QString LogLine;  // the first log line
  };
  TOrderOfPlayItem* item = T.OrderOfPlayItems().Add();
  // Line1 also plays in a second event.
  TDraw* doubles = B.KnockOut(B.Event("XD"), 2);
  doubles->MatchByPlanning(2001)->Entry()->SetPlayer1(match->Entry1()->Player1());
  const TCase cases[] = {
      {"scheduled elsewhere and on the order of play",
       [&] {
         match->SetCourt(Court(2));
         match->OrderOfPlayItems().Add(item);
       },
       {},
       QStringLiteral("Error: This match is on the order of play court [C3]. Please change the order of play "
                      "before putting this match on court."),
       false,
       {}},
      {"scheduled elsewhere, declined",
       [&] { match->SetCourt(Court(2)); },
       {{QStringLiteral(
             "This match is scheduled for court C3. Are you sure you want to put this match on court "
             "C1 instead?"),
         false}},
       {},
       false,
       {}},
      {"scheduled elsewhere, confirmed",
       [&] { match->SetCourt(Court(2)); },
       {{QStringLiteral("scheduled for court C3"), true}},
       {},
       true,
       QStringLiteral("Set match on court C1 USER CONFIRMED OVERWRITE MATCH SCHEDULED TO COURT C3")},
      {"a busy player is named with event and court",
       [&] {
         Court(1)->SetMatch(doubles->MatchByPlanning(1001));
         doubles->MatchByPlanning(1001)->SetCourt(Court(1));
       },
       {{QStringLiteral("Player Line1 is playing ") + doubles->Event()->FullName() +
             QStringLiteral(" on Court C2.\n\nDo you still want to put this match on the court?"),
         false}},
       {},
       false,
       {}},
      {"another match on the court, confirmed",
       [&] { Court(0)->SetMatch(At(3004)); },
       {{QStringLiteral("Another match is already on this court. Do you want to put this match on this court "
                        "instead?"),
         true}},
       {},
       true,
       QStringLiteral("Set match on court C1 USER CONFIRMED OVERWRITE BUSY COURT")},
      {"another location",
       [&] { Strip.Shown = elsewhere; },
       {},
       QStringLiteral("Error: You cannot put this match on court C1 as it is on another location."),
       false,
       {}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    for (TCourt* court : T.Courts())
      court->SetMatch(nullptr);
    for (TMatch* m : T.Matches())
      m->SetCourt(nullptr);
    match->OrderOfPlayItems().Clear();
    Strip.Shown = nullptr;
    UI.Messages.clear();
    Log.clear();
    c.Arrange();
    TMatch* before = Court(0)->Match();
    for (const auto& [question, yes] : c.Answers)
      UI.ExpectYesNo(question, yes);
    EXPECT_EQ(Desk.DoMatchToCourt(match, Court(0), true), c.Done);
    EXPECT_EQ(UI.Messages, c.Message.isEmpty() ? QStringList() : QStringList{c.Message});
    EXPECT_EQ(Court(0)->Match(), c.Done ? match : before);
    if (c.Done) {
      EXPECT_EQ(match->Court(), Court(0));
      ASSERT_FALSE(Log.isEmpty());
      EXPECT_EQ(Log.first(), c.LogLine);
    } else {
      EXPECT_TRUE(Log.isEmpty());
    }
  }
}

TEST_F(CourtDeskTest, ATimeSlotGoesOnItsCourtsSkippingBusyOnesWithOneQuestion) {
  const TDateTime slot = EncodeDate(2026, 6, 1) + EncodeTime(15, 0, 0, 0);
  for (int32_t planning : {3001, 3002, 3003, 3004})
    At(planning)->SetPlayTime(slot);
  At(3001)->SetCourt(Court(0));
  At(3002)->SetCourt(Court(1));
  At(3004)->SetCourt(Court(2));
  Court(1)->SetMatch(At(2001));
  T.ClassifyAllMatches();
  UI.ExpectYesNo(QStringLiteral("Are you sure you want to put all matches of"), true);
  Desk.PutTimeSlotOnCourt(At(3001));
  EXPECT_EQ(Court(0)->Match(), At(3001));
  EXPECT_EQ(Court(1)->Match(), At(2001));
  EXPECT_EQ(Court(2)->Match(), At(3004));
  EXPECT_EQ(At(3003)->StartTime, 0);
  EXPECT_TRUE(Log.isEmpty());
  EXPECT_EQ(TV.Calls, (QStringList{"Begin", "End", "Send"}));
}

TEST_F(CourtDeskTest, TheCourtControllerIsToldOnlyWhenTheLinkIsOn) {
  TFakeLiveCourts live;
  live.Courts = {Court(0)->ID()};
  // Without the link nothing is sent and no controller message shows.
  Desk.DoMatchToCourt(At(3001), Court(0), false);
  Desk.FreeCourt(Court(0), false);
  EXPECT_TRUE(live.Calls.isEmpty());
  EXPECT_TRUE(UI.Messages.isEmpty());

  Desk.Live = &live;
  live.Answer = false;
  Desk.DoMatchToCourt(At(3001), Court(0), false);
  Desk.FreeCourt(Court(0), false);
  EXPECT_EQ(live.Calls, (QStringList{"ClearCourt 1", "SetMatchOnCourt 1 3001", "ClearCourt 1"}));
  EXPECT_EQ(UI.Messages,
            (QStringList{"Error: Livescore clear court Failed", "Error: Livescore match to court Failed",
                         "Error: Livescore clear court Failed"}));
}

TEST_F(CourtDeskTest, ATVServerAddressIsTakenOnlyAsAnIPAddress) {
  Desk.LivescoreTVServerStateChange(99, QStringLiteral("10.0.0.7"));
  EXPECT_EQ(TV.Calls, (QStringList{"ApplyServer", "TournamentInfo", "Players", "AllMatches"}));
  TV.Calls.clear();
  Desk.LivescoreTVServerStateChange(99, QStringLiteral("evil.example; rm"));
  EXPECT_TRUE(TV.Calls.isEmpty());
  ASSERT_FALSE(Log.isEmpty());
  Desk.LivescoreTVServerStateChange(1, QStringLiteral("10.0.0.7"));
  EXPECT_TRUE(TV.Calls.isEmpty());
}

TEST_F(CourtDeskTest, ClearingAllCourtsAsksOnceAndKeepsDurations) {
  Court(0)->SetMatch(At(3001));
  Court(2)->SetMatch(At(3002));
  At(3001)->StartTime = Clock.Now() - 0.01;
  UI.ExpectYesNo(QStringLiteral("clear all courts"), true);
  Desk.ClearAllCourts();
  for (TCourt* court : T.Courts())
    EXPECT_EQ(court->Match(), nullptr);
  EXPECT_EQ(At(3001)->Duration(), 0);
}

}  // namespace
