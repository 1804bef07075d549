#include "setup/maaktijden.h"
#include "setup/frmmaaktijden.h"
#include "tests/support/scripteduserinterface.h"

#include <gtest/gtest.h>
#include <QComboBox>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>

namespace {

constexpr int32_t H = 60;

struct TTimesCase {
  const char* Name;
  TTimesPattern Pattern;
  QStringList Existing;
  bool Replace;
  int32_t Max, Columns;
  QStringList Expected;
};

class MaakTijdenCase : public testing::TestWithParam<TTimesCase> {};

TEST_P(MaakTijdenCase, WritesTheRow) {
  const TTimesCase& c = GetParam();
  EXPECT_EQ(MaakTijden(c.Pattern, c.Existing, c.Replace, c.Max, c.Columns), c.Expected);
}

INSTANTIATE_TEST_SUITE_P(
    Patterns, MaakTijdenCase,
    testing::Values(
        TTimesCase{"EveryHourAndAQuarter",
                   {9 * H, 23 * H + 55, 75, 1, 5},
                   {},
                   true,
                   8,
                   10,
                   {"09:00", "10:15", "11:30", "12:45", "14:00", "15:15", "16:30", "17:45"}},
        TTimesCase{"ThreeStaggers",
                   {9 * H, 23 * H + 55, 60, 3, 10},
                   {},
                   true,
                   7,
                   10,
                   {"09:00", "09:10", "09:20", "10:00", "10:10", "10:20", "11:00"}},
        TTimesCase{"StopIsInclusive", {9 * H, 10 * H, 60, 1, 5}, {}, true, 10, 10, {"09:00", "10:00"}},
        TTimesCase{
            "StaggerPastTheStop", {9 * H, 10 * H, 60, 2, 5}, {}, true, 10, 10, {"09:00", "09:05", "10:00"}},
        TTimesCase{"MaximumZero", {9 * H, 23 * H + 55, 75, 1, 5}, {"08:00"}, true, 0, 10, {}},
        TTimesCase{"AddKeepsAndCountsThePresentTimes",
                   {8 * H + 30, 23 * H + 55, 60, 1, 5},
                   {"12:00", "08:30"},
                   false,
                   4,
                   10,
                   {"08:30", "09:30", "10:30", "12:00"}},
        TTimesCase{"ReplaceDropsThem",
                   {8 * H + 30, 23 * H + 55, 60, 1, 5},
                   {"12:00"},
                   true,
                   2,
                   10,
                   {"08:30", "09:30"}},
        TTimesCase{"MoreThanTheGridDropsTheRest",
                   {9 * H, 23 * H + 55, 30, 1, 5},
                   {},
                   true,
                   6,
                   4,
                   {"09:00", "09:30", "10:00", "10:30"}},
        // Without staggers or interval a pattern would never end: one step is all it makes.
        TTimesCase{"NoInterval", {9 * H, 23 * H + 55, 0, 2, 5}, {}, true, 8, 10, {"09:00", "09:05"}},
        TTimesCase{"NoStaggers", {9 * H, 10 * H, 60, 0, 5}, {}, true, 8, 10, {"09:00", "10:00"}}),
    [](const testing::TestParamInfo<TTimesCase>& info) { return std::string(info.param.Name); });

TEST(MaakTijdenForm, ListsAndDefaultsFollowTheSport) {
  TMaakTijdenForm tennis(0), badminton(2);
  EXPECT_EQ(tennis.Start.Count(), 216);
  EXPECT_EQ(tennis.Start.SelectedText(), QStringLiteral("09:00"));
  EXPECT_EQ(tennis.Stop.SelectedText(), QStringLiteral("23:55"));
  EXPECT_EQ(tennis.Interval.Count(), 35);
  EXPECT_EQ(tennis.Interval.SelectedText(), QStringLiteral("75 minutes"));
  EXPECT_EQ(badminton.Interval.SelectedCode(), 40);
  EXPECT_EQ(tennis.Staggers.Count(), 10);
  EXPECT_EQ(tennis.StaggerInterval.Count(), 6);
  EXPECT_TRUE(tennis.Replace.Checked);
}

TEST(MaakTijdenForm, OkNeedsAStartAndAnInterval) {
  TMaakTijdenForm form(0);
  EXPECT_TRUE(form.Ok());
  form.Interval.ItemIndex = -1;
  EXPECT_EQ(form.Ok().Message, QStringLiteral("Select an interval"));
  EXPECT_EQ(form.Ok().Field, &form.Interval);
  form.Start.ItemIndex = -1;
  EXPECT_EQ(form.Ok().Message, QStringLiteral("Select a start time"));
}

TEST(MaakTijdenDialog, PreviewFollowsTheListsButNotTheReplaceChoice) {
  TScriptedUserInterface ui;
  TfrmMaakTijden dialog(0, ui);
  dialog.Form().ExistingTimes = {QStringLiteral("07:00")};
  dialog.Form().MaxTimes.SetRange(0, 3);
  dialog.Form().MaxTimes.SetValue(3);
  dialog.SetColumns(3);
  dialog.show();
  QTableWidget* preview = dialog.Preview();
  ASSERT_EQ(preview->columnCount(), 3);
  EXPECT_EQ(preview->item(0, 2)->text(), QStringLiteral("#3"));
  EXPECT_EQ(preview->item(1, 1)->text(), QStringLiteral("10:15"));
  auto* interval = dialog.findChild<QComboBox*>(QStringLiteral("Interval"));
  interval->setCurrentIndex(interval->findText(QStringLiteral("60 minutes")));
  EXPECT_EQ(preview->item(1, 1)->text(), QStringLiteral("10:00"));
  // Add alone does not refresh; the next change of a list does.
  dialog.Form().Replace.Checked = false;
  EXPECT_EQ(preview->item(1, 0)->text(), QStringLiteral("09:00"));
  interval->setCurrentIndex(interval->findText(QStringLiteral("30 minutes")));
  EXPECT_EQ(preview->item(1, 0)->text(), QStringLiteral("07:00"));
}

}  // namespace
