#include "foundation/randomsource.h"
#include "model/kernel/alltournamentkinds.h"
#include "model/venue/tournamentschedule.h"
#include "model/events/stage.h"
#include "scheduling/gui/frmautoplan.h"
#include "scheduling/gui/frmgenerateschedule.h"
#include "scheduling/gui/frmplanmultiround.h"
#include "storage/settingnames.h"
#include "tests/scheduling/planenginefixture.h"
#include "tests/scheduling/settingsfile.h"
#include "tests/support/scripteduserinterface.h"

#include <QComboBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

template <class T>
T* Child(QWidget& dialog, const char* name) {
  T* widget = dialog.findChild<T*>(QString::fromLatin1(name));
  EXPECT_NE(widget, nullptr) << name;
  return widget;
}

struct TDayDialogs {
  TDayDialogs() {
    park = f.b.Location();
    park->Name = QStringLiteral("Park");
    f.b.Court(park);
    f.b.AssignIDs();
    f.draw->InitRoundNames();
  }
  TTournamentSchedule* Row(int32_t planning) {
    TTournamentSchedule* row = f.t.TournamentSchedules().Add();
    row->TournamentDay = f.t.TournamentDays()[0];
    row->SetMatch(f.At(planning));
    row->Location = park;
    return row;
  }
  TPlanEngineFixture f;
  TSettingsFile file;
  TScriptedUserInterface ui;
  TRandomSource random{11};
  TLocation* park = nullptr;
};

}  // namespace

TEST(DayScheduleDialogs, GenerateRunsOnOKAndStoresTheSettings) {
  TDayDialogs s;
  s.Row(3001);
  TfrmGenerateTournamentSchedule dialog(s.f.t, s.file.Settings(), s.ui, s.random);
  dialog.Form().SetTournamentDay(s.f.t.TournamentDays()[0]);
  dialog.Form().SetScheduleType(0);
  dialog.show();
  EXPECT_FALSE(Child<QSpinBox>(dialog, "seRoundsBetweenMatches")->isVisible()) << "time mode";
  Child<QComboBox>(dialog, "cbMatchOrder")->setCurrentIndex(1);
  Child<QSpinBox>(dialog, "seRestTime")->setValue(30);
  Child<QPushButton>(dialog, "btnOK")->click();
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_EQ(s.ui.Messages, QStringList{QStringLiteral("Information: 4 of 4 matches scheduled.")});
  EXPECT_EQ(s.file.Settings().GetSettingInteger(setting::MultiRoundMatchOrder.Text(), 1), 2);
  EXPECT_EQ(s.file.Settings().GetSettingInteger(setting::RoundPlanningRestTime.Text(), 150), 30);
  EXPECT_NE(s.f.At(3004)->PlayTime(), 0);
}

TEST(DayScheduleDialogs, PropertiesStoreTheFilterOnOK) {
  TDayDialogs s;
  TTournamentSchedule* row = s.Row(3001);
  TfrmTournamentScheduleProperties dialog(s.ui);
  dialog.SetTournamentSchedule(row);
  dialog.show();
  Child<QComboBox>(dialog, "cbMatchFilter")->setCurrentIndex(2);  // "Bottom half"
  Child<QPushButton>(dialog, "btnOK")->click();
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_EQ(row->MatchFilter, 4);
}

TEST(DayScheduleDialogs, PerDayShowsRowsPerLocationAndClosesWithTheDayStored) {
  TDayDialogs s;
  s.Row(3001);
  TfrmPlanMultiRound dialog(s.f.t, s.file.Settings(), s.ui, s.random, false);
  dialog.show();
  QTreeWidget* rows = dialog.ScheduleList();
  ASSERT_EQ(rows->topLevelItemCount(), 1);
  EXPECT_EQ(rows->topLevelItem(0)->text(0), QStringLiteral("Park (4/0)"));
  EXPECT_EQ(rows->topLevelItem(0)->childCount(), 1);
  EXPECT_EQ(dialog.RoundList()->topLevelItemCount(), 1) << "one draw";
  Child<QComboBox>(dialog, "cbDay")->setCurrentIndex(1);
  EXPECT_EQ(rows->topLevelItem(0)->child(0)->text(0), QStringLiteral("NO SCHEDULE (drag here to add)"));
  Child<QPushButton>(dialog, "btnClose")->click();
  EXPECT_EQ(s.file.Settings().GetSettingInteger(setting::checkresttimeday.Text(), -1),
            s.f.t.TournamentDays()[1]->ID());
}

TEST(DayScheduleDialogs, AutoPlanWizardPlansTheCheckedDrawOnFinish) {
  TDayDialogs s;
  TStage* stage = s.f.b.Stage(s.f.event);
  s.f.draw->SetStage(stage);
  TfrmAutoPlan dialog(s.f.t, s.file.Settings(), s.ui);
  dialog.show();
  QTreeWidget* draws = Child<QTreeWidget>(dialog, "lvDraw");
  ASSERT_EQ(draws->topLevelItemCount(), 1);
  draws->topLevelItem(0)->setCheckState(0, Qt::Checked);
  Child<QPushButton>(dialog, "btnNext")->click();
  EXPECT_EQ(dialog.Page(), 1);
  EXPECT_EQ(Child<QPushButton>(dialog, "btnNext")->text(), QStringLiteral("Finish"));
  Child<QSpinBox>(dialog, "udRestTime")->setValue(60);
  s.ui.ExpectYesNo(QStringLiteral("You are about to schedule matches."), true);
  Child<QPushButton>(dialog, "btnNext")->click();
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_NE(s.f.At(3001)->PlayTime(), 0);
  EXPECT_EQ(s.f.At(2001)->PlayTime(), 0) << "only first matches by default";
}

TEST(DayScheduleDialogs, PerDayRoundsAndRowsShowTheirStateIcons) {
  TDayDialogs s;
  s.Row(3001);
  TfrmPlanMultiRound dialog(s.f.t, s.file.Settings(), s.ui, s.random, false);
  dialog.show();
  QTreeWidget* rows = dialog.ScheduleList();
  ASSERT_EQ(rows->topLevelItemCount(), 1);
  ASSERT_EQ(rows->topLevelItem(0)->childCount(), 1);
  EXPECT_FALSE(rows->topLevelItem(0)->child(0)->icon(0).isNull()) << "a row shows its state";
  QTreeWidget* rounds = dialog.RoundList();
  ASSERT_GT(rounds->topLevelItemCount(), 0);
  ASSERT_GT(rounds->topLevelItem(0)->childCount(), 1);
  for (int i = 0; i < rounds->topLevelItem(0)->childCount(); ++i)
    EXPECT_FALSE(rounds->topLevelItem(0)->child(i)->icon(0).isNull()) << "round " << i;
  Child<QComboBox>(dialog, "cbDay")->setCurrentIndex(1);
  EXPECT_TRUE(rows->topLevelItem(0)->child(0)->icon(0).isNull()) << "the placeholder has none";
}
