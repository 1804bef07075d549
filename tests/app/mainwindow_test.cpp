#include "tests/app/appfixture.h"

#include "app/session/overviewfigures.h"
#include "tests/app/overviewviewer.h"

#include "app/main/frmmain.h"
#include "app/main/mainprogram.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QStackedWidget>
#include <QTextBrowser>
#include <QToolBar>

namespace {
// The whole window on the scripted desk: each step triggers the window's own actions, and a
// screenshot of every step is kept for review.
class MainWindowTest : public AppTest {
 protected:
  void Grab(TfrmMain& window, const char* name) {
    QApplication::processEvents();
    const QString folder = QStringLiteral(JX_ARTIFACTS_DIR);
    QDir().mkpath(folder);
    EXPECT_TRUE(window.grab().save(folder + u'/' + QString::fromLatin1(name) + QStringLiteral(".png")));
  }
  static QString Overview(TfrmMain& window) {
    return window.findChild<QTextBrowser*>(QStringLiteral("HTMLViewer1"))->toPlainText();
  }
  static void Trigger(TfrmMain& window, const char* action) {
    QAction* a = window.Action(QString::fromLatin1(action));
    ASSERT_NE(a, nullptr) << action;
    ASSERT_TRUE(a->isEnabled()) << action;
    a->trigger();
  }
};
}  // namespace

TEST_F(MainWindowTest, StartNewCloseReopenAndOpenAGeneratedTournament) {
  Config.TournamentFolder = FDir.path();
  // New ends in the properties dialog, which names the tournament on the overview.
  Dialogs.Present.insert(TDialog::TournamentProperties);
  TMainProgram program(UI, Config, Dialogs, &Secrets);
  TfrmMain& window = program.Window();
  window.resize(1100, 720);
  program.Create(TStartupSwitches{});
  program.Show({});
  EXPECT_TRUE(window.isVisible());
  EXPECT_EQ(window.windowTitle(), Program().ProductTitle);
  // The start page offers opening and making a tournament; nothing was opened before.
  EXPECT_TRUE(Overview(window).contains(QStringLiteral("Open Tournament\nCreate new tournament")));
  EXPECT_FALSE(Overview(window).contains(QStringLiteral("Open a recent tournament")));
  EXPECT_FALSE(window.Action(QStringLiteral("TournamentClose"))->isEnabled());
  EXPECT_FALSE(window.findChild<QListWidget*>(QStringLiteral("dxNavBar1"))->isEnabled());
  Grab(window, "01-start");

  const QString newFile = Path(QStringLiteral("Autumn Open.jx"));
  UI.ExpectSaveFile(newFile);
  ASSERT_TRUE(ClickOverviewLink(*OverviewViewer(window), QStringLiteral("Create new tournament")));
  ASSERT_TRUE(program.Session().IsOpen()) << UI.Messages.join(u'\n').toStdString();
  EXPECT_TRUE(window.windowTitle().endsWith(QStringLiteral(" - Autumn Open")));
  EXPECT_TRUE(Overview(window).startsWith(QStringLiteral("Autumn Open\n"))) << Overview(window).toStdString();
  EXPECT_TRUE(window.Action(QStringLiteral("TournamentClose"))->isEnabled());
  Grab(window, "02-new");

  Trigger(window, "TournamentClose");
  EXPECT_FALSE(program.Session().IsOpen());
  EXPECT_TRUE(Overview(window).contains(QStringLiteral("Open a recent tournament\n")));
  EXPECT_TRUE(Overview(window).contains(QStringLiteral("\nAutumn Open\n") + newFile)) << Overview(window).toStdString();
  Grab(window, "03-closed");

  ASSERT_TRUE(ClickOverviewLink(*OverviewViewer(window), QStringLiteral("Autumn Open")));
  ASSERT_TRUE(program.Session().IsOpen());
  EXPECT_EQ(program.Session().TournamentName(), QStringLiteral("Autumn Open"));
  Grab(window, "04-reopened");

  const QString generated = Path(QStringLiteral("generated.jx"));
  const int32_t positions = WriteLargeTournamentFile(generated, 1500, 3);
  UI.ExpectOpenFile(generated);
  Trigger(window, "TournamentOpen");
  ASSERT_TRUE(program.Session().IsOpen());
  const TOverviewFigures counts = OverviewFigures(program.Tournament());
  EXPECT_EQ(program.Tournament().Matches().Count(), positions);
  EXPECT_GT(counts.Matches, 0);
  // The tiles on show count the tournament just opened.
  for (const auto& [source, caption, count] : {std::tuple{"stat:players", "Players", counts.Players},
                                               {"stat:events", "Events", counts.Events},
                                               {"stat:matches", "Matches", counts.Matches}})
    EXPECT_EQ(ShownPicture(*OverviewViewer(window), QLatin1String(source)),
              OverviewTile(QLatin1String(caption), count))
        << source;
  Grab(window, "05-generated-overview");

  // The navigation bar changes the page; the draws page shows the events in its tree.
  auto* navigation = window.findChild<QListWidget*>(QStringLiteral("dxNavBar1"));
  ASSERT_TRUE(navigation->isEnabled());
  for (int i = 0; i < navigation->count(); ++i)
    if (navigation->item(i)->data(Qt::UserRole).toInt() == pgDraws)
      emit navigation->itemClicked(navigation->item(i));
  EXPECT_EQ(program.Session().ActivePage(), pgDraws);
  EXPECT_EQ(window.Pages()->currentIndex(), 3);
  Grab(window, "06-generated-draws");
  program.Session().ShowPage(pgPlayers);
  Grab(window, "07-generated-players");

  UI.ExpectYesNo(QStringLiteral("Do you want to close"), true);
  window.close();
  EXPECT_FALSE(window.isVisible());
  EXPECT_FALSE(program.Session().IsOpen());
  EXPECT_TRUE(UI.AllUsed());
  EXPECT_TRUE(UI.Messages.isEmpty()) << UI.Messages.join(u'\n').toStdString();
}

