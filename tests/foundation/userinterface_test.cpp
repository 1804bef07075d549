#include "foundation/userinterface.h"
#include "foundation/commandguard.h"
#include "foundation/exceptions.h"
#include "tests/support/scripteduserinterface.h"

#include <gtest/gtest.h>

#include <stdexcept>

TEST(BusyWindow, ASecondShowKeepsTheFirstWindowAndItsCaption) {
  TScriptedUserInterface ui;
  ui.ShowProgressForm(QStringLiteral("Open Tournament"));
  ui.ShowProgressForm(QStringLiteral("Other"));
  EXPECT_EQ(ui.ProgressCaptions, QStringList{QStringLiteral("Open Tournament")});
  EXPECT_TRUE(ui.BusyCursorShown);
  ui.SetProgressFormPosition(40);
  EXPECT_EQ(ui.ProgressPosition, 40);
  ui.CloseProgressForm();
  EXPECT_FALSE(ui.ProgressFormShown());
  EXPECT_FALSE(ui.BusyCursorShown);
}

TEST(BusyWindow, CloseWithoutAWindowOnlyResetsTheCursor) {
  TScriptedUserInterface ui;
  ui.BeginBusy();
  ui.BeginBusy();
  ui.CloseProgressForm();
  EXPECT_FALSE(ui.BusyCursorShown);
  EXPECT_EQ(ui.BusyDepth(), 0);
  ui.SetProgressFormPosition(50);  // no window: nothing moves
  EXPECT_EQ(ui.ProgressPosition, 0);
  EXPECT_TRUE(ui.ProgressCaptions.isEmpty());
}

TEST(BusyCursor, NestedScopesRestoreTheCursorOnlyAtTheOutermostEnd) {
  TScriptedUserInterface ui;
  {
    TBusyCursor outer(ui);
    {
      TBusyCursor inner(ui);
      EXPECT_TRUE(ui.BusyCursorShown);
    }
    EXPECT_TRUE(ui.BusyCursorShown);
  }
  EXPECT_FALSE(ui.BusyCursorShown);
}

// Whatever a command throws becomes one error message, and the cursor and the busy window it
// left behind are put back.
TEST(CommandGuard, AFaultBecomesAMessageAndRestoresCursorAndBusyWindow) {
  struct TCase {
    const char* Name;
    std::function<void()> Throw;
    QString Message;
  };
  const TCase cases[] = {
      {"program exception", [] { throw Exception(QStringLiteral("The file is damaged.")); },
       QStringLiteral("Error: The file is damaged.")},
      {"standard exception", [] { throw std::runtime_error("out of range"); },
       QStringLiteral("Error: out of range")},
      {"anything else", [] { throw 42; }, QStringLiteral("Error: Unknown Error")},
      {"empty message", [] { throw Exception(QString()); }, QStringLiteral("Error: Unknown Error")},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TScriptedUserInterface ui;
    const bool ran = RunGuarded(ui, [&] {
      ui.BeginBusy();
      ui.ShowProgressForm(QStringLiteral("Working"));
      c.Throw();
    });
    EXPECT_FALSE(ran);
    EXPECT_EQ(ui.Messages, QStringList{c.Message});
    EXPECT_FALSE(ui.BusyCursorShown);
    EXPECT_FALSE(ui.ProgressFormShown());
  }
}

TEST(CommandGuard, ACommandThatSucceedsShowsNothing) {
  TScriptedUserInterface ui;
  int runs = 0;
  EXPECT_TRUE(RunGuarded(ui, [&] { ++runs; }));
  EXPECT_EQ(runs, 1);
  EXPECT_TRUE(ui.Messages.isEmpty());
}
