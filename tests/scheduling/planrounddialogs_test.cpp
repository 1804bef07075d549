#include "model/kernel/alltournamentkinds.h"
#include "scheduling/gui/frmplanround.h"
#include "scheduling/gui/frmselectroundmatches.h"
#include "storage/settingnames.h"
#include "tests/scheduling/planenginefixture.h"
#include "tests/scheduling/settingsfile.h"
#include "tests/support/scripteduserinterface.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

template <class T>
T* RoundChild(QWidget& dialog, const char* name) {
  T* widget = dialog.findChild<T*>(QString::fromLatin1(name));
  EXPECT_NE(widget, nullptr) << name;
  return widget;
}

struct TRoundDialogs {
  TRoundDialogs() {
    park = f.b.Location();
    park->Name = QStringLiteral("Park");
    for (int32_t i = 1; i <= 3; ++i)
      f.b.Court(park)->Name = QStringLiteral("C%1").arg(i);
    f.b.AssignIDs();
    f.draw->InitRoundNames();
    for (int32_t planning = 3001; planning <= 3004; ++planning)
      round.Add(f.At(planning));
  }
  TPlanEngineFixture f;
  TSettingsFile file;
  TScriptedUserInterface ui;
  TLocation* park = nullptr;
  TMatchList round;
};

}  // namespace

TEST(PlanRoundDialogs, PlanningShowsThePreviewAndSavesOnOK) {
  TRoundDialogs s;
  TfrmPlanRound dialog(s.f.t, s.file.Settings(), s.ui);
  dialog.Prepare(s.f.At(3001), s.round, 0);
  dialog.show();
  QTreeWidget* matches = RoundChild<QTreeWidget>(dialog, "lvMatch");
  ASSERT_EQ(matches->topLevelItemCount(), 4);
  EXPECT_EQ(RoundChild<QLabel>(dialog, "lblMatches")->text(), QStringLiteral("Scheduled: 4 matches."));
  EXPECT_TRUE(dialog.windowTitle().startsWith(QStringLiteral("Planning "))) << dialog.windowTitle().toStdString();
  RoundChild<QSpinBox>(dialog, "udMaxMatchesPerTimeSlot")->setValue(1);
  EXPECT_EQ(s.f.At(3004)->PlayTime(), s.f.Slot(0, 3)) << "a number edit recomputes once shown";
  RoundChild<QCheckBox>(dialog, "chkAssignCourts")->click();
  ASSERT_NE(s.f.At(3001)->Court(), nullptr);
  EXPECT_EQ(matches->topLevelItem(0)->text(4), s.f.At(3001)->Court()->FullName());
  const QImage shot = dialog.grab().toImage();
  shot.save(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("planround.png")));
  RoundChild<QPushButton>(dialog, "btnOK")->click();
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_EQ(s.file.Settings().GetSettingInteger(setting::MaxMatchesPerTimeSlot.Text(), -1), 1);
  EXPECT_TRUE(s.file.Settings().GetSettingBool(setting::RoundPlanningAssignCourts.Text(), false));
  EXPECT_NE(s.f.At(3001)->PlayTime(), 0);
}

TEST(PlanRoundDialogs, CancelClearsAndTheSubDialogsFeedTheForm) {
  TRoundDialogs s;
  TfrmPlanRound dialog(s.f.t, s.file.Settings(), s.ui);
  int32_t runs = 0;
  dialog.RunDialog = [&runs](QDialog& sub) {
    ++runs;
    sub.show();
    if (auto* matches = sub.findChild<QTreeWidget*>(QStringLiteral("lvMatch"))) {
      sub.findChild<QPushButton*>(QStringLiteral("btnTopHalf"))->click();
      EXPECT_EQ(matches->topLevelItem(0)->checkState(0), Qt::Checked);
      EXPECT_EQ(sub.windowTitle(), QStringLiteral("Select Matches (2 of 4)"));
    } else {
      QTreeWidget* courts = sub.findChild<QTreeWidget*>(QStringLiteral("lvCourts"));
      EXPECT_EQ(sub.windowTitle(), QStringLiteral("Select Courts"));
      courts->topLevelItem(2)->setCheckState(0, Qt::Checked);
    }
    sub.findChild<QPushButton*>(QStringLiteral("btnOK"))->click();
    return sub.result();
  };
  dialog.Prepare(s.f.At(3001), s.round, 0);
  dialog.show();
  RoundChild<QPushButton>(dialog, "btnMatchFilter")->click();
  EXPECT_EQ(RoundChild<QPushButton>(dialog, "btnMatchFilter")->text(), QStringLiteral("Filter 2/4"));
  EXPECT_EQ(dialog.Form().ScheduledMatches.Count(), 2);
  RoundChild<QPushButton>(dialog, "BtnSelectCourts")->click();
  EXPECT_EQ(RoundChild<QPushButton>(dialog, "BtnSelectCourts")->text(), QStringLiteral("C3"));
  EXPECT_FALSE(RoundChild<QCheckBox>(dialog, "chkAssignCourts")->isEnabled());
  EXPECT_EQ(runs, 2);
  ASSERT_NE(s.f.At(3001)->PlayTime(), 0);
  RoundChild<QPushButton>(dialog, "btnCancel")->click();
  EXPECT_EQ(dialog.result(), QDialog::Rejected);
  EXPECT_EQ(s.f.At(3001)->PlayTime(), 0);
  EXPECT_EQ(s.f.At(3001)->Court(), nullptr);
  EXPECT_EQ(s.file.Settings().GetSettingInteger(setting::RoundPlanningRestTime.Text(), -1), -1);
}
