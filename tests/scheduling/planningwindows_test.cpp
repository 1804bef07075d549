#include "controls/cellcontrolview.h"
#include "scheduling/gui/frmplan.h"
#include "scheduling/gui/frmswapmatch.h"
#include "tests/scheduling/planformfixture.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QPushButton>
#include <QTreeWidget>

namespace {
// Keeps a window's picture beside the test executable for review.
QImage KeepWindow(QWidget& widget, const QString& name) {
  widget.show();
  QCoreApplication::processEvents();
  QImage shot = widget.grab().toImage();
  QDir dir(QCoreApplication::applicationDirPath());
  dir.mkpath(QStringLiteral("artifacts"));
  shot.save(dir.filePath(QStringLiteral("artifacts/%1.png").arg(name)));
  return shot;
}
}  // namespace

TEST(PlanningWindows, ThePlanningDialogShowsTheMatchAndPlansItWithOk) {
  TPlanFormFixture f;
  f.t.CourtAvailability = 2;
  TMatch* match = f.At(3001);
  match->SetPlayTime(f.Slot(1, 5));
  // Another match of both players 150 minutes before: the default rest time is kept.
  f.KnockOut(f.b.Event("XS"), 1)->MatchByPlanning(3001)->SetPlayTime(f.Slot(1, 0));
  TfrmPlan dialog(f.t, f.file.Settings(), f.configuration, f.ui, f.clock);
  dialog.SetMatch(match);
  const QImage shot = KeepWindow(dialog, QStringLiteral("frmplan"));
  EXPECT_FALSE(shot.isNull());
  EXPECT_TRUE(dialog.windowTitle().startsWith(QStringLiteral("Planning ")));
  EXPECT_EQ(dialog.InfoList()->topLevelItemCount(), 3);
  auto* ok = dialog.findChild<QPushButton*>(QStringLiteral("Button1"));
  ASSERT_NE(ok, nullptr);
  EXPECT_TRUE(ok->isEnabled());
  ok->click();
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_EQ(match->PlayTime(), f.Slot(1, 5));
}

TEST(PlanningWindows, ClosingThePlanningDialogGivesTheTimeBack) {
  TPlanFormFixture f;
  TMatch* match = f.At(3001);
  match->SetPlayTime(f.Slot(2, 1));
  TfrmPlan dialog(f.t, f.file.Settings(), f.configuration, f.ui, f.clock);
  dialog.SetMatch(match);
  dialog.show();
  EXPECT_EQ(match->PlayTime(), 0);
  dialog.reject();
  EXPECT_EQ(match->PlayTime(), f.Slot(2, 1));
}
