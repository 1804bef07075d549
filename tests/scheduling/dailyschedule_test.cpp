#include "foundation/randomsource.h"
#include "model/kernel/alltournamentkinds.h"
#include "model/venue/tournamentschedule.h"
#include "scheduling/gui/dailyschedule.h"
#include "scheduling/gui/generatescheduleform.h"
#include "scheduling/orderofplaylayout.h"
#include "storage/settingnames.h"
#include "tests/model/venue/orderofplayfixture.h"
#include "tests/scheduling/planenginefixture.h"
#include "tests/scheduling/settingsfile.h"
#include "tests/support/scripteduserinterface.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The plan fixture with day rows made for it and a runner over the first day.
struct TDailyRun {
  TDailyRun() : runner(f.t, ui, random) { runner.Day = f.t.TournamentDays()[0]; }

  TTournamentSchedule* Row(TDraw* draw, int32_t planning, int32_t sortOrder, int32_t filter = 0,
                           TLocation* location = nullptr, int32_t day = 0) {
    draw->InitRoundNames();
    TTournamentSchedule* row = f.t.TournamentSchedules().Add();
    row->TournamentDay = f.t.TournamentDays()[day];
    row->SetMatch(draw->MatchByPlanning(planning));
    row->SortOrder = sortOrder;
    row->MatchFilter = filter;
    row->Location = location;
    return row;
  }

  // "<draw's event>:<planning>" of the sorted daily matches.
  std::string Order(int32_t matchOrder) {
    runner.Settings.MatchOrder = matchOrder;
    TDailyMatchList list;
    TMatchList matches;
    runner.BuildDailyMatchList(list, matches);
    std::string text;
    for (const auto& daily : list.Items) {
      if (!text.empty())
        text += ' ';
      text += daily->Match()->Draw()->Event()->Name.toStdString() + ':' + std::to_string(daily->Match()->Planning());
    }
    return text;
  }

  TPlanEngineFixture f;
  TScriptedUserInterface ui;
  TRandomSource random{7};
  TDailyScheduleRunner runner;
};

}  // namespace

TEST(DailySchedule, SortOrders) {
  // Row 1: another event's first round (players 9-16, one match each); rows 2 and 3: two
  // events sharing players 1-8, so those players have two matches of the day.
  TDailyRun s;
  TDraw* other = s.f.KnockOut(s.f.b.Event("BS"), 9);
  TDraw* shared = s.f.KnockOut(s.f.b.Event("MD"), 1);
  s.Row(other, 3001, 1);
  s.Row(s.f.draw, 3001, 2);
  s.Row(shared, 3001, 3);
  struct TCase {
    int32_t Order;
    const char* Expected;
  };
  const TCase cases[] = {
      {1, "BS:3001 BS:3002 BS:3003 BS:3004 MS:3001 MS:3002 MS:3003 MS:3004 MD:3001 MD:3002 MD:3003 MD:3004"},
      {2, "BS:3004 BS:3003 BS:3002 BS:3001 MS:3004 MS:3003 MS:3002 MS:3001 MD:3004 MD:3003 MD:3002 MD:3001"},
      {3, "MS:3001 MS:3002 MS:3003 MS:3004 MD:3001 MD:3002 MD:3003 MD:3004 BS:3001 BS:3002 BS:3003 BS:3004"},
      {-1, "BS:3001 BS:3002 BS:3003 BS:3004 MS:3001 MS:3002 MS:3003 MS:3004 MD:3001 MD:3002 MD:3003 MD:3004"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Order);
    EXPECT_EQ(s.Order(c.Order), c.Expected);
  }
}

TEST(DailySchedule, ShuffleKeepsEarlierRoundsFirstWithinEachDraw) {
  // The semi-finals' row comes first, yet in every seed each draw's first round leads.
  for (uint64_t seed : {1u, 2u, 3u, 4u, 5u, 99u}) {
    SCOPED_TRACE(seed);
    TDailyRun s;
    s.random = TRandomSource(seed);
    TDraw* other = s.f.KnockOut(s.f.b.Event("BS"), 9);
    s.Row(s.f.draw, 2001, 1);
    s.Row(other, 2001, 2);
    s.Row(s.f.draw, 3001, 3);
    s.Row(other, 3001, 4);
    s.runner.Settings.MatchOrder = 4;
    TDailyMatchList list;
    TMatchList matches;
    s.runner.BuildDailyMatchList(list, matches);
    ASSERT_EQ(list.Count(), 12);
    for (int32_t i = 0; i < list.Count(); ++i)
      for (int32_t j = i + 1; j < list.Count(); ++j)
        if (list[i]->Match()->Draw() == list[j]->Match()->Draw()) {
          EXPECT_LE(list[i]->Match()->RoundNr, list[j]->Match()->RoundNr) << i << " before " << j;
        }
    for (const auto& daily : list.Items)
      EXPECT_TRUE(daily->RandomValue >= 1 && daily->RandomValue <= 10000);
  }
}

