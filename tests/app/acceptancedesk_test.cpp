// The acceptance summary above the roster's entry lists in a federation edition's window.
#include "tests/app/realdesk.h"

#include "app/roster/rosterpage.h"
#include "app/session/pages.h"
#include "model/events/event.h"
#include "model/events/stage.h"
#include "model/events/stageentry.h"
#include "model/kernel/tournament.h"
#include "model/people/entry.h"
#include "model/vocabulary/vocabulary.h"

#include <QTextBrowser>

namespace {
TEST_F(TRealDeskTest, TheJuniorsSummaryCountsTheShownList) {
  FContext->Edition = edDEZURA;
  const QString file = BuiltFile(QStringLiteral("juniors.jx"), [](TTournamentBuilder& b) {
    TEvent* event = b.Event("BS");
    event->Gender = genderBoys;
    b.Stage(event, 1);
    for (int i = 0; i < 5; ++i)
      b.Entry(event);
  });
  TMainProgram& program = StartWith(file);
  ASSERT_TRUE(program.Session().IsOpen());
  Program->Window().resize(1200, 760);
  // The statuses and sign-ins the desk would have set from the entry lists' menus.
  const int32_t statuses[] = {4, 4, 10, 30, 1};
  for (int i = 0; i < 5; ++i) {
    TEntry* entry = program.Tournament().Entries()[i];
    entry->SignedIn = 1;
    ASSERT_EQ(entry->StageEntries().Count(), 1);
    entry->StageEntries()[0]->Status = statuses[i];
  }
  program.Session().ShowPage(pgRoster);
  program.Window().RosterPage()->SelectEventInTrees(program.Tournament().Events()[0]);
  auto* summary = Program->Window().findChild<QTextBrowser*>(QStringLiteral("HTMLViewer2"));
  ASSERT_TRUE(summary);
  EXPECT_TRUE(summary->isVisible());
  const QString text = summary->toPlainText();
  EXPECT_TRUE(text.contains(QStringLiteral("DA\n3"))) << qPrintable(text);
  EXPECT_TRUE(text.contains(QStringLiteral("16E\n1"))) << qPrintable(text);
  EXPECT_TRUE(text.contains(QStringLiteral("SIGN-IN\n5"))) << qPrintable(text);
  Grab(Program->Window(), "acceptance_juniors");
  CloseWindow();
}
}  // namespace
