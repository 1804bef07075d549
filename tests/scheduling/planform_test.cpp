#include "scheduling/gui/planform.h"

#include "storage/settingnames.h"
#include "tests/scheduling/planformfixture.h"

#include <gtest/gtest.h>

namespace {
using PF = TPlanFormFixture;

// Two courts at one location, counted one by one.
struct TCourtsFixture : PF {
  TCourtsFixture() {
    location = b.Location();
    location->Name = QStringLiteral("Park");
    court1 = b.Court(location);
    court1->Name = QStringLiteral("1");
    court2 = b.Court(location);
    court2->Name = QStringLiteral("2");
    t.CourtAvailability = 1;
  }
  TLocation* location;
  TCourt *court1, *court2;
};
}  // namespace

TEST(PlanForm, AMatchWithATimeOpensOnItAndCancelGivesEverythingBack) {
  TCourtsFixture f;
  TMatch* match = f.At(3001);
  match->SetPlayTime(f.Slot(1, 5));
  match->SetCourt(f.court2);
  auto form = f.Form(match);
  EXPECT_EQ(form->Caption(),
            QStringLiteral("Planning ") + f.draw->DrawName() + QStringLiteral(" - ") + match->RoundName);
  EXPECT_EQ(form->Grid.Col(), 6);
  EXPECT_EQ(form->Grid.Row(), 2);
  EXPECT_TRUE(form->OkEnabled);
  EXPECT_EQ(form->Court.SelectedObject<TCourt>(), f.court2) << "its own court at its own time";
  EXPECT_EQ(form->FilterLocation(), f.location);
  EXPECT_EQ(match->PlayTime(), 0) << "kept by the engine while the dialog is open";
  PF::Select(*form, 2, 0);
  EXPECT_EQ(form->Court.SelectedObject<TCourt>(), nullptr) << "another time: no court";
  form->Closed(false);
  EXPECT_EQ(match->PlayTime(), f.Slot(1, 5));
  EXPECT_EQ(match->Court(), f.court2);
}

TEST(PlanForm, OkPlansTheMatchOnTheChosenCellAndCourt) {
  TCourtsFixture f;
  TMatch* match = f.At(3001);
  auto form = f.Form(match);
  PF::Select(*form, 4, 2);
  form->Court.SelectObject(f.court1);
  form->MatchNote.Text = QStringLiteral("Bring balls");
  form->MatchNoteEdited();
  form->Highlight.SelectCode(3);
  ASSERT_TRUE(form->Ok());
  form->Closed(true);
  EXPECT_EQ(match->PlayTime(), f.Slot(2, 4));
  EXPECT_EQ(match->Court(), f.court1);
  EXPECT_EQ(match->Location(), nullptr) << "a court gives the location";
  EXPECT_EQ(match->Note, QStringLiteral("Bring balls"));
  EXPECT_EQ(match->NoteTimeStamp, f.clock.Now());
  EXPECT_EQ(match->Highlight, 3);
  EXPECT_TRUE(f.ui.Questions.isEmpty());
}

TEST(PlanForm, ADayWithoutATimeAsksAndStoresTheDateAlone) {
  for (const bool yes : {true, false}) {
    SCOPED_TRACE(yes ? "Yes" : "No");
    TCourtsFixture f;
    TMatch* match = f.At(3001);
    auto form = f.Form(match);
    PF::Select(*form, -1, 1);
    EXPECT_TRUE(form->OkEnabled) << "a day alone is valid";
    f.ui.ExpectYesNo(QStringLiteral("You only selected a day, and not a time."), yes);
    EXPECT_EQ(form->Ok(), yes);
    form->Closed(yes);
    EXPECT_EQ(match->PlayTime(), yes ? f.Slot(1, 0) - Hm(9, 0) : 0);
    EXPECT_EQ(match->Location(), nullptr);
  }
}

TEST(PlanForm, AutoAssignTakesTheFirstCourtNeitherBusyNorUnavailable) {
  TCourtsFixture f;
  // Court 1 is taken at 10:00 on day 1, court 2 is closed at 11:00.
  TMatch* other = f.KnockOut(f.b.Event("XS"), 9)->MatchByPlanning(3001);
  other->SetPlayTime(f.Slot(0, 2));
  other->SetCourt(f.court1);
  TAvailability* closed = f.t.Availabilities().Add();
  closed->Date = f.Slot(0, 0);
  for (int quarter = 44; quarter < 46; ++quarter)
    IncludeAvailabilityBit(closed->AvailabilityBits, quarter);
  f.court2->Availability().Add(closed);
  f.file.Settings().SetSettingBool(setting::PlanningAssignCourt.Text(), true);
  auto form = f.Form(f.At(3001));
  ASSERT_TRUE(form->AssignCourt.Checked);
  struct TCase {
    int32_t Slot;
    TCourt* Chosen;
  };
  for (const TCase& c : {TCase{2, f.court2}, TCase{4, f.court1}, TCase{0, f.court1}}) {
    PF::Select(*form, c.Slot, 0);
    EXPECT_EQ(form->Court.SelectedObject<TCourt>(), c.Chosen) << c.Slot;
  }
  PF::Select(*form, 2, 0);
  EXPECT_TRUE(form->CourtBusy[1]) << "court 1 shows busy";
  PF::Select(*form, 4, 0);
  EXPECT_TRUE(form->Court.Items[2].Text.endsWith(QStringLiteral(" - not available")));
  form->AssignCourt.Checked = false;
  form->AssignCourtChanged();
  EXPECT_EQ(form->Court.ItemIndex, 0) << "<None> without auto assign";
  form->Closed(false);
}