TEST(DailySchedule, PrioritiesAndHalves) {
  // Top and bottom half of one round as two rows cover it, each with its own round order; a
  // player in a first-round match and the semi-final it feeds counts two matches.
  TDailyRun s;
  s.Row(s.f.draw, 3001, 1, /*top half*/ 3);
  s.Row(s.f.draw, 3001, 2, /*bottom half*/ 4);
  s.Row(s.f.draw, 2001, 3, /*top half*/ 3);
  TDailyMatchList list;
  TMatchList matches;
  s.runner.Settings.MatchOrder = 1;
  s.runner.BuildDailyMatchList(list, matches);
  std::string text;
  for (const auto& daily : list.Items)
    text += std::to_string(daily->Match()->Planning()) + '/' + std::to_string(daily->ScheduleRoundOrder()) + '/' +
            std::to_string(daily->HighestPriority) + '/' + std::to_string(daily->TotalPriority) + ' ';
  EXPECT_EQ(text, "3001/1/2/4 3002/1/2/4 3003/2/1/2 3004/2/1/2 2001/3/2/8 ");
}

TEST(DailySchedule, OnTimesPlacesAndTellsAfterwards) {
  struct TCase {
    const char* Name;
    bool AssignCourts, AssignLocation;
    int32_t RestTime;
  };
  const TCase cases[] = {{"courts and location", true, true, 60}, {"times only", false, false, 60}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TDailyRun s;
    TLocation* park = s.f.b.Location();
    TCourt* one = s.f.b.Court(park);
    TCourt* two = s.f.b.Court(park);
    s.f.b.AssignIDs();
    s.Row(s.f.draw, 3001, 1, 0, park);
    s.Row(s.f.draw, 2001, 2, 0, park);
    s.runner.Settings.AssignCourts = c.AssignCourts;
    s.runner.Settings.AssignLocation = c.AssignLocation;
    s.runner.Settings.RestTime = c.RestTime;
    EXPECT_EQ(s.runner.ScheduleOnTimes(), 6);
    EXPECT_EQ(s.ui.Messages, QStringList{QStringLiteral("Information: 6 of 6 matches scheduled.")});
    for (int32_t planning : {3001, 3002, 3003, 3004, 2001, 2002}) {
      const TMatch* match = s.f.At(planning);
      SCOPED_TRACE(planning);
      EXPECT_GE(match->PlayTime(), s.f.Slot(0, 0));
      EXPECT_LE(match->PlayTime(), s.f.Slot(0, 7));
      EXPECT_EQ(match->Location(), c.AssignLocation ? park : nullptr);
      if (!c.AssignCourts) {
        EXPECT_EQ(match->Court(), nullptr);
      }
    }
    // The semi-final waits for the rest time after both of its first-round matches.
    EXPECT_GE(s.f.At(2001)->PlayTime(), std::max(s.f.At(3001)->PlayTime(), s.f.At(3002)->PlayTime()) + Hm(1, 0));
    if (c.AssignCourts) {
      EXPECT_EQ(s.f.At(3001)->Court(), one);
      for (int32_t a : {3001, 3002, 3003, 3004})
        for (int32_t b : {3001, 3002, 3003, 3004})
          if (a < b && s.f.At(a)->PlayTime() == s.f.At(b)->PlayTime()) {
            EXPECT_NE(s.f.At(a)->Court(), s.f.At(b)->Court()) << a << " and " << b;
          }
    }
    (void)two;
  }
}

TEST(DailySchedule, ShortfallAndEmptyDay) {
  {
    TDailyRun s;
    EXPECT_EQ(s.runner.ScheduleOnTimes(), 0);
    EXPECT_EQ(s.ui.Messages, QStringList{QStringLiteral("Information: 0 of 0 matches scheduled.")});
  }
  {
    // Eight slots of rest time: the semi-finals find no time after the first round.
    TDailyRun s;
    s.Row(s.f.draw, 3001, 1);
    s.Row(s.f.draw, 2001, 2);
    s.runner.Settings.RestTime = 600;
    EXPECT_EQ(s.runner.ScheduleOnTimes(), 4);
    EXPECT_EQ(s.ui.Messages, QStringList{QStringLiteral("Error: 4 of 6 matches scheduled.\n\nPlease change your "
                                                        "settings and schedule again.")});
    EXPECT_EQ(s.f.At(2001)->PlayTime(), 0) << "left as it was";
  }
}

namespace {

struct TDailyOOP {
  explicit TDailyOOP(int32_t rounds) {
    f.oop->NumRounds = rounds;
    TOrderOfPlayLayout(*f.t, *f.oop, nullptr);
  }
  TTournamentSchedule* Row(int32_t planning, int32_t sortOrder) {
    f.draw->InitRoundNrs();
    f.draw->InitRoundNames();
    TTournamentSchedule* row = f.t->TournamentSchedules().Add();
    row->TournamentDay = f.day;
    row->SetMatch(f.At(planning));
    row->SortOrder = sortOrder;
    return row;
  }
  TOrderOfPlayFixture f;
  TScriptedUserInterface ui;
  TScriptedRandom random;
};

}  // namespace

