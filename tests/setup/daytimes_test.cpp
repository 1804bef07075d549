#include "foundation/displayformat.h"
#include "model/events/event.h"
#include "model/matches/match.h"
#include "model/venue/location.h"
#include "tests/setup/propertiesfixture.h"
#include "tests/support/tournamentbuilder.h"

namespace {

QStringList GridRow(const TDayTimesWorkingCopy& days, int32_t row) {
  QStringList cells{days.Rows()[size_t(row - 1)].Text};
  for (int32_t column = 1; column <= days.TimesPerDay(); ++column)
    cells << days.Cell(column, row);
  return cells;
}

QStringList SlotTimes(const TTournamentDay* day) {
  QStringList texts;
  for (const TTournamenttime* time : day->TournamentTimes())
    texts << TDayTimesWorkingCopy::TimeText(time->Time);
  return texts;
}

class DayTimesTest : public PropertiesTest {
 protected:
  void SetUp() override {
    PropertiesTest::SetUp();
    Tournament.TournamentDays().SetNrOfTimesPerDay(3);
    TLocation* location = Tournament.Locations().Add();
    location->Name = QStringLiteral("Main");
    location->Save();
  }
  std::unique_ptr<TTournamentPropertiesForm> Valid() {
    auto form = Open();
    form->TournamentName.Text = QStringLiteral("Days");
    return form;
  }
};

TEST_F(DayTimesTest, TheSameDateTwiceIsRefusedOnceAndTheCalendarMovesOn) {
  Day(2025, 5, 10);
  auto form = Open();
  TDayTimesWorkingCopy& days = form->DaysAndTimes();
  EXPECT_EQ(days.Calendar, EncodeDate(2025, 5, 11));  // the day after the last day
  days.Calendar = EncodeDate(2025, 5, 10);
  form->AddDayClicked();
  EXPECT_EQ(UI.Messages, QStringList{"Information: This day is already used in your tournament."});
  EXPECT_EQ(days.Days().size(), 1u);
  EXPECT_EQ(days.Calendar, EncodeDate(2025, 5, 11));
  form->AddDayClicked();
  EXPECT_EQ(days.Days().size(), 2u);
  EXPECT_EQ(UI.Messages.size(), 1);
}

TEST_F(DayTimesTest, AnEarlierDateTakesTheFirstRowAndMovesTheOthersDown) {
  Day(2025, 5, 10, {"09:00", "10:00"});
  Day(2025, 5, 11, {"11:00"});
  auto form = Open();
  TDayTimesWorkingCopy& days = form->DaysAndTimes();
  days.Calendar = EncodeDate(2025, 5, 9);
  form->AddDayClicked();
  ASSERT_EQ(days.Rows().size(), 3u);
  EXPECT_EQ(GridRow(days, 1), (QStringList{FormatDateDisplay(EncodeDate(2025, 5, 9)), "", "", ""}));
  EXPECT_EQ(GridRow(days, 2).mid(1), (QStringList{"09:00", "10:00", ""}));
  EXPECT_EQ(GridRow(days, 3).mid(1), (QStringList{"11:00", "", ""}));
  EXPECT_EQ(days.Days().front().Date, EncodeDate(2025, 5, 9));
  // The model has not changed: adding waits for OK.
  EXPECT_EQ(Tournament.TournamentDays().Count(), 2);
}

TEST_F(DayTimesTest, FewerTimesPerDayDropTheLastSlotsOnOK) {
  Tournament.TournamentDays().SetNrOfTimesPerDay(4);
  Day(2025, 5, 10, {"09:00", "10:00", "11:00", "12:00"});
  Day(2025, 5, 11, {"13:00", "14:00", "15:00", "16:00"});
  auto form = Valid();
  form->TimesPerDay.SetValue(2);
  form->TimesPerDayChanged();
  EXPECT_EQ(form->DaysAndTimes().Headers(), (QStringList{"#1", "#2"}));
  ASSERT_TRUE(form->SaveSettings());
  for (const TTournamentDay* day : Tournament.TournamentDays())
    EXPECT_EQ(day->TournamentTimes().Count(), 2);
  EXPECT_EQ(SlotTimes(Tournament.TournamentDays()[1]), (QStringList{"13:00", "14:00"}));
  EXPECT_EQ(Settings().GetSettingInteger(QStringLiteral("NrTimes"), 0), 2);
}

TEST_F(DayTimesTest, ADaysTimesAreSortedWithEmptySlotsLast) {
  Day(2025, 5, 10);
  auto form = Valid();
  TDayTimesWorkingCopy& days = form->DaysAndTimes();
  days.SetCell(1, 1, QStringLiteral("14:00"));
  days.SetCell(2, 1, TTimeField::EmptyText());
  days.SetCell(3, 1, QStringLiteral("9:30"));
  ASSERT_TRUE(form->SaveSettings());
  EXPECT_EQ(SlotTimes(Tournament.TournamentDays()[0]), (QStringList{"09:30", "14:00", ""}));
}

TEST_F(DayTimesTest, ACellThatIsNoTimeKeepsTheCellAndRefusesOK) {
  Day(2025, 5, 10, {"09:00"});
  auto form = Valid();
  TDayTimesWorkingCopy& days = form->DaysAndTimes();
  days.SetCell(2, 1, QStringLiteral("25:99"));
  EXPECT_FALSE(form->TimeCellLeft(2, 1));
  EXPECT_EQ(UI.Messages, QStringList{"Error: \"25:99\" is not a valid time."});
  EXPECT_TRUE(form->TimeCellLeft(1, 1));
  // OK finds it as well (the cell still being edited when OK is pressed) and writes nothing.
  const TApplyResult result = form->SaveSettings();
  EXPECT_FALSE(result.Ok);
  EXPECT_EQ(result.Message, QStringLiteral("\"25:99\" is not a valid time."));
  EXPECT_EQ(result.Page, ppTimes);
  ASSERT_TRUE(form->InvalidCell);
  EXPECT_EQ(*form->InvalidCell, std::make_pair(2, 1));
  EXPECT_EQ(Settings().GetSettingString(QStringLiteral("Tournament"), QStringLiteral("none")),
            QStringLiteral("none"));
}

TEST_F(DayTimesTest, DeletingADayWithAMatchIsRefused) {
  TTournamentDay* day = Day(2025, 5, 10);
  Day(2025, 5, 11);
  TTournamentBuilder builder(Tournament);
  TDraw* draw = builder.KnockOut(builder.Event("MS"), 2);
  TMatch* match = nullptr;
  for (TMatch* m : Tournament.Matches())
    if (m->Draw() == draw && !m->IsBye())
      match = m;
  ASSERT_NE(match, nullptr);
  match->SetPlayTime(day->Date + 0.5);
  auto form = Open();
  form->DaysAndTimes().SelectedDay = 0;
  EXPECT_FALSE(form->DaysAndTimes().DeleteDay());
  EXPECT_EQ(UI.Messages,
            QStringList{"Error: This day cannot be deleted. It is assigned to one or more matches"});
  EXPECT_EQ(Tournament.TournamentDays().Count(), 2);
  EXPECT_EQ(form->DaysAndTimes().Days().size(), 2u);
  // No: nothing changes either.
  form->DaysAndTimes().SelectedDay = 1;
  UI.ExpectYesNo(QStringLiteral("Are you sure you want to delete day"), false);
  EXPECT_FALSE(form->DaysAndTimes().DeleteDay());
  EXPECT_EQ(Tournament.TournamentDays().Count(), 2);
}

TEST_F(DayTimesTest, AnUnsavedDayGoesFromTheCopyOnly) {
  Day(2025, 5, 10, {"09:00"});
  auto form = Open();
  TDayTimesWorkingCopy& days = form->DaysAndTimes();
  days.Calendar = EncodeDate(2025, 5, 8);
  form->AddDayClicked();
  days.SetCell(1, 1, QStringLiteral("07:00"));
  days.SelectedDay = 0;
  UI.ExpectYesNo(QStringLiteral("delete day"), true);
  ASSERT_TRUE(days.DeleteDay());
  EXPECT_EQ(GridRow(days, 1).mid(1), (QStringList{"09:00", "", ""}));
  EXPECT_TRUE(days.Rows().back().Text.isEmpty());  // the grid keeps its rows, the last emptied
  EXPECT_EQ(Tournament.TournamentDays().Count(), 1);
}

TEST_F(DayTimesTest, PreviousWeekDateFollowsTheFirstDay) {
  for (int32_t organization : {1, 104, 5}) {
    SCOPED_TRACE(organization);
    Use(sportTennis, organization);
    Settings().DeleteSetting(QStringLiteral("PreviousWeekDate"));
    Settings().SetSettingFloat(QStringLiteral("PreviousWeekDate"), 0);
    if (Tournament.TournamentDays().IsEmpty())
      Day(2025, 5, 10);
    auto form = Valid();
    const bool shown = organization != 5;
    EXPECT_EQ(form->PreviousWeek.Visible, shown);
    EXPECT_EQ(form->PreviousWeekDate, shown ? EncodeDate(2025, 5, 9) : 0);
    ASSERT_TRUE(form->SaveSettings());
    EXPECT_EQ(Settings().GetSettingFloat(QStringLiteral("PreviousWeekDate"), -1),
              shown ? EncodeDate(2025, 5, 9) : 0);
  }
}

TEST_F(DayTimesTest, OneDayAndAllDaysWriteTheGeneratorsTimes) {
  Day(2025, 5, 10, {"08:30"});
  Day(2025, 5, 11);
  Dialogs.Present = {TSetupDialog::StartTimes};
  auto form = Open();
  TDayTimesWorkingCopy& days = form->DaysAndTimes();
  Dialogs.StartTimesAnswer = TStartTimesResult{{"09:00", "10:15"}};
  days.CurrentRow = 1;
  form->OneDayClicked();
  EXPECT_EQ(Dialogs.LastStartTimes.ExistingTimes, QStringList{"08:30"});
  EXPECT_EQ(Dialogs.LastStartTimes.Columns, 3);
  EXPECT_EQ(Dialogs.LastStartTimes.MaxTimes, 3);
  EXPECT_EQ(Dialogs.LastStartTimes.MaxTimesBound, 96);
  EXPECT_FALSE(Dialogs.LastStartTimes.AllDays);
  EXPECT_EQ(GridRow(days, 1).mid(1), (QStringList{"09:00", "10:15", ""}));
  EXPECT_EQ(GridRow(days, 2).mid(1), (QStringList{"", "", ""}));
  Dialogs.StartTimesAnswer = TStartTimesResult{{"12:00"}};
  form->AllDaysClicked();
  EXPECT_TRUE(Dialogs.LastStartTimes.AllDays);
  EXPECT_TRUE(Dialogs.LastStartTimes.ExistingTimes.isEmpty());
  EXPECT_EQ(GridRow(days, 1).mid(1), (QStringList{"12:00", "", ""}));
  EXPECT_EQ(GridRow(days, 2).mid(1), (QStringList{"12:00", "", ""}));
}

TEST_F(DayTimesTest, WithoutDaysTheTimesCommandsTellSo) {
  Dialogs.Present = {TSetupDialog::StartTimes, TSetupDialog::CopyDays};
  auto form = Open();
  ASSERT_EQ(form->DaysAndTimes().CurrentRow, 0);
  form->OneDayClicked();
  form->AllDaysClicked();
  form->ShowPage(ppTimes);
  form->CopyClicked();
  const QString message =
      QStringLiteral("Error: Please add some days to your tournament before defining playing times.");
  EXPECT_EQ(UI.Messages, (QStringList{message, message, message}));
  EXPECT_EQ(form->ActivePage, ppDays);
  EXPECT_TRUE(Dialogs.Opened.isEmpty());
}

TEST_F(DayTimesTest, CopyGivesEveryTickedDayTheSourcesTimes) {
  TTournamentDay* first = Day(2025, 5, 10, {"09:00", "10:00", "11:00"});
  TTournamentDay* second = Day(2025, 5, 11, {"13:00"});
  TTournamentDay* third = Day(2025, 5, 12);
  Dialogs.Present = {TSetupDialog::CopyDays};
  auto form = Valid();
  TDayTimesWorkingCopy& days = form->DaysAndTimes();
  days.CurrentRow = 1;
  Dialogs.CopyAnswer = TCopyDaysResult{first, {first, second, third}};
  form->CopyClicked();
  for (int32_t row = 1; row <= 3; ++row)
    EXPECT_EQ(GridRow(days, row).mid(1), (QStringList{"09:00", "10:00", "11:00"})) << row;
  ASSERT_TRUE(form->SaveSettings());
  EXPECT_EQ(SlotTimes(third), (QStringList{"09:00", "10:00", "11:00"}));
  // "None" and OK: no target, nothing copied.
  days.SetCell(1, 2, QStringLiteral("18:00"));
  Dialogs.CopyAnswer = TCopyDaysResult{first, {}};
  form->CopyClicked();
  EXPECT_EQ(days.Cell(1, 2), QStringLiteral("18:00"));
}

}  // namespace