TEST(PlanForm, LimitsAreStoredOnlyWhenTheTournamentRemembersThem) {
  for (const bool remember : {false, true}) {
    SCOPED_TRACE(remember ? "remembered" : "not remembered");
    PF f;
    f.t.RememberMaxMatches = remember;
    f.t.MaxMatchesPerDay = 5;
    f.t.MaxMatchesPerEventPerDay = 4;
    f.t.MaxSinglesPerDay = 3;
    f.t.EventMaxMatchesPeriod = 1;
    f.scope->DefaultMaxMatchesPerDay = 2;
    auto form = f.Form(f.At(3001));
    EXPECT_EQ(form->MaxMatches.Value(), remember ? 5 : 2);
    EXPECT_EQ(form->EventMaxMatchPeriod.SelectedCode(), remember ? 1 : 0);
    EXPECT_EQ(form->RestTime.Value(), 150) << "RoundPlanningRestTime's default";
    form->MaxMatches.SetValue(7);
    form->MaxMatchesChanged();
    form->RestTime.SetValue(45);
    form->RestTimeChanged();
    EXPECT_EQ(form->Grid.PlanEngine().MaxMatchesPerDay(), 7);
    ASSERT_TRUE(form->Ok());
    EXPECT_EQ(f.configuration.RestTime, 45);
    TSettings& s = f.file.Settings();
    EXPECT_EQ(f.t.MaxMatchesPerDay, remember ? 7 : 5);
    EXPECT_EQ(s.GetSettingInteger(setting::MaxMatchesPerDay.Text(), -1), remember ? 7 : -1);
    EXPECT_EQ(s.GetSettingInteger(setting::MaxSinglesPerDay.Text(), -1), remember ? 3 : -1);
    EXPECT_EQ(s.GetSettingInteger(setting::RoundPlanningRestTime.Text(), -1), remember ? 45 : -1);
  }
}

TEST(PlanForm, NoPeriodOfThreeDaysIsOffered) {
  PF f;
  auto form = f.Form(f.At(3001));
  std::vector<int64_t> codes;
  for (const TChoiceItem& item : form->EventMaxMatchPeriod.Items)
    codes.push_back(item.Code);
  EXPECT_EQ(codes, (std::vector<int64_t>{0, 1, 101, 102, 103, 104}));
  form->Closed(false);
}

TEST(PlanForm, TheInformationExplainsTheCell) {
  PF f;
  f.t.CourtAvailability = 2;
  // Last1 plays another event at 10:00 on day 1.
  TEvent* other = f.b.Event("XS");
  other->Name = QStringLiteral("Mixed");
  f.KnockOut(other, 1)->MatchByPlanning(3001)->SetPlayTime(f.Slot(0, 2));
  auto form = f.Form(f.At(3001));
  form->RestTime.SetValue(60);
  form->RestTimeChanged();
  const auto text = [&form](size_t row) { return form->InfoRows[row].Text; };
  PF::Select(*form, 2, 0);
  ASSERT_EQ(form->InfoRows.size(), 3u);
  EXPECT_EQ(text(0), QStringLiteral("Unlimited courts available"));
  EXPECT_FALSE(form->InfoRows[0].Blocking);
  EXPECT_EQ(text(1), f.Player(1)->FormatName() + QStringLiteral(" plays Mixed")) << "the last reason shows";
  EXPECT_TRUE(form->InfoRows[1].Blocking);
  EXPECT_EQ(text(2), f.Player(2)->FormatName() + QStringLiteral(" plays Mixed"));
  EXPECT_FALSE(form->OkEnabled);
  PF::Select(*form, 3, 0);
  EXPECT_EQ(text(1), f.Player(1)->FormatName() + QStringLiteral(" Rest Time"));
  PF::Select(*form, 4, 0);
  EXPECT_EQ(text(1), f.Player(1)->FormatName() + QStringLiteral(" available"))
      << "60 minutes apart: rest kept";
  EXPECT_TRUE(form->OkEnabled);
  EXPECT_TRUE(form->InfoRows[1].Hint.contains(QStringLiteral("Mixed")));
  form->InfoSelected(1);
  EXPECT_EQ(form->NotePage, 1);
  form->InfoSelected(0);
  EXPECT_EQ(form->NotePage, 0);
  form->Closed(false);
}

TEST(PlanForm, ASwapMovesBothMatches) {
  PF f;
  f.t.CheckSwapMatches = true;
  f.t.CourtAvailability = 2;
  // Last1's first-round match is at 10:00 on day 2; the other first-round match of Last3 and
  // Last4 at 09:00 on day 1 can take that time.
  TMatch* match = f.At(3001);
  match->SetPlayTime(f.Slot(1, 2));
  TMatch* candidate = f.At(3002);
  candidate->SetPlayTime(f.Slot(0, 0));
  f.t.ClassifyAllMatches();
  auto form = f.Form(match);
  EXPECT_EQ(form->SwapRowOfCell(1, 1), 0) << "a double click on the candidate's cell";
  ASSERT_FALSE(form->SwapRows.empty());
  form->SelectedSwap = -1;
  EXPECT_FALSE(form->Swap());
  EXPECT_EQ(f.ui.Messages, QStringList{QStringLiteral("Error: Please select a match to swap with.")});
  form->SelectedSwap = form->SwapRowOfCell(1, 1);
  EXPECT_EQ(form->SwapRows[size_t(form->SelectedSwap)].Type, QStringLiteral("Swap"));
  form->ShowSwapMatch = [](TMatch* m, TSwapMatch* c) {
    TSwapMatchForm swap;
    swap.SetSwapMatches(m, c);
    swap.Apply();
    return true;
  };
  ASSERT_TRUE(form->Swap());
  form->Closed(true);
  EXPECT_EQ(match->PlayTime(), f.Slot(0, 0));
  EXPECT_EQ(candidate->PlayTime(), f.Slot(1, 2));
}