TEST(DailySchedule, IntoTheOrderOfPlay) {
  struct TCase {
    const char* Name;
    int32_t Rounds;
    bool Rows;
    int32_t Placed;
    const char* Message;
  };
  const TCase cases[] = {
      {"all placed: nothing said", 6, true, 3, nullptr},
      {"no rows: nothing said", 6, false, 0, nullptr},
      {"too few rounds", 1, true, 2,
       "Error: 2 of 3 matches scheduled on the order of play.\n\nPlease add more rounds to your order of play and "
       "schedule again."},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TDailyOOP s(c.Rounds);
    if (c.Rows) {
      s.Row(2001, 1);
      s.Row(1001, 2);
    }
    TDailyScheduleRunner runner(*s.f.t, s.ui, s.random);
    runner.Day = s.f.day;
    EXPECT_EQ(runner.ScheduleInOrderOfPlay(), c.Placed);
    EXPECT_EQ(s.ui.Messages.join(QLatin1Char('\n')), c.Message ? QString::fromLatin1(c.Message) : QString());
    if (c.Placed < 3 && c.Rows) {
      EXPECT_TRUE(s.f.At(1001)->OrderOfPlayItems().IsEmpty()) << "the final keeps its state";
    }
  }
}

TEST(DailySchedule, NoOrderOfPlayForTheDay) {
  TDailyOOP s(6);
  TTournamentDay* other = s.f.t->TournamentDays().Add();
  other->Date = EncodeDate(2025, 6, 4);
  TDailyScheduleRunner runner(*s.f.t, s.ui, s.random);
  runner.Day = other;
  EXPECT_EQ(runner.ScheduleInOrderOfPlay(), 0);
  EXPECT_EQ(s.ui.Messages, QStringList{QStringLiteral("Information: No OOP found for %1.").arg(other->AsString())});
}

TEST(GenerateTournamentScheduleForm, SettingsAndLocks) {
  TDailyRun s;
  TSettingsFile file;
  TLocation* park = s.f.b.Location();
  TLocation* hall = s.f.b.Location();
  s.f.b.AssignIDs();
  TGenerateTournamentScheduleForm form(s.f.t, file.Settings(), s.ui, s.random);
  EXPECT_EQ(form.MatchOrder.SelectedCode(), 1);
  EXPECT_EQ(form.AssignCourts.SelectedCode(), 1) << "the stored default";
  EXPECT_EQ(form.RestTime.Value(), 150);

  form.AssignCourts.SelectCode(0);
  form.AssignLocation.SelectCode(0);
  form.SetTournamentDay(s.f.t.TournamentDays()[0]);
  form.CourtChanged();
  EXPECT_TRUE(form.AssignLocation.Enabled) << "one location, no courts";
  s.Row(s.f.draw, 3001, 1, 0, park);
  s.Row(s.f.draw, 2001, 2, 0, hall);
  s.Row(s.f.draw, 1001, 1, 0, park, /*day*/ 1);
  form.SetTournamentDay(s.f.t.TournamentDays()[0]);
  EXPECT_EQ(form.TournamentScheduleList.Count(), 2);
  EXPECT_EQ(form.NumLocations, 2);
  EXPECT_EQ(form.AssignLocation.SelectedCode(), 1);
  EXPECT_FALSE(form.AssignLocation.Enabled);

  form.SetScheduleType(1);
  EXPECT_FALSE(form.TimePanelVisible);
  EXPECT_TRUE(form.OOPPanelVisible);

  // An unselected list is stored as -1 and loads back unselected.
  form.MatchOrder.ItemIndex = -1;
  form.RestTime.SetValue(45);
  form.SaveSettings();
  EXPECT_EQ(file.Settings().GetSettingInteger(setting::MultiRoundMatchOrder.Text(), 1), -1);
  TGenerateTournamentScheduleForm again(s.f.t, file.Settings(), s.ui, s.random);
  EXPECT_FALSE(again.MatchOrder.HasSelection());
  EXPECT_EQ(again.RestTime.Value(), 45);
}

TEST(TournamentSchedulePropertiesForm, FilterOrderAndRefusal) {
  TDailyRun s;
  TTournamentSchedule* row = s.Row(s.f.draw, 2001, 1, 4);
  TTournamentSchedulePropertiesForm form;
  std::vector<int64_t> codes;
  for (const TChoiceItem& item : form.Filter.Items)
    codes.push_back(item.Code);
  EXPECT_EQ(codes, (std::vector<int64_t>{0, 3, 4, 1, 2, 5, 6}));
  form.SetTournamentSchedule(row);
  EXPECT_EQ(form.Filter.SelectedText(), QStringLiteral("Bottom half"));
  EXPECT_TRUE(form.Heading.endsWith(QStringLiteral(" - ") + s.f.At(2001)->RoundName));
  form.Filter.ItemIndex = -1;
  const TApplyResult refused = form.ApplyMatchFilter();
  EXPECT_FALSE(refused.Ok);
  EXPECT_EQ(refused.Message, QStringLiteral("Please select a match filter."));
  EXPECT_EQ(row->MatchFilter, 4);
  form.Filter.SelectCode(6);
  EXPECT_TRUE(form.ApplyMatchFilter().Ok);
  EXPECT_EQ(row->MatchFilter, 6);
}
