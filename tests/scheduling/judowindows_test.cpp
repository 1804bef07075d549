#include "controls/korveleventschedule.h"
#include "foundation/programcontext.h"
#include "scheduling/gui/frmjudoplanning.h"
#include "scheduling/gui/frmweighin.h"
#include "scheduling/gui/judodialogs.h"
#include "scheduling/gui/judoprintdialogs.h"
#include "tests/scheduling/judofixture.h"
#include "tests/support/localepin.h"
#include "tests/support/pdfreportrunner.h"
#include "tests/support/scripteduserinterface.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTreeWidget>

namespace {

// A judo day with two classes, two mats and weighed players, shown offscreen.
class JudoWindows : public ::testing::Test {
 protected:
  JudoWindows() {
    Juniors = F.League("Juniors");
    Middle = F.WeightClass(Juniors, 60, 66);
    Heavy = F.WeightClass(Juniors, 66, 73);
    F.Mat("1");
    F.Mat("2");
    North = F.Club("North Dojo");
    Adams = F.Player("Adams", Middle, 0, North);
    F.Player("Baker", Heavy, 70, North);
  }

  // With JX_REVIEW_DIR set the window's picture is kept there for a look.
  static void Keep(QWidget& window, const char* name) {
    const QPixmap picture = window.grab();
    EXPECT_FALSE(picture.isNull());
    if (const QString review = qEnvironmentVariable("JX_REVIEW_DIR"); !review.isEmpty())
      picture.save(review + u'/' + QLatin1String(name) + QStringLiteral(".png"));
  }
  static void Check(QTreeWidget* list, int row) { list->topLevelItem(row)->setCheckState(0, Qt::Checked); }

