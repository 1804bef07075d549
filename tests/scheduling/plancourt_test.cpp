#include "controls/cellcontrolview.h"
#include "scheduling/gui/frmplancourt.h"
#include "scheduling/gui/plancourtform.h"
#include "storage/settingnames.h"
#include "tests/scheduling/schedulecheckfixture.h"
#include "tests/scheduling/settingsfile.h"
#include "tests/support/scripteduserinterface.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QPushButton>
#include <QTreeWidget>

namespace {
// Two courts of "Park"; the board shows day 1 of the schedule checks' fixture.
struct TPlanCourtFixture : TScheduleCheckFixture {
  TPlanCourtFixture() {
    park = B.Location();
    park->Name = QStringLiteral("Park");
    p1 = B.Court(park);
    p1->Name = QStringLiteral("Court 1");
    p2 = B.Court(park);
    p2->Name = QStringLiteral("Court 2");
  }
  TMatch* Planned(int hour, TCourt* court, const char* a, const char* b) {
    TMatch* match = Match(Singles, {Player(a)}, {Player(b)}, At(1, hour));
    match->SetCourt(court);
    return match;
  }
  // The planner's grid at a size where every cell shows.
  static void ShowPlanner(TCourtPlanner& planner) {
    planner.SetHasParent(true);
    planner.SetBounds(2000, 2000);
    planner.SetShowing(true);
  }
  // The client point in the middle of a board cell.
  static QPoint Centre(const TCourtPlanner& planner, int32_t col, int32_t row) {
    return QPoint(planner.ColLeft(col) + planner.ColWidth(col) / 2,
                  planner.RowTop(row) + planner.RowHeight(row) / 2);
  }

  TSettingsFile file;
  TScriptedUserInterface ui;
  TLocation* park;
  TCourt *p1, *p2;
};
}  // namespace

TEST(PlanCourt, OkKeepsAMoveToAnotherColumnWithItsCourt) {
  TPlanCourtFixture f;
  TMatch* match = f.Planned(10, f.p1, "A", "B");
  f.T.ClassifyAllMatches();
  TPlanCourtForm form(f.T, f.file.Settings());
  form.LoadSettings();
  EXPECT_EQ(form.RestTime.Value(), 180);
  EXPECT_EQ(form.SaveCourt.SelectedText(), QStringLiteral("Save courts: YES"));
  TCourtPlanner& planner = form.Planner;
  TPlanCourtFixture::ShowPlanner(planner);
  const QPoint from = TPlanCourtFixture::Centre(planner, 1, 2);
  const QPoint to = TPlanCourtFixture::Centre(planner, 2, 2);
  planner.MouseDown(Qt::LeftButton, {}, from.x(), from.y());
  EXPECT_EQ(form.Team1.Text, QStringLiteral("A, P"));
  planner.MouseMove({}, from.x() + 2, from.y());
  EXPECT_FALSE(planner.Dragging()) << "not before 5 pixels";
  planner.MouseMove({}, to.x(), to.y());
  EXPECT_TRUE(planner.Dragging());
  planner.MouseUp(Qt::LeftButton, {}, to.x(), to.y());
  EXPECT_EQ(planner.SelectedMatch(), match);
  EXPECT_EQ(match->Court(), f.p1) << "the column's court only when stored";
  ASSERT_TRUE(form.Ok());
  EXPECT_EQ(match->Court(), f.p2);
  EXPECT_EQ(match->PlayTime(), f.At(1, 10));
  EXPECT_EQ(f.file.Settings().GetSettingInteger(setting::checkresttimeday.Text(), -2), f.Day1->ID());
  EXPECT_TRUE(f.file.Settings().GetSettingBool(setting::CheckLateFinish.Text(), false));
}

TEST(PlanCourt, CancelGivesTheDayItsTimesAndUndoItsCourts) {
  TPlanCourtFixture f;
  TMatch* a = f.Planned(10, f.p1, "A", "B");
  TMatch* b = f.Planned(12, f.p2, "C", "D");
  f.T.ClassifyAllMatches();
  TPlanCourtForm form(f.T, f.file.Settings());
  form.LoadSettings();
  TCourtPlannerBoard& board = *form.Planner.Board();
  ASSERT_TRUE(board.Drop(board.FindMatch(a), board.FindMatch(b)));
  EXPECT_EQ(a->PlayTime(), f.At(1, 12));
  form.Undo();
  EXPECT_EQ(a->PlayTime(), f.At(1, 10));
  ASSERT_TRUE(board.Drop(board.FindMatch(a), board.FindMatch(b)));
  form.Cancel();
  EXPECT_EQ(a->PlayTime(), f.At(1, 10));
  EXPECT_EQ(b->PlayTime(), f.At(1, 12));
}

TEST(PlanCourt, WithoutDaysOkStoresTheSettingsAndStaysOpen) {
  TTournament t;
  TSettingsFile file;
  TScriptedUserInterface ui;
  TfrmPlanCourt dialog(t, file.Settings(), ui, nullptr);
  dialog.Form().RestTime.SetValue(95);
  dialog.findChild<QPushButton*>(QStringLiteral("btnOK"))->click();
  EXPECT_EQ(dialog.result(), 0) << "still open";
  EXPECT_EQ(file.Settings().GetSettingInteger(setting::PlanCourtRestTime.Text(), -1), 95);
  dialog.findChild<QPushButton*>(QStringLiteral("btnCancel"))->click();
  EXPECT_EQ(dialog.result(), QDialog::Rejected);
}

TEST(PlanCourt, TheDialogShowsTheBoardAndItsConflicts) {
  TPlanCourtFixture f;
  TPlayer* a = f.Player("A");
  f.Match(f.Singles, {a}, {f.Player("B")}, f.At(1, 10))->SetCourt(f.p1);
  TMatch* again = f.Match(f.Singles, {a}, {f.Player("E")}, f.At(1, 11));
  again->SetCourt(f.p2);
  f.Planned(14, f.p2, "F", "G");
  f.T.ClassifyAllMatches();
  f.file.Settings().SetSettingInteger(setting::checkresttimeday.Text(), f.Day1->ID());
  TfrmPlanCourt dialog(f.T, f.file.Settings(), f.ui, nullptr);
  dialog.show();
  QCoreApplication::processEvents();
  EXPECT_EQ(dialog.Conflicts()->topLevelItemCount(), 2) << "A plays twice within 180 minutes";
  dialog.Form().Planner.SelectMatch(again);
  QCoreApplication::processEvents();
  const QImage shot = dialog.grab().toImage();
  QDir dir(QCoreApplication::applicationDirPath());
  dir.mkpath(QStringLiteral("artifacts"));
  shot.save(dir.filePath(QStringLiteral("artifacts/frmplancourt.png")));
  EXPECT_FALSE(shot.isNull());
}
