#include "model/kernel/alltournamentkinds.h"
#include "scheduling/gui/planroundform.h"
#include "scheduling/gui/selectroundmatchesform.h"
#include "storage/settingnames.h"
#include "tests/scheduling/planenginefixture.h"
#include "tests/scheduling/settingsfile.h"
#include "tests/support/scripteduserinterface.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// The fixture's first round (3001-3004) planned from the first slot on, opened as the
// "Schedule Round..." command opens it.
struct TRoundPlanning {
  TRoundPlanning() {
    for (int32_t planning = 3001; planning <= 3004; ++planning)
      round.Add(f.At(planning));
  }
  TPlanRoundForm& Open(int32_t planType = 0) {
    form = std::make_unique<TPlanRoundForm>(f.t, file.Settings(), ui);
    form->CourtUsage1.BeginUpdate();
    form->LoadSettings();
    form->PlanType = planType;
    form->CourtUsage1.SetTournament(&f.t);
    form->SetMatch(f.At(3001));
    form->SetMatchList(round);
    form->CourtUsage1.GotoFirstAvailableTime();
    form->CourtUsage1.EndUpdate();
    form->NumberChangesOn = true;
    return *form;
  }
  // Selects a cell of the court-usage grid (row 0 the header, column 1 the day's total).
  void Select(int32_t row, int32_t col) {
    form->CourtUsage1.BeginUpdate();
    form->CourtUsage1.SetRow(row);
    form->CourtUsage1.SetCol(col);
    form->CourtUsage1.EndUpdate();
  }
  // "planning@slot" for each scheduled match, the slot as day.index or "-" without a time.
  std::string Plan() const {
    std::string text;
    for (TMatch* match : form->ScheduledMatches) {
      text += std::to_string(match->Planning()) + '@';
      std::string where = "-";
      for (int32_t d = 0; d < f.t.TournamentDays().Count(); ++d)
        for (int32_t s = 0; s < 8; ++s)
          if (match->PlayTime() == f.Slot(d, s))
            where = std::to_string(d) + '.' + std::to_string(s);
      if (where == "-" && match->PlayTime() != 0)
        where = "date";
      text += where;
      if (match->Court())
        text += '/' + match->Court()->Name.toStdString();
      text += ' ';
    }
    return text;
  }
  // Courts "C1".."C<n>" of one location.
  TLocation* Courts(int32_t n) {
    TLocation* park = f.t.Locations().Add();
    park->Name = QStringLiteral("Park");
    for (int32_t i = 1; i <= n; ++i)
      f.b.Court(park)->Name = QStringLiteral("C%1").arg(i);
    return park;
  }

  TPlanEngineFixture f;
  TSettingsFile file;
  TScriptedUserInterface ui;
  TMatchList round;
  std::unique_ptr<TPlanRoundForm> form;
};

}  // namespace

TEST(PlanRoundForm, PreviewFollowsTheSettings) {
  struct TCase {
    const char* name;
    int32_t perSlot;
    bool reverse;
    const char* expected;
  } cases[] = {
      {"no per-slot limit: all in the first slot", 0, false, "3001@0.0 3002@0.0 3003@0.0 3004@0.0 "},
      {"two per slot", 2, false, "3001@0.0 3002@0.0 3003@0.1 3004@0.1 "},
      {"reversed: the last plannable match first", 2, true, "3004@0.0 3003@0.0 3002@0.1 3001@0.1 "},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    TRoundPlanning s;
    TPlanRoundForm& form = s.Open();
    form.MaxMatchesPerTimeSlot.SetValue(c.perSlot);
    form.NumberChanged();
    form.ReverseMatches.Checked = c.reverse;
    form.OptionChanged();
    EXPECT_EQ(s.Plan(), c.expected);
    EXPECT_EQ(form.Result, QStringLiteral("Scheduled: 4 matches."));
    EXPECT_FALSE(form.ResultFailed);
    EXPECT_EQ(form.CourtUsage1.ScheduledMatches.Count(), 4);
  }
}

TEST(PlanRoundForm, ACourtFilterLiftsThePerSlotLimit) {
  TRoundPlanning s;
  s.Courts(2);
  TPlanRoundForm& form = s.Open();
  form.MaxMatchesPerTimeSlot.SetValue(1);
  form.NumberChanged();
  EXPECT_EQ(s.Plan(), "3001@0.0 3002@0.1 3003@0.2 3004@0.3 ");
  ASSERT_TRUE(form.CourtFilter.SelectObject(s.f.t.Courts()[0]));
  form.CourtFilterChanged();
  EXPECT_EQ(s.Plan(), "3001@0.0 3002@0.0 3003@0.0 3004@0.0 ") << "courts unlimited, no per-slot limit";
  EXPECT_EQ(form.StartCourt.Count(), 2) << "\"<None>\" and the filter's court";
}

