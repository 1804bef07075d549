#include "controls/progresswindows.h"
#include "controls/widgetuserinterface.h"
#include "foundation/formprogress.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCursor>
#include <QDir>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>

namespace {
void Grab(QWidget& widget, const char* name) {
  QApplication::processEvents();
  const QString folder = QStringLiteral(JX_ARTIFACTS_DIR);
  QDir().mkpath(folder);
  EXPECT_TRUE(widget.grab().save(folder + u'/' + QString::fromLatin1(name) + QStringLiteral(".png")));
}
}  // namespace

// The task window shows its state and hands its button and close requests back to it.
TEST(TaskWindow, ShowsTheTasksAndCancelsBetweenThem) {
  TFormProgress progress;
  progress.SetAutoProgress(true);
  for (const char* name : {"Events", "Players", "Entries"})
    progress.AddTask(QString::fromLatin1(name));
  TFormProgressDialog window(nullptr, progress);
  window.show();
  progress.BeginFirstTask();
  progress.SetAction(QStringLiteral("Downloading players"));
  progress.CompleteTask(tsTaskOK);
  auto* tasks = window.findChild<QTreeWidget*>();
  ASSERT_NE(tasks, nullptr);
  ASSERT_EQ(tasks->topLevelItemCount(), 3);
  EXPECT_EQ(tasks->topLevelItem(0)->text(1), QStringLiteral("OK"));
  EXPECT_EQ(tasks->topLevelItem(1)->text(1), QStringLiteral("Executing"));
  auto* button = window.findChild<QPushButton*>();
  EXPECT_EQ(button->text(), QStringLiteral("Cancel"));
  EXPECT_EQ(window.findChild<QProgressBar*>()->value(), 1);
  Grab(window, "task-window-running");
  // Closing is refused while it runs.
  EXPECT_FALSE(window.close());
  EXPECT_TRUE(window.isVisible());
  button->click();
  EXPECT_TRUE(progress.Cancelled());
  EXPECT_EQ(tasks->topLevelItem(2)->text(1), QStringLiteral("Cancelled"));
  EXPECT_EQ(button->text(), QStringLiteral("Close"));
  button->click();
  EXPECT_FALSE(window.isVisible());
}

TEST(TaskWindow, AFailureBringsTheErrorsForward) {
  TFormProgress progress;
  progress.AddTask(QStringLiteral("Validate"));
  progress.AddTask(QStringLiteral("Submit"));
  TFormProgressDialog window(nullptr, progress);
  window.show();
  progress.BeginFirstTask();
  progress.AddError(QStringLiteral("Player 12 is not known.\nPlayer 40 is not known."));
  progress.CompleteTask(tsTaskFailed);
  EXPECT_EQ(window.findChild<QTabWidget*>()->currentIndex(), 1);
  Grab(window, "task-window-failed");
}

TEST(BusyWindow, TheWidgetFormShowsCaptionAndPosition) {
  TWidgetUserInterface ui;
  ui.ShowProgressForm(QStringLiteral("Open Tournament"));
  ui.SetProgressFormPosition(60);
  QWidget* shown = nullptr;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (qobject_cast<TfrmProgress*>(w) && w->isVisible())
      shown = w;
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->windowTitle(), QStringLiteral("Open Tournament"));
  EXPECT_EQ(shown->findChild<QProgressBar*>()->value(), 60);
  EXPECT_EQ(QApplication::overrideCursor() ? QApplication::overrideCursor()->shape() : Qt::ArrowCursor,
            Qt::WaitCursor);
  Grab(*shown, "busy-window");
  ui.CloseProgressForm();
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST(BusyWindow, FiltersAreWrittenForTheChooser) {
  EXPECT_EQ(TWidgetUserInterface::DialogFilter(QStringLiteral("Tournaments (*.jx)|*.jx")),
            QStringLiteral("Tournaments (*.jx)"));
  EXPECT_EQ(TWidgetUserInterface::DialogFilter(QStringLiteral("Backups|*.jxbackup|All files|*.*")),
            QStringLiteral("Backups (*.jxbackup);;All files (*.*)"));
}
