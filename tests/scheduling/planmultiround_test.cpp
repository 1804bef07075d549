#include "foundation/randomsource.h"
#include "model/kernel/alltournamentkinds.h"
#include "model/venue/tournamentschedule.h"
#include "model/venue/tournamenttime.h"
#include "scheduling/gui/generatescheduleform.h"
#include "scheduling/gui/planmultiroundform.h"
#include "storage/settingnames.h"
#include "tests/scheduling/planenginefixture.h"
#include "tests/scheduling/settingsfile.h"
#include "tests/support/scripteduserinterface.h"

#include <gtest/gtest.h>

namespace {

// Two locations of one court each, the knock-out of eight and a second one ("BS").
struct TPerDay {
  TPerDay() {
    park = f.b.Location();
    park->Name = QStringLiteral("Park");
    hall = f.b.Location();
    hall->Name = QStringLiteral("Hall");
    f.b.Court(park);
    f.b.Court(hall);
    for (TTournamentDay* day : f.t.TournamentDays())
      for (TTournamenttime* slot : day->TournamentTimes()) {
        slot->SetLocationCapacity(park, 1);
        slot->SetLocationCapacity(hall, 1);
      }
    other = f.KnockOut(f.b.Event("BS"), 9);
    f.b.AssignIDs();
    for (TDraw* draw : {f.draw, other})
      draw->InitRoundNames();
    form = std::make_unique<TPlanMultiRoundForm>(f.t, file.Settings(), ui, random, false);
  }
  // The round item of the draw's match.
  int32_t RoundOf(TDraw* draw, int32_t planning) const {
    const TMatch* match = draw->MatchByPlanning(planning);
    for (size_t i = 0; i < form->RoundItems.size(); ++i)
      if (form->RoundItems[i].Match->Draw() == draw && form->RoundItems[i].Match->RoundName == match->RoundName)
        return int32_t(i);
    return -1;
  }
  // "<round> <filter> <location>" of the day's rows in display order.
  QString Rows() const {
    QStringList rows;
    for (TTournamentSchedule* row : form->TournamentScheduleList)
      rows << QStringLiteral("%1 %2 %3 #%4")
                  .arg(row->Match()->RoundName)
                  .arg(row->MatchFilter)
                  .arg(row->Location ? row->Location->Name : QStringLiteral("-"))
                  .arg(row->SortOrder);
    return rows.join(QLatin1String(", "));
  }
  int32_t ItemOfRow(int32_t position) const {
    for (size_t i = 0; i < form->ScheduleItems.size(); ++i)
      if (form->ScheduleItems[i].Row == form->TournamentScheduleList[position])
        return int32_t(i);
    return -1;
  }
  int32_t PlaceholderOf(const TLocation* location) const {
    for (size_t i = 0; i < form->ScheduleItems.size(); ++i)
      if (!form->ScheduleItems[i].Row && form->ScheduleItems[i].Group == location)
        return int32_t(i);
    return -1;
  }

  TPlanEngineFixture f;
  TSettingsFile file;
  TScriptedUserInterface ui;
  TRandomSource random{3};
  TLocation* park = nullptr;
  TLocation* hall = nullptr;
  TDraw* other = nullptr;
  std::unique_ptr<TPlanMultiRoundForm> form;
};

using TSource = TPlanMultiRoundForm::TDropSource;

}  // namespace

TEST(PlanMultiRoundForm, ListsRoundsAndPlaceholders) {
  TPerDay s;
  EXPECT_EQ(s.form->RoundNames.front().Text, QStringLiteral("(Select all)"));
  EXPECT_EQ(s.form->RoundItems.size(), 6u) << "three rounds in each of two draws";
  EXPECT_EQ(s.form->ScheduleType.Count(), 1) << "no orders of play in use";
  ASSERT_EQ(s.form->ScheduleItems.size(), 2u);
  EXPECT_EQ(s.form->ScheduleItems[0].Draw, QStringLiteral("NO SCHEDULE (drag here to add)"));
  EXPECT_EQ(s.form->RoundItems[size_t(s.RoundOf(s.f.draw, 3001))].Icon, iconRoundNoRow);

  // Unchecking a name hides that round in every draw; "(Select all)" brings all back.
  s.form->SetRoundNameChecked(1, false);
  EXPECT_EQ(s.form->RoundItems.size(), 4u);
  s.form->SetRoundNameChecked(0, false);
  EXPECT_TRUE(s.form->RoundItems.empty());
  s.form->SetRoundNameChecked(0, true);
  EXPECT_EQ(s.form->RoundItems.size(), 6u);
}

TEST(PlanMultiRoundForm, DropRules) {
  TPerDay s;
  const int32_t first = s.RoundOf(s.f.draw, 3001);
  // The empty area means the last location.
  s.form->DropOnSchedule(TSource::Rounds, {first}, -1);
  const QString round1 = s.f.At(3001)->RoundName;
  EXPECT_EQ(s.Rows(), round1 + QStringLiteral(" 0 Hall #0"));
  EXPECT_EQ(s.form->RoundItems[size_t(first)].Icon, iconRoundCovered);
  EXPECT_EQ(s.form->Groups[1].Header, QStringLiteral("Hall (4/8)")) << "one court, eight slots";

  // Twice on the same day: refused, nothing changes.
  s.form->DropOnSchedule(TSource::Rounds, {first}, s.PlaceholderOf(s.park));
  EXPECT_EQ(s.ui.Messages, QStringList{QStringLiteral("Information: You have already schedule this round on this day.")});
  EXPECT_EQ(s.form->TournamentScheduleList.Count(), 1);

  // Top half, then the complement, then refused.
  s.form->TournamentScheduleList[0]->MatchFilter = 3;
  s.ui.Messages.clear();
  s.form->DropOnSchedule(TSource::Rounds, {first}, s.PlaceholderOf(s.park));
  EXPECT_EQ(s.Rows(), round1 + QStringLiteral(" 3 Hall #0, ") + round1 + QStringLiteral(" 4 Park #1"));
  s.form->DropOnSchedule(TSource::Rounds, {first}, -1);
  EXPECT_EQ(s.ui.Messages, QStringList{QStringLiteral(
                               "Information: This round is already on schedule more than once. Please delete one first.")});
  EXPECT_EQ(s.form->TournamentScheduleList.Count(), 2);
}

