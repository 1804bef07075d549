#include "app/commands/planningcommands.h"
#include "controls/drawviewset.h"
#include "model/vocabulary/vocabulary.h"
#include "tests/app/appfixture.h"
#include "tests/model/venue/venuefixture.h"

namespace {

// A file with two knock-out draws (MS of eight, WS of four) and a day of play; the draws
// page's view is MS's main view with its first-round match 3001 selected.
class PlanningCommandsTest : public AppTest {
 protected:
  void Open(bool withDay = true) {
    Session->OpenFile(SmallFile(QStringLiteral("planning%1.jx").arg(++FFiles)), false);
    ASSERT_TRUE(Session->IsOpen()) << UI.Messages.join(u'\n').toStdString();
    if (withDay)
      AddDay(Tournament, EncodeDate(2026, 6, 1), {Hm(9, 0), Hm(10, 0)});
    Active = Views.KorvelDraws(Tournament.Draws()[0]).front();
    Active->SelectMatch(Tournament.Draws()[0]->MatchByPlanning(3001));
    RegisterPlanningCommands(
        *Commands, *Session, [this] { return Active; }, [this] { return Selected; });
    View.Calls.clear();
    Dialogs.Shown.clear();
  }
  void AllPresent() {
    Dialogs.Present = {TDialog::Planning,       TDialog::ScheduleValidation,   TDialog::Conflicts,
                       TDialog::PlayerRestTime, TDialog::ConflictSingleDouble, TDialog::PlanRound,
                       TDialog::AutoPlan,       TDialog::PlanMultiRound,       TDialog::MatchPriorities};
  }

  TDrawViewSet Views{Tournament, &DM, nullptr};
  TKorvelDraw* Active = nullptr;
  TMatch* Selected = nullptr;
  int FFiles = 0;
};

TEST_F(PlanningCommandsTest, EachCommandOpensItsWindow) {
  const struct {
    const char* Command;
    QString Shown;
  } cases[] = {
      {"DrawValidateSchedule", QStringLiteral("ScheduleValidation")},
      {"DrawCheckConflicts", QStringLiteral("Conflicts")},
      {"DrawCheckRestTime", QStringLiteral("PlayerRestTime")},
      {"DrawConflictSingleDouble", QStringLiteral("ConflictSingleDouble")},
      {"DrawSchedulePerDay", QStringLiteral("PlanMultiRound")},
      {"DrawUrgentMatches", QStringLiteral("MatchPriorities")},
      {"DrawScheduleTournament", QStringLiteral("AutoPlan")},
      // The first round of eight: four matches of the stage's draws; the round robin's list
      // holds every real match of the draw.
      {"DrawScheduleRound", QStringLiteral("PlanRound 3001 4 0")},
      {"DrawScheduleRoundRobin", QStringLiteral("PlanRound 3001 7 1")},
  };
  AllPresent();
  Open();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Command);
    Dialogs.Shown.clear();
    EXPECT_TRUE(Commands->Exists(QString::fromLatin1(c.Command)));
    Commands->Execute(QString::fromLatin1(c.Command));
    EXPECT_EQ(Dialogs.Shown, QStringList{c.Shown});
  }
}

TEST_F(PlanningCommandsTest, ScheduleMatchPlansTheListsMatchThroughTheHook) {
  AllPresent();
  Open();
  Selected = Tournament.Draws()[0]->MatchByPlanning(2001);
  Commands->Execute(QStringLiteral("MatchSchedule"));
  EXPECT_EQ(Dialogs.Shown, QStringList{QStringLiteral("Planning 2001")});
}

TEST_F(PlanningCommandsTest, WithoutTheirWindowsTheCommandsDoNotExist) {
  Open();
  for (const char* command : {"DrawValidateSchedule", "DrawCheckConflicts", "DrawCheckRestTime",
                              "DrawConflictSingleDouble", "DrawScheduleRound", "DrawScheduleTournament",
                              "DrawSchedulePerDay", "DrawUrgentMatches", "MatchSchedule"})
    EXPECT_FALSE(Commands->Exists(QString::fromLatin1(command))) << command;
  EXPECT_TRUE(Commands->Exists(QStringLiteral("DrawClearRoundSchedule"))) << "needs no window";
}

TEST_F(PlanningCommandsTest, ScheduleRoundWithoutDaysTellsSoAndJudoSchedulesNoTournament) {
  AllPresent();
  Open(false);
  Commands->Execute(QStringLiteral("DrawScheduleRound"));
  EXPECT_TRUE(Dialogs.Shown.isEmpty());
  EXPECT_EQ(UI.Messages,
            QStringList{QStringLiteral("Information: ") + LoadStr(str::planningcommands::NoDays)});
  Session->CloseTournament();
  Open();
  Tournament.SetSport(sportJudo);
  Commands->Execute(QStringLiteral("DrawScheduleTournament"));
  EXPECT_TRUE(Dialogs.Shown.isEmpty());
}

TEST_F(PlanningCommandsTest, ClearRoundScheduleAskedNoChangesNothing) {
  Open();
  TMatch* match = Tournament.Draws()[0]->MatchByPlanning(3002);
  match->SetPlayTime(EncodeDate(2026, 6, 1) + Hm(9, 0));
  UI.ExpectYesNo(QStringLiteral("clear the schedule for this round"), false);
  Commands->Execute(QStringLiteral("DrawClearRoundSchedule"));
  EXPECT_NE(match->PlayTime(), 0);
  UI.ExpectYesNo(QStringLiteral("clear the schedule for this round"), true);
  Commands->Execute(QStringLiteral("DrawClearRoundSchedule"));
  EXPECT_EQ(match->PlayTime(), 0);
  EXPECT_TRUE(
      View.CallsStartingWith(QStringLiteral("Refresh")).contains(QStringLiteral("Refresh RepaintDraws")));
}

TEST_F(PlanningCommandsTest, TheCourtPlannersKeyOpensItWhenAllowed) {
  Dialogs.Present = {TDialog::CourtPlanning};
  Open();
  const Qt::KeyboardModifiers keys = Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier;
  Session->Switches.AllowCourtPlan = false;
  EXPECT_FALSE(Commands->HandleKey(Qt::Key_P, keys));
  Session->Switches.AllowCourtPlan = true;
  EXPECT_TRUE(Commands->HandleKey(Qt::Key_P, keys));
  EXPECT_EQ(Dialogs.Shown, QStringList{QStringLiteral("CourtPlanning")});
}

}  // namespace