  TScopedProgramContext Context;
  TScopedLocale Locale{EnglishUS()};
  TTournament T;
  TJudoFixture F{T};
  TScriptedUserInterface UI;
  QTemporaryDir Dir;
  TLeague* Juniors = nullptr;
  TEvent *Middle = nullptr, *Heavy = nullptr;
  TClub* North = nullptr;
  TPlayer* Adams = nullptr;
};

TEST_F(JudoWindows, MatPlanningPageTakesEventsDroppedOnABlock) {
  TFrame_JudoPlanning frame(T, UI, {});
  frame.Init();
  ASSERT_EQ(frame.Pages()->count(), 2);  // settings and the one day
  EXPECT_FALSE(frame.IsDayPage());
  ASSERT_EQ(frame.BlockList()->topLevelItemCount(), 1);
  ASSERT_EQ(frame.EventList()->topLevelItemCount(), 2);
  frame.EventList()->topLevelItem(1)->setSelected(true);
  frame.DropEventsOnBlock(0);
  EXPECT_EQ(Heavy->Block(), F.Block);
  EXPECT_EQ(Middle->Block(), nullptr);
  EXPECT_FALSE(frame.EventList()->topLevelItem(1)->text(1).isEmpty());
  frame.Pages()->setCurrentIndex(1);
  EXPECT_TRUE(frame.IsDayPage());
  ASSERT_NE(frame.ActiveScheduleView(), nullptr);
  EXPECT_EQ(frame.ActiveSchedule(), F.Schedule);
  frame.resize(900, 600);
  Keep(frame, "judo-matschedule-day");
  // Rebuilding keeps the day's view, which lives with its schedule.
  TKorvelEventSchedule* view = frame.ActiveScheduleView();
  frame.Init();
  frame.Pages()->setCurrentIndex(1);
  EXPECT_EQ(frame.ActiveScheduleView(), view);
  // Commands that need an event say so on the settings page.
  frame.Pages()->setCurrentIndex(0);
  frame.EventList()->clearSelection();
  frame.PrintEvent(true);
  frame.ShowEvent();
  EXPECT_EQ(UI.Messages, QStringList{"Information: Please select an event"});
}

TEST_F(JudoWindows, WeighInPageTakesATypedWeight) {
  TFrame_WeighIn frame(T, UI);
  frame.InitFrame();
  TWeighInModel* model = frame.PlayerModel();
  ASSERT_EQ(model->rowCount(), 2);
  const QModelIndex weight = model->index(0, TWeighInForm::colWeight1);
  ASSERT_TRUE(model->flags(weight) & Qt::ItemIsEditable);
  EXPECT_TRUE(model->setData(weight, QStringLiteral("65"), Qt::EditRole));
  EXPECT_EQ(Adams->Weight, 65.0);
  EXPECT_TRUE(Adams->WeightChecked);
  EXPECT_EQ(model->data(model->index(0, 0), Qt::CheckStateRole).toInt(), int(Qt::Checked));
  EXPECT_FALSE(model->setData(weight, QStringLiteral("heavy"), Qt::EditRole));
  EXPECT_EQ(UI.Messages, QStringList{"Information: This is not a valid weight."});
  model->setData(model->index(0, 0), int(Qt::Unchecked), Qt::CheckStateRole);
  EXPECT_FALSE(Adams->WeightChecked);
  frame.findChild<QLineEdit*>(QStringLiteral("edtSearchName"))->setText(QStringLiteral("bak"));
  EXPECT_EQ(model->rowCount(), 1);
  frame.findChild<QTabWidget*>(QStringLiteral("PageControl1"))->setCurrentIndex(2);
  frame.findChild<QLineEdit*>(QStringLiteral("edtSearchName"))->clear();
  frame.resize(900, 600);
  Keep(frame, "judo-weighin-overview");
  frame.findChild<QTabWidget*>(QStringLiteral("PageControl1"))->setCurrentIndex(0);
  Keep(frame, "judo-weighin-players");
}

TEST_F(JudoWindows, ScheduleDialogsApplyOnOk) {
  TfrmBlockProperties block(T, UI);
  block.SetBlock(F.Block);
  block.findChild<QLineEdit*>(QStringLiteral("edtStart"))->setText(QStringLiteral("10:00"));
  EXPECT_TRUE(block.ApplyBlock());
  EXPECT_EQ(F.Block->StartTime, TJudoFixture::Hm(10, 0));

  Middle->SetBlock(F.Block);
  TfrmSelectJudoEvents select(T, nullptr);
  select.SetEvent(Middle);
  select.OkClick();
  EXPECT_EQ(select.result(), QDialog::Accepted);
  EXPECT_EQ(select.Form().CheckedEvents(), std::vector<TEvent*>{Middle});

  F.Schedule->NumCourts = 2;
  TfrmGenerateScheduleJudo generate(T, nullptr);
  generate.SetEventSchedule(F.Schedule);
  generate.OkClick();
  EXPECT_EQ(generate.result(), QDialog::Accepted);

  TfrmLeagueLocation location(T, UI);
  location.Form().Assign(0, 0);
  location.findChild<QPushButton*>(QStringLiteral("btnOK"))->click();
  EXPECT_EQ(Middle->Location, F.Park);

  TfrmEventScheduleProperties properties(T, UI);
  properties.SetEventSchedule(F.Schedule);
  EXPECT_EQ(properties.findChild<QTreeWidget*>(QStringLiteral("lvBlock"))->topLevelItemCount(), 1);
}

TEST_F(JudoWindows, PrintDialogsPreviewTheirReports) {
  TPdfReportRunner runner(Dir.path());
  Middle->SetBlock(F.Block);
  Heavy->SetBlock(F.Block);
  TfrmPrintWeighList list(T, runner);
  list.Pages()->setCurrentIndex(2);
  list.OkClick();  // nothing checked: nothing printed
  EXPECT_TRUE(runner.Runs.empty());
  Check(list.lvEvent, 0);
  Check(list.lvEvent, 1);
  list.OkClick();
  ASSERT_EQ(runner.Runs.size(), 1u);
  EXPECT_EQ(runner.Runs[0].Pages, 2);

  TfrmPrintWeighCards cards(T, nullptr, runner);
  cards.Pages()->setCurrentIndex(1);
  Check(cards.lvClub, 0);
  cards.edtSearchClub->setText(QStringLiteral("zzz"));  // the checked club is no longer shown
  cards.edtSearchClub->clear();
  EXPECT_EQ(cards.lvClub->topLevelItem(0)->checkState(0), Qt::Checked);
  cards.OkClick();
  ASSERT_EQ(runner.Runs.size(), 2u);
  EXPECT_EQ(runner.Runs[1].Pages, 1);

  TfrmPrintCoachList coaches(T, nullptr, runner);
  ASSERT_EQ(coaches.lvClub->topLevelItemCount(), 1);
  coaches.CardsClick();
  ASSERT_EQ(runner.Runs.size(), 3u);

  TfrmPrintScheduleJudo mats(T, runner);
  mats.OkClick();
  ASSERT_EQ(runner.Runs.size(), 4u);
  EXPECT_EQ(mats.result(), QDialog::Accepted);
}

}  // namespace
