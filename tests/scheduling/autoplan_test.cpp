#include "model/events/stage.h"
#include "model/kernel/alltournamentkinds.h"
#include "scheduling/gui/autoplanform.h"
#include "storage/settingnames.h"
#include "tests/scheduling/planenginefixture.h"
#include "tests/scheduling/settingsfile.h"
#include "tests/support/scripteduserinterface.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The plan fixture's draw in a stage of display order 1, a second stage of order 2 with a
// knock-out of four, and a knock-out of eight in another event.
struct TAutoPlan {
  TAutoPlan() {
    TStage* first = f.b.Stage(f.event);
    first->SetDisplayOrder(1);
    f.draw->SetStage(first);
    TStage* second = f.b.Stage(f.event);
    second->SetDisplayOrder(2);
    later = f.b.KnockOut(f.event, 4);
    later->InitRoundNrs();
    later->SetStage(second);
    other = f.KnockOut(f.b.Event("BS"), 9);
    other->SetStage(f.b.Stage(other->Event()));
    f.b.AssignIDs();
    // Match numbers in round order, so equal keys never meet.
    for (TDraw* draw : {f.draw, later, other})
      for (TMatch* match : draw->Matches())
        match->matchNr = (10 - match->Planning() / 1000) * 10 + match->Planning() % 1000;
    form = std::make_unique<TAutoPlanForm>(f.t, file.Settings(), ui);
  }
  void Check(TDraw* draw) {
    for (TAutoPlanForm::TDrawRow& row : form->Draws)
      if (row.Draw == draw)
        row.Checked = true;
  }
  std::string Order() const {
    std::string text;
    for (TMatch* match : form->PlanMatchList)
      text += match->Draw()->Event()->Name.toStdString() + (match->Draw() == later ? "4" : "") + ':' +
              std::to_string(match->Planning()) + ' ';
    return text;
  }

  TPlanEngineFixture f;
  TSettingsFile file;
  TScriptedUserInterface ui;
  TDraw* later = nullptr;
  TDraw* other = nullptr;
  std::unique_ptr<TAutoPlanForm> form;
};

}  // namespace

TEST(AutoPlanForm, ListsEveryDrawUncheckedAndStartsOnTheFirstSlot) {
  TAutoPlan s;
  ASSERT_EQ(s.form->Draws.size(), 3u);
  for (const auto& row : s.form->Draws)
    EXPECT_FALSE(row.Checked);
  EXPECT_EQ(s.form->Time.Count(), 8);
  EXPECT_EQ(s.form->Matches.SelectedCode(), TAutoPlanForm::OnlyFirstMatches);
  EXPECT_TRUE(s.form->ForwardByes.Checked);
}

TEST(AutoPlanForm, CollectsAndSortsByStageThenRoundsToFinal) {
  struct TCase {
    TAutoPlanForm::TCollect Collect;
    const char* Expected;
  };
  const TCase cases[] = {
      // The later stage first whatever its rounds; then more rounds to the final first.
      {TAutoPlanForm::AllPlayable, "MS4:2001 MS4:2002 MS4:1001 MS:3001 MS:3002 MS:3003 MS:3004 MS:2001 MS:2002 MS:1001 "},
      // The later stage's draw has its entries; the first draw's second round does not.
      {TAutoPlanForm::BothPlayersKnown, "MS4:2001 MS4:2002 MS:3001 MS:3002 MS:3003 MS:3004 "},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Collect);
    TAutoPlan s;
    s.Check(s.f.draw);
    s.Check(s.later);
    s.form->Matches.SelectCode(c.Collect);
    s.form->ForwardByes.Checked = false;
    s.form->CollectMatches();
    EXPECT_EQ(s.Order(), c.Expected);
  }
}

TEST(AutoPlanForm, OtherEventsByRoundsThenDrawThenMatchNumber) {
  TAutoPlan s;
  s.Check(s.other);
  s.Check(s.f.draw);
  s.form->Matches.SelectCode(TAutoPlanForm::BothPlayersKnown);
  s.f.At(3002)->matchNr = 1;
  s.f.At(3001)->matchNr = 2;
  s.form->CollectMatches();
  EXPECT_EQ(s.Order(), "MS:3002 MS:3001 MS:3003 MS:3004 BS:3001 BS:3002 BS:3003 BS:3004 ");
}

TEST(AutoPlanForm, FinishPlansFromTheStartSlotAndNeverReplans) {
  TAutoPlan s;
  s.Check(s.f.draw);
  s.form->Matches.SelectCode(TAutoPlanForm::AllPlayable);
  s.form->Time.ItemIndex = 2;  // 10:00
  s.form->RestTime.SetValue(30);
  s.form->MaxMatches.SetValue(5);
  const TDateTime kept = s.f.Slot(1, 7);
  s.f.At(3004)->SetPlayTime(kept);
  s.ui.ExpectYesNo(QStringLiteral("You are about to schedule matches"), true);
  ASSERT_TRUE(s.form->Finish());
  EXPECT_EQ(s.f.At(3004)->PlayTime(), kept) << "a match with a time is never replanned";
  for (int32_t planning : {3001, 3002, 3003}) {
    EXPECT_GE(s.f.At(planning)->PlayTime(), s.f.Slot(0, 2)) << planning;
  }
  EXPECT_GE(s.f.At(2001)->PlayTime(), s.f.At(3001)->PlayTime() + Hm(0, 30));

  s.ui.ExpectYesNo(QStringLiteral("You are about to schedule matches"), false);
  EXPECT_FALSE(s.form->Finish());
}

TEST(AutoPlanForm, CancelStillStoresTheRestTime) {
  TAutoPlan s;
  s.form->RestTime.SetValue(45);
  s.form->SaveSettings();
  EXPECT_EQ(s.file.Settings().GetSettingInteger(setting::RoundPlanningRestTime.Text(), 150), 45);
  EXPECT_EQ(s.f.At(3001)->PlayTime(), 0);
}

TEST(AutoPlanForm, NothingIsPlacedAtOrAfterTheDrawsEnd) {
  TAutoPlan s;
  s.Check(s.f.draw);
  s.f.draw->EndDate = s.f.Slot(0, 2);  // 10:00 of the first day
  s.form->Matches.SelectCode(TAutoPlanForm::AllPlayable);
  s.form->ForwardByes.Checked = false;
  s.form->RestTime.SetValue(60);
  s.ui.ExpectYesNo(QStringLiteral("You are about to schedule matches"), true);
  ASSERT_TRUE(s.form->Finish());
  for (int32_t planning : {3001, 3002, 3003, 3004}) {
    EXPECT_EQ(s.f.At(planning)->PlayTime(), s.f.Slot(0, 0)) << planning;
  }
  EXPECT_EQ(s.f.At(2001)->PlayTime(), 0) << "10:00 is the draw's end";
  EXPECT_EQ(s.f.At(1001)->PlayTime(), 0);
}
