#include "foundation/formprogress.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QThread>

namespace {
QStringList Statuses(const TFormProgress& p) {
  QStringList texts;
  for (const TFormProgress::TTask& task : p.Tasks())
    texts << (task.StatusText.isEmpty() ? QStringLiteral("-") : task.StatusText);
  return texts;
}

TFormProgress& FourTasks(TFormProgress& p, bool autoProgress) {
  p.SetAutoProgress(autoProgress);
  for (const char* name : {"one", "two", "three", "four"})
    p.AddTask(QString::fromLatin1(name));
  p.BeginFirstTask();
  return p;
}
}  // namespace

// The task window through its transitions: each row is a script of completions and cancels,
// and the state the window shows after it.
TEST(FormProgress, Transitions) {
  enum TStep { Ok, Fail, Cancel };
  struct TCase {
    const char* Name;
    std::vector<TStep> Steps;
    QStringList Statuses;
    QString Panel;
    QString Button;
    bool Finished, Failed, Cancelled;
    TFormProgress::TPage Page;
  };
  const TCase cases[] = {
      {"just begun",
       {},
       {"Executing", "-", "-", "-"},
       "Executing task 1 of 4.",
       "Cancel",
       false,
       false,
       false,
       TFormProgress::pgTasks},
      {"two done",
       {Ok, Ok},
       {"OK", "OK", "Executing", "-"},
       "Executing task 3 of 4.",
       "Cancel",
       false,
       false,
       false,
       TFormProgress::pgTasks},
      {"last one done",
       {Ok, Ok, Ok, Ok},
       {"OK", "OK", "OK", "OK"},
       "Done.",
       "Close",
       true,
       false,
       false,
       TFormProgress::pgTasks},
      {"second of four fails",
       {Ok, Fail},
       {"OK", "Failed", "Cancelled", "Cancelled"},
       "Done.",
       "Close",
       true,
       true,
       false,
       TFormProgress::pgErrors},
      {"cancel during the second",
       {Ok, Cancel},
       {"OK", "Cancelled", "Cancelled", "Cancelled"},
       "Cancelled.",
       "Close",
       false,
       false,
       true,
       TFormProgress::pgTasks},
      {"completion after cancel does nothing",
       {Ok, Cancel, Ok},
       {"OK", "Cancelled", "Cancelled", "Cancelled"},
       "Cancelled.",
       "Close",
       false,
       false,
       true,
       TFormProgress::pgTasks},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TFormProgress p;
    FourTasks(p, false);
    for (TStep step : c.Steps) {
      if (step == Cancel) {
        EXPECT_FALSE(p.ButtonClick());
      }
      else
        p.CompleteTask(step == Ok ? tsTaskOK : tsTaskFailed);
    }
    EXPECT_EQ(Statuses(p), c.Statuses);
    EXPECT_EQ(p.StatusPanel(), c.Panel);
    EXPECT_EQ(p.ButtonCaption(), c.Button);
    EXPECT_EQ(p.Finished(), c.Finished);
    EXPECT_EQ(p.Failed(), c.Failed);
    EXPECT_EQ(p.Cancelled(), c.Cancelled);
    EXPECT_EQ(p.ActivePage(), c.Page);
    // The window closes only once it is done, failed or cancelled.
    EXPECT_EQ(p.CanClose(), c.Finished || c.Failed || c.Cancelled);
  }
}

TEST(FormProgress, AutoProgressCountsTheTasks) {
  TFormProgress p;
  FourTasks(p, true);
  EXPECT_EQ(p.Maximum(), 4);
  for (int i = 0; i < 3; ++i)
    p.CompleteTask(tsTaskOK);
  EXPECT_EQ(p.Position(), 3);
  p.CompleteTask(tsTaskOK);
  EXPECT_EQ(p.Position(), 4);
  EXPECT_TRUE(p.ButtonClick());  // finished: the button closes
}

TEST(FormProgress, UpdateProgressIgnoresNegativeValues) {
  TFormProgress p;
  p.UpdateProgress(3, 10);
  p.UpdateProgress(-1, 10);
  p.UpdateProgress(5, -1);
  EXPECT_EQ(p.Position(), 3);
  EXPECT_EQ(p.Maximum(), 10);
}

TEST(FormProgress, ErrorsAreKeptLineByLine) {
  TFormProgress p;
  p.AddError(QStringLiteral("first\r\nsecond\nthird"));
  EXPECT_EQ(p.Errors(), (QStringList{"first", "second", "third"}));
}

// A worker reports its steps directly; the calls run on the creating thread, in order.
TEST(FormProgress, WorkerCallsRunOnTheMainThreadInTheirOrder) {
  TFormProgress p;
  FourTasks(p, true);
  QThread* worker = QThread::create([&p] {
    p.SetAction(QStringLiteral("downloading"));
    p.CompleteTask(tsTaskOK);
    p.AddError(QStringLiteral("player 12 unknown"));
    p.CompleteTask(tsTaskFailed);
    p.CompleteTask(tsTaskOK);  // after the failure: nothing
  });
  worker->start();
  worker->wait();
  delete worker;
  // Nothing has happened here yet: the calls wait for the main thread.
  EXPECT_EQ(Statuses(p), (QStringList{"Executing", "-", "-", "-"}));
  QCoreApplication::processEvents();
  EXPECT_EQ(p.Action(), QStringLiteral("downloading"));
  EXPECT_EQ(Statuses(p), (QStringList{"OK", "Failed", "Cancelled", "Cancelled"}));
  EXPECT_EQ(p.Errors(), QStringList{QStringLiteral("player 12 unknown")});
  EXPECT_TRUE(p.Failed());
}