TEST(PlanRoundForm, CourtRotationFromTheStartCourt) {
  struct TCase {
    int32_t start;  // index in the start-court list, 0 "<None>"
    const char* expected;
  } cases[] = {
      {0, "3001@0.0/C1 3002@0.0/C2 3003@0.0/C3 3004@0.0/C4 "},
      {3, "3001@0.0/C3 3002@0.0/C4 3003@0.0/C1 3004@0.0/C2 "},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.start);
    TRoundPlanning s;
    s.Courts(4);
    TPlanRoundForm& form = s.Open();
    form.AssignCourts.Checked = true;
    form.StartCourt.ItemIndex = c.start;
    form.OptionChanged();
    EXPECT_EQ(s.Plan(), c.expected);
  }
  // Allowed courts leave the others out of the rotation and lock the check box.
  TRoundPlanning s;
  s.Courts(4);
  TPlanRoundForm& form = s.Open();
  form.AssignCourts.Checked = false;
  TCourtList allowed;
  allowed.Add(s.f.t.Courts()[1]);
  allowed.Add(s.f.t.Courts()[3]);
  form.AllowedCourtsChosen(allowed);
  EXPECT_TRUE(form.AssignCourts.Checked);
  EXPECT_FALSE(form.AssignCourts.Enabled);
  EXPECT_EQ(form.AllowedCourtsText, QStringLiteral("C2, C4"));
  EXPECT_EQ(s.Plan(), "3001@0.0/C2 3002@0.0/C4 3003@0.1/C2 3004@0.1/C4 ") << "two planning courts a slot";
  form.AllowedCourtsChosen(TCourtList());
  EXPECT_TRUE(form.AssignCourts.Enabled);
  EXPECT_TRUE(form.AssignCourts.Checked) << "unlocked, keeps its state";
  EXPECT_EQ(form.AllowedCourtsText, QStringLiteral("<All Courts>"));
}

TEST(PlanRoundForm, GridCellsWithoutASlot) {
  TRoundPlanning s;
  TPlanRoundForm& form = s.Open();
  s.Select(1, 1);
  EXPECT_EQ(s.Plan(), "3001@date 3002@date 3003@date 3004@date ") << "the day's date alone";
  EXPECT_EQ(form.ScheduledMatches[0]->PlayTime(), TPlanEngineFixture::Day1());
  EXPECT_EQ(form.Result, QStringLiteral("Scheduled: 0 matches. 4 matches could not be scheduled with the "
                                        "current settings."));
  EXPECT_TRUE(form.ResultFailed);
  // The last slot of the last day holds one match of the round.
  form.MaxMatchesPerTimeSlot.SetValue(1);
  s.Select(3, 9);
  EXPECT_EQ(s.Plan(), "3001@2.7 3002@- 3003@- 3004@- ");
  ASSERT_EQ(form.Rows.size(), 4u);
  EXPECT_EQ(form.Rows[1].Time, QStringLiteral("Not Scheduled"));
  EXPECT_EQ(form.Rows[1].Style, TPlanRoundForm::tsMissing);
  EXPECT_EQ(form.Rows[0].Style, TPlanRoundForm::tsNormal);
  s.Select(2, 4);
  EXPECT_EQ(s.Plan(), "3001@1.2 3002@1.3 3003@1.4 3004@1.5 ") << "from the chosen slot on, one a slot";
}

TEST(PlanRoundForm, NothingPlannableAndByes) {
  {
    TRoundPlanning s;
    s.f.At(3001)->SetPlayTime(s.f.Slot(2, 0));
    for (int32_t planning : {3002, 3003, 3004})
      s.f.At(planning)->SetPlayTime(s.f.Slot(2, 1));
    TPlanRoundForm& form = s.Open();
    EXPECT_EQ(form.Result, QStringLiteral("Scheduled: 0 matches."));
    ASSERT_EQ(form.Rows.size(), 4u);
    EXPECT_TRUE(form.Rows[0].Time.startsWith(QLatin1Char('('))) << form.Rows[0].Time.toStdString();
    EXPECT_EQ(form.Rows[0].Style, TPlanRoundForm::tsGrey);
  }
  // A match against a bye is skipped, then decided by OK.
  TRoundPlanning s;
  s.f.draw->MatchByPlanning(4008)->SetEntry(nullptr);
  TPlanRoundForm& form = s.Open();
  EXPECT_EQ(s.Plan(), "3001@0.0 3002@0.0 3003@0.0 ");
  form.SkipByes.Checked = false;
  form.OptionChanged();
  EXPECT_EQ(form.ScheduledMatches.Count(), 4);
  form.SkipByes.Checked = true;
  form.OptionChanged();
  form.Ok();
  EXPECT_NE(s.f.At(3004)->Winner(), 0) << "forwarded against the bye";
  EXPECT_EQ(s.f.At(3004)->PlayTime(), 0);
}

TEST(PlanRoundForm, CancelTakesThePreviewBack) {
  TRoundPlanning s;
  s.Courts(2);
  {
    TPlanRoundForm& form = s.Open();
    form.AssignCourts.Checked = true;
    form.OptionChanged();
    ASSERT_NE(s.f.At(3001)->Court(), nullptr);
    EXPECT_FALSE(s.f.At(3001)->UpdatePreviousPlayTime) << "off while open";
    form.Cancel();
    for (TMatch* match : s.round) {
      EXPECT_EQ(match->PlayTime(), 0);
      EXPECT_EQ(match->Court(), nullptr);
      EXPECT_EQ(match->Location(), nullptr);
    }
  }
  s.form.reset();
  EXPECT_TRUE(s.f.At(3001)->UpdatePreviousPlayTime);
  // Closing without either answer takes it back too.
  s.Open();
  ASSERT_NE(s.f.At(3002)->PlayTime(), 0);
  s.form.reset();
  EXPECT_EQ(s.f.At(3002)->PlayTime(), 0);
}