TEST_F(MainWindowTest, NoToTheCloseQuestionKeepsTheWindow) {
  TMainProgram program(UI, Config, Dialogs, &Secrets);
  program.Create(TStartupSwitches{});
  program.Show({});
  UI.ExpectYesNo(QStringLiteral("Do you want to close"), false);
  program.Window().close();
  EXPECT_TRUE(program.Window().isVisible());
  UI.ExpectYesNo(QStringLiteral("Do you want to close"), true);
  program.Window().close();
  EXPECT_FALSE(program.Window().isVisible());
}

namespace {
// The captions of the visible commands of a menu and of its sub-menus, each line naming its
// menu.
void CollectMenuCaptions(const QMenu& menu, const QString& path, QStringList& lines) {
  for (QAction* action : menu.actions()) {
    if (action->isSeparator() || !action->isVisible())
      continue;
    if (action->menu())
      CollectMenuCaptions(*action->menu(), path + u'/' + action->text().remove(u'&'), lines);
    else
      lines << path + QStringLiteral(": ") + action->text().remove(u'&');
  }
}
}  // namespace

TEST_F(MainWindowTest, EveryMenuOffersEachCommandOnceAndTheTitleNamesTheProgramOnce) {
  for (const int edition : {edJX, edDEZURA}) {
    SCOPED_TRACE(edition);
    FContext->Edition = edition;
    TMainProgram program(UI, Config, Dialogs, &Secrets);
    TfrmMain& window = program.Window();
    program.Create(TStartupSwitches{});
    program.Show({});
    program.Session().OpenFile(SmallFile(QStringLiteral("menus%1.jx").arg(edition)), false);
    ASSERT_TRUE(program.Session().IsOpen()) << UI.Messages.join(u'\n').toStdString();
    QStringList lines;
    for (QAction* top : window.menuBar()->actions())
      if (top->menu() && top->isVisible())
        CollectMenuCaptions(*top->menu(), top->text().remove(u'&'), lines);
    if (auto* drawBar = window.findChild<QToolBar*>(QStringLiteral("mnuDrawsBar")))
      for (QAction* action : drawBar->actions())
        if (!action->isSeparator() && action->isVisible())
          lines << QStringLiteral("draw bar: ") + action->text().remove(u'&');
    EXPECT_TRUE(lines.contains(QStringLiteral("Draws: Links...")) || edition != edJX);
    QStringList twice;
    for (const QString& line : lines)
      if (lines.count(line) > 1 && !twice.contains(line))
        twice << line;
    EXPECT_TRUE(twice.isEmpty()) << twice.join(u'\n').toStdString();

    // The platform adds the application's display name to a title that does not end in it;
    // the title already starts with the program's name, so none is set.
    const QString title = window.windowTitle();
    const QString display = QGuiApplication::applicationDisplayName();
    const QString shown = display == QCoreApplication::applicationName() || title.endsWith(display)
                              ? title
                              : title + QStringLiteral(" \u2014 ") + display;
    EXPECT_EQ(shown.count(Program().ProductTitle), 1) << shown.toStdString();
    EXPECT_TRUE(shown.startsWith(Program().ProductTitle + QStringLiteral(" - "))) << shown.toStdString();
  }
}