TEST(PlanMultiRoundForm, MoveToAnotherDayMoveWithinAndDeleteByDroppingBack) {
  TPerDay s;
  const int32_t first = s.RoundOf(s.f.draw, 3001), semis = s.RoundOf(s.f.draw, 2001),
                otherFirst = s.RoundOf(s.other, 3001);
  s.form->DropOnSchedule(TSource::Rounds, {first, semis, otherFirst}, s.PlaceholderOf(s.park));
  EXPECT_EQ(s.form->TournamentScheduleList.Count(), 3);
  // Moving the last row onto the first puts it first and renumbers.
  s.form->DropOnSchedule(TSource::Schedule, {s.ItemOfRow(2)}, s.ItemOfRow(0));
  EXPECT_EQ(s.form->TournamentScheduleList[0]->Match()->Draw(), s.other);
  for (int32_t i = 0; i < 3; ++i)
    EXPECT_EQ(s.form->TournamentScheduleList[i]->SortOrder, i);

  // The same round on the second day: asked, and on Yes the row moves there.
  s.form->Day.ItemIndex = 1;
  s.form->DayChanged();
  s.ui.ExpectYesNo(QStringLiteral("Do you want to schedule to"), true);
  s.form->DropOnSchedule(TSource::Rounds, {first}, s.PlaceholderOf(s.hall));
  EXPECT_EQ(s.form->TournamentScheduleList.Count(), 1);
  EXPECT_EQ(s.form->TournamentScheduleList[0]->Location, s.hall);

  // Dropped back on the rounds: deleted.
  s.form->DropOnRounds({s.ItemOfRow(0)});
  EXPECT_EQ(s.form->TournamentScheduleList.Count(), 0);
  EXPECT_EQ(s.form->RoundItems[size_t(first)].Icon, iconRoundNoRow);
}

TEST(PlanMultiRoundForm, ScheduleWarnsOfOverbookedLocations) {
  for (bool yes : {false, true}) {
    SCOPED_TRACE(yes);
    TPerDay s;
    s.form->DropOnSchedule(TSource::Rounds, {s.RoundOf(s.f.draw, 3001), s.RoundOf(s.f.draw, 2001),
                                             s.RoundOf(s.f.draw, 1001), s.RoundOf(s.other, 3001)},
                           s.PlaceholderOf(s.park));
    EXPECT_EQ(s.form->Groups[0].Header, QStringLiteral("Park (11/8)"));
    s.ui.ExpectYesNo(QStringLiteral("Location Park has more matches(11) than capacity(8). Not all matches will be "
                                    "scheduled.\n\nAre you sure you want to continue?"),
                     yes);
    int32_t shown = 0;
    s.form->ShowGenerate = [&shown](TGenerateTournamentScheduleForm& generate) {
      ++shown;
      generate.Ok();
    };
    EXPECT_EQ(s.form->Schedule(), yes);
    EXPECT_EQ(shown, yes ? 1 : 0);
    EXPECT_EQ(s.f.At(3001)->PlayTime() != 0, yes);
  }
}

TEST(PlanMultiRoundForm, ClearAsksAlsoWithNothingAndClearsReverseAndCells) {
  TPerDay s;
  s.ui.ExpectYesNo(QStringLiteral("Are you sure you want to clear 0 matches on"), true);
  EXPECT_EQ(s.form->Clear(), 0);

  s.f.At(3001)->SetPlayTime(s.f.Slot(0, 1));
  s.f.At(3001)->SetLocation(s.park);
  s.f.t.ClassifyAllMatches();
  s.ui.ExpectYesNo(QStringLiteral("Are you sure you want to clear 1 matches on"), false);
  EXPECT_EQ(s.form->Clear(), -1);
  EXPECT_NE(s.f.At(3001)->PlayTime(), 0);
  s.ui.ExpectYesNo(QStringLiteral("Are you sure you want to clear 1 matches on"), true);
  EXPECT_EQ(s.form->Clear(), 1);
  EXPECT_EQ(s.f.At(3001)->PlayTime(), 0);
  EXPECT_EQ(s.f.At(3001)->Location(), nullptr);
}

TEST(PlanMultiRoundForm, SettingsRoundTrip) {
  TPerDay s;
  s.form->Day.ItemIndex = 2;
  s.form->SaveSettings();
  TPlanMultiRoundForm again(s.f.t, s.file.Settings(), s.ui, s.random, true);
  EXPECT_EQ(again.SelectedDay(), s.f.t.TournamentDays()[2]);
  EXPECT_EQ(again.ScheduleType.Count(), 2);
  EXPECT_EQ(again.ScheduleType.SelectedText(), QStringLiteral("Schedule on times"));
}