TEST(PlanRoundForm, SettingsAreWrittenOnlyOnOkAndLimitsOnlyWhenRemembered) {
  for (const bool remember : {false, true}) {
    SCOPED_TRACE(remember);
    TRoundPlanning s;
    s.f.t.RememberMaxMatches = remember;
    s.f.t.MaxMatchesPerDay = 5;
    TPlanRoundForm& form = s.Open();
    EXPECT_EQ(form.RestTime.Value(), 150);
    EXPECT_TRUE(form.SkipByes.Checked);
    form.RestTime.SetValue(90);
    form.MaxMatches.SetValue(7);
    form.Cancel();
    TSettings& settings = s.file.Settings();
    EXPECT_EQ(settings.GetSettingInteger(setting::RoundPlanningRestTime.Text(), -1), -1) << "Cancel writes nothing";
    form.Ok();
    EXPECT_EQ(settings.GetSettingInteger(setting::RoundPlanningRestTime.Text(), -1), 90);
    EXPECT_EQ(settings.GetSettingInteger(setting::MaxMatchesPerDay.Text(), -1), remember ? 7 : -1);
    EXPECT_EQ(s.f.t.MaxMatchesPerDay, remember ? 7 : 5);
  }
}

TEST(PlanRoundForm, MatchFilter) {
  TRoundPlanning s;
  TPlanRoundForm& form = s.Open();
  TMatchList chosen;
  chosen.Add(s.f.At(3002));
  form.MatchFilterChosen(chosen);
  EXPECT_EQ(form.MatchFilterText, QStringLiteral("Filter 1/4"));
  EXPECT_EQ(s.Plan(), "3002@0.0 ");
  EXPECT_EQ(s.f.At(3001)->PlayTime(), 0) << "dropped from the preview";
  form.MatchFilterChosen(form.AllowedMatches);
  EXPECT_EQ(form.MatchFilterText, QStringLiteral("Filter"));
}

TEST(SelectRoundMatchesForm, HalvesDrawsAndOneCaptionPerBulkChange) {
  TPlanEngineFixture f;
  TDraw* second = f.KnockOut(f.b.Event("WS"), 9);
  TMatchList all;
  for (int32_t planning : {3001, 3002, 3003})
    all.Add(f.At(planning));
  all.Add(second->MatchByPlanning(3001));
  all.Add(second->MatchByPlanning(3002));
  TMatchList selected;
  selected.Add(f.At(3002));
  TSelectRoundMatchesForm form;
  int32_t captions = 0;
  form.OnChange = [&captions] { ++captions; };
  form.SetMatches(all, selected);
  EXPECT_EQ(captions, 1);
  EXPECT_EQ(form.Caption, QStringLiteral("Select Matches (1 of 5)"));
  ASSERT_TRUE(form.DrawsVisible);
  ASSERT_EQ(form.Draws.size(), 2u);

  const auto checked = [&form] {
    std::string text;
    for (const auto& row : form.Matches)
      text += row.Checked ? 'X' : '.';
    return text;
  };
  form.TopHalf();
  EXPECT_EQ(checked(), "XX...");
  form.BottomHalf();
  EXPECT_EQ(checked(), "..XXX");
  EXPECT_EQ(captions, 3);
  form.CheckDraw(1, false);
  EXPECT_EQ(checked(), "..X..");
  form.CheckAll(true);
  EXPECT_EQ(form.Caption, QStringLiteral("Select Matches (5 of 5)"));
  form.CheckMatch(0, false);
  form.Ok();
  EXPECT_EQ(form.SelectedMatchList.Count(), 4);
  EXPECT_EQ(form.SelectedMatchList[0], f.At(3002));

  TSelectRoundMatchesForm single;
  single.SetMatches(selected, selected);
  EXPECT_FALSE(single.DrawsVisible) << "one draw: no draw list";
}

TEST(SelectCourtsForm, ChecksTheChosenCourts) {
  TPlanEngineFixture f;
  for (int32_t i = 1; i <= 3; ++i)
    f.b.Court()->Name = QStringLiteral("C%1").arg(i);
  TSelectCourtsForm form(f.t);
  EXPECT_EQ(form.Caption, QStringLiteral("Select Courts"));
  form.CourtList.Add(f.t.Courts()[2]);
  form.Show();
  ASSERT_EQ(form.Rows.size(), 3u);
  EXPECT_TRUE(form.Rows[2].Checked);
  form.Rows[0].Checked = true;
  form.Ok();
  ASSERT_EQ(form.CourtList.Count(), 2);
  EXPECT_EQ(form.CourtList[0], f.t.Courts()[0]) << "list order";
}
