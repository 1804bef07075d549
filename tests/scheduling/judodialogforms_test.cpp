#include "scheduling/judodialogforms.h"

#include "foundation/programcontext.h"
#include "tests/scheduling/judofixture.h"
#include "tests/support/localepin.h"
#include "tests/support/scripteduserinterface.h"

#include <gtest/gtest.h>

namespace {

class JudoDialogForms : public ::testing::Test {
 protected:
  TScopedProgramContext Context;
  TScopedLocale Locale{EnglishUS()};
  TTournament T;
  TJudoFixture F{T};
  TScriptedUserInterface UI;
};

TEST_F(JudoDialogForms, ABadTimeChangesNothing) {
  const struct {
    const char *Start, *WeighStart, *WeighFinish;
    int32_t Failed;
    const char* Message;
  } cases[] = {
      {"10:15", "25:00", "09:30", 1, "Error: 25:00 is not a valid time."},
      {"x", "08:00", "09:00", 0, "Error: x is not a valid time."},
      {"10:15", "8:15 AM", "09:45", -1, nullptr},
  };
  for (const auto& c : cases) {
    TJudoBlockForm form(T, UI);
    form.SetBlock(F.Block);
    EXPECT_EQ(Std(form.Start), "9:30 AM");
    form.Start = QString::fromLatin1(c.Start);
    form.WeighStart = QString::fromLatin1(c.WeighStart);
    form.WeighFinish = QString::fromLatin1(c.WeighFinish);
    EXPECT_EQ(form.Apply(), c.Message == nullptr) << c.Start;
    EXPECT_EQ(form.FailedField, c.Failed);
    if (c.Message) {
      EXPECT_EQ(UI.Messages, QStringList{QString::fromLatin1(c.Message)});
      EXPECT_EQ(F.Block->StartTime, TJudoFixture::Hm(9, 30));  // not even the start typed before
    } else {
      EXPECT_EQ(F.Block->StartTime, TJudoFixture::Hm(10, 15));
      EXPECT_EQ(F.Block->WeighStart, TJudoFixture::Hm(8, 15));
      EXPECT_EQ(F.Block->WeighFinish, TJudoFixture::Hm(9, 45));
    }
    UI.Messages.clear();
  }
}

TEST_F(JudoDialogForms, AnotherDayMovesTheBlockWhereThatDayHasASchedule) {
  TTournamentDay* second = T.TournamentDays().Add();
  second->Date = F.Day->Date + 1;
  TTournamentDay* third = T.TournamentDays().Add();
  third->Date = F.Day->Date + 2;
  TEventSchedule* secondSchedule = T.EventSchedules().Add();
  secondSchedule->TournamentDay = second;
  TJudoBlockForm form(T, UI);
  form.SetBlock(F.Block);
  EXPECT_EQ(form.DayIndex, 0);
  form.DayIndex = 2;  // no schedule that day
  ASSERT_TRUE(form.Apply());
  EXPECT_EQ(F.Block->EventSchedule(), F.Schedule);
  form.DayIndex = 1;
  ASSERT_TRUE(form.Apply());
  EXPECT_EQ(F.Block->EventSchedule(), secondSchedule);
  EXPECT_TRUE(secondSchedule->Blocks().Contains(F.Block));
  EXPECT_FALSE(F.Schedule->Blocks().Contains(F.Block));
}

TEST_F(JudoDialogForms, CheckingABlockChecksItsEventsAndOkNeedsOne) {
  TEventScheduleBlock* late = F.AddBlock(TJudoFixture::Hm(13, 0));
  TLeague* league = F.League("Juniors");
  TEvent* early = F.WeightClass(league, 60, 66, F.Block);
  TEvent* later = F.WeightClass(league, 66, 73, late);
  TEvent* empty = F.WeightClass(league, 73, 81, late);
  F.Player("A", early, 62);
  F.Player("B", later, 70)->WeightChecked = true;
  F.Player("C", later, 71);
  (void)empty;  // no entries: not offered
  TSelectJudoEventsForm form(T, nullptr);
  ASSERT_EQ(form.Events.size(), 2u);
  ASSERT_EQ(form.Blocks.size(), 2u);
  EXPECT_FALSE(form.Ok());
  form.SetBlockChecked(1, true);
  EXPECT_EQ(form.CheckedEvents(), std::vector<TEvent*>{later});
  EXPECT_EQ(Std(form.Events[1].Approved), "1");
  EXPECT_EQ(Std(form.Events[0].Approved), "");
  form.SortBy(1, true);  // most entries first
  EXPECT_EQ(form.Events[0].Event, later);
  EXPECT_TRUE(form.Ok());
  EXPECT_FALSE(form.GroupSizeVisible());
  form.Type = jmdGroupByWeight;
  EXPECT_TRUE(form.GroupSizeVisible());
}

TEST_F(JudoDialogForms, GenerateKeepsBlocksWithResultsUnchecked) {
  TGenerateScheduleJudoForm form(T, nullptr);
  F.Schedule->NumCourts = 4;
  F.WeightClass(F.League("Juniors"), 60, 66, F.Block)->Duration = 250;
  form.SetEventSchedule(F.Schedule);
  ASSERT_EQ(form.Rows.size(), 1u);
  EXPECT_TRUE(form.Rows[0].Checked);
  EXPECT_EQ(Std(form.Rows[0].Duration), "1:15");
  EXPECT_EQ(form.MaxDuration, 90);
}

TEST_F(JudoDialogForms, CategoryLocationAsksForBothChoices) {
  TLeague* league = F.League("Juniors");
  TEvent* a = F.WeightClass(league, 60, 66);
  TEvent* b = F.WeightClass(league, 66, 73);
  TLeagueLocationForm form(T, UI);
  EXPECT_FALSE(form.Assign(-1, 0));
  EXPECT_FALSE(form.Assign(0, -1));
  EXPECT_EQ(UI.Messages,
            (QStringList{"Information: Please select a category.", "Information: Please select a location."}));
  ASSERT_TRUE(form.Assign(0, 0));
  EXPECT_EQ(Std(form.LocationText(0)), "Hall");
  form.Ok();
  EXPECT_EQ(a->Location, F.Park);
  EXPECT_EQ(b->Location, F.Park);
  form.Clear(0);
  form.Ok();
  EXPECT_EQ(a->Location, nullptr);
}

}  // namespace
