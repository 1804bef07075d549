#include "tests/app/appfixture.h"

#include "app/main/frmmain.h"
#include "app/main/mainprogram.h"
#include "controls/helpwindow.h"
#include "controls/htmlhelp.h"
#include "online/jxsynctools.h"
#include "tests/app/overviewviewer.h"
#include "tests/support/localepin.h"

#include <QTreeWidget>
#include <QWidget>

namespace {
// The overview page's links clicked in the real main window: each reaches the command its
// menu item runs, with the dialogs faked to watch.
class OverviewHotSpotsTest : public AppTest {
 protected:
  TMainProgram& Start() {
    Program = std::make_unique<TMainProgram>(UI, Config, Dialogs, &Secrets);
    Program->Window().resize(1280, 800);
    Program->Create(TStartupSwitches{});
    Program->Show({});
    return *Program;
  }
  TOverviewBrowser& Viewer() { return *OverviewViewer(Program->Window()); }
  // The link of that target clicked where the page shows it; a target the page does not write
  // is handed over as the viewer hands over a click.
  // True when the page showed the link.
  bool Click(const QString& target) {
    Program->Session().ShowPage(pgOverview);
    QApplication::processEvents();
    const bool shown = ClickLinkTo(target);
    if (!shown)
      emit Viewer().anchorClicked(QUrl(target));
    QApplication::processEvents();
    return shown;
  }
  bool ClickLinkTo(const QString& target) {
    QTextDocument& document = *Viewer().document();
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
      for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment)
        if (fragment.fragment().charFormat().anchorHref() == target) {
          const QString text = fragment.fragment().text();
          // A picture's link is clicked on its picture.
          if (text == QString(QChar::ObjectReplacementCharacter)) {
            QTextCursor at(&document);
            at.setPosition(fragment.fragment().position());
            Viewer().setTextCursor(at);
            Viewer().ensureCursorVisible();
            const QRect rect = Viewer().cursorRect(at);
            QTest::mouseClick(Viewer().viewport(), Qt::LeftButton, {}, rect.topLeft() + QPoint(20, 20));
            return true;
          }
          return ClickOverviewLink(Viewer(), text, target);
        }
    return false;
  }
  void Reset() {
    Dialogs.Shown.clear();
    UI.OpenedUrls.clear();
    UI.Messages.clear();
  }

  std::unique_ptr<TMainProgram> Program;
};

TEST_F(OverviewHotSpotsTest, TheStartPagesLinks) {
  const QString small = SmallFile(QStringLiteral("small.jx"));
  Config.Tournament1 = QStringLiteral("Small Cup");
  Config.TournamentFileName1 = small;
  Config.Tournament2 = QStringLiteral("Gone");
  Config.TournamentFileName2 = Path(QStringLiteral("gone.jx"));
  TMainProgram& program = Start();
  const QString page = Viewer().toPlainText();
  EXPECT_TRUE(page.contains(QStringLiteral("Open a recent tournament"))) << Std(page);
  EXPECT_FALSE(page.contains(QStringLiteral("Gone"))) << "a file that is gone is left out";

  // Open, its second word and New ask for their files, as their menu items do.
  for (const char* target : {"open", "open2"}) {
    UI.ExpectOpenFile(QString());
    Click(QLatin1String(target));
    EXPECT_TRUE(UI.AllUsed()) << target;
  }
  UI.ExpectSaveFile(QString());
  Click(QStringLiteral("new"));
  EXPECT_TRUE(UI.AllUsed());
  // Recent file 2 is gone: its word opens nothing.
  Click(QStringLiteral("openlast2"));
  EXPECT_FALSE(program.Session().IsOpen());
  EXPECT_TRUE(UI.Messages.isEmpty()) << Std(UI.Messages.join(u'\n'));

  ASSERT_TRUE(ClickOverviewLink(Viewer(), QStringLiteral("Small Cup")));
  ASSERT_TRUE(program.Session().IsOpen());
  EXPECT_EQ(program.DM().FileName(), small);
  EXPECT_TRUE(Viewer().toPlainText().contains(QStringLiteral("File: ") + small));
}

TEST_F(OverviewHotSpotsTest, TheOpenTournamentsLinks) {
  Dialogs.Present = {TDialog::TournamentProperties, TDialog::Publish,        TDialog::AutoUpdate,
                     TDialog::Income,               TDialog::CodeViolations, TDialog::AutoLoot};
  const QString file = SmallFile(QStringLiteral("club.jx"));
  // Published before: the platform's code is in the file.
  StoreSettings(file, [](TSettings& settings) { settings.SetSettingString(QStringLiteral("LinkCode"), QStringLiteral("L+1")); });
  TMainProgram& program = Start();
  program.Session().OpenFile(file, false);
  ASSERT_TRUE(program.Session().IsOpen());
  program.Tournament().Website = QStringLiteral("www.platform.example");
  // The draws wizard works on the roster's event.
  auto* events = program.Window().findChild<QTreeWidget*>(QStringLiteral("tvRosterEvent"));
  ASSERT_NE(events, nullptr);
  ASSERT_GT(events->topLevelItemCount(), 0);
  events->setCurrentItem(events->topLevelItem(0));

  const QString platform = QStringLiteral("http://www.platform.example");
  struct TCase {
    const char* Target;
    bool OnPage;  // clicked on the page, else handed over as the viewer would
    QStringList Shown;
    int32_t Page;  // the page shown afterwards
    QStringList Urls;
  } cases[] = {
      {"properties", true, {"TournamentProperties 0"}, pgOverview, {}},
      {"events", true, {"TournamentProperties 3"}, pgOverview, {}},
      {"days", true, {"TournamentProperties 1"}, pgOverview, {}},
      {"courts", true, {"TournamentProperties 2"}, pgOverview, {}},
      {"players", true, {}, pgPlayers, {}},
      {"roster", true, {}, pgRoster, {}},
      {"draws", true, {}, pgDraws, {}},
      {"matches", true, {}, pgMatches, {}},
      {"PLAYERS", false, {}, pgPlayers, {}},  // words are compared without regard to case
      {"makedraw", true, {"AutoLoot none"}, pgDraws, {}},
      {"income", false, {"Print " + DialogName(TDialog::Income)}, pgOverview, {}},
      {"codeviolations", false, {"Print " + DialogName(TDialog::CodeViolations)}, pgOverview, {}},
      {"autoupdate", true, {"AutoUpdate"}, pgOverview, {}},
      {"viewtournament", true, {}, pgOverview, {platform + "/sport/tournament.aspx?id=L%2B1"}},
      {"ordersms", false, {}, pgOverview, {platform + "/link/redirect.aspx?id=ordersms_en"}},
      {"ideal", false, {}, pgOverview, {platform + "/link/redirect.aspx?id=ideal"}},
      {"stripe", true, {}, pgOverview, {platform + "/link/redirect.aspx?id=stripe_en"}},
      {"website", true, {}, pgOverview, {platform}},
      {"openfolder", true, {}, pgOverview, {QUrl::fromLocalFile(FDir.path()).toString()}},
      {"mailto:desk@platform.example", false, {}, pgOverview, {"mailto:desk@platform.example"}},
      // The results submission belongs to the federation's editions: here it may not run.
      {"results", false, {}, pgOverview, {}},
      {"nowhere", false, {}, pgOverview, {}},
  };
  for (const TCase& c : cases) {
    Reset();
    EXPECT_EQ(Click(QLatin1String(c.Target)), c.OnPage) << c.Target;
    EXPECT_EQ(Dialogs.Shown, c.Shown) << c.Target;
    EXPECT_EQ(program.Session().ActivePage(), c.Page) << c.Target;
    EXPECT_EQ(UI.OpenedUrls, c.Urls) << c.Target;
    EXPECT_TRUE(UI.Messages.isEmpty()) << c.Target << ": " << Std(UI.Messages.join(u'\n'));
  }

  // Help and its contents word open the help window at its contents.
  for (const char* target : {"help", "helpindex"}) {
    if (HTMLHelp().Window())
      HTMLHelp().Window()->close();
    EXPECT_EQ(Click(QLatin1String(target)), target == std::string("help")) << target;
    ASSERT_NE(HTMLHelp().Window(), nullptr) << target;
    EXPECT_TRUE(HTMLHelp().Window()->isVisible()) << target;
  }
  HTMLHelp().Window()->close();

  // Publishing keeps the link code the publication stored and offers the tournament's page.
  program.DM().Settings().SetSettingString(QStringLiteral("LinkCode"), QString());
  OnlineState().OnlineLinkCode.clear();
  program.Session().ShowPage(pgOverview);
  EXPECT_FALSE(Viewer().toPlainText().contains(QStringLiteral("View this tournament on the web")));
  Dialogs.OnPublish = [&program] {
    program.DM().Settings().SetSettingString(QStringLiteral("LinkCode"), QStringLiteral("NEW7"));
  };
  Reset();
  EXPECT_TRUE(Click(QStringLiteral("publish")));
  EXPECT_EQ(Dialogs.Shown, QStringList{"Publish"});
  EXPECT_EQ(OnlineState().OnlineLinkCode, QStringLiteral("NEW7"));
  EXPECT_TRUE(Viewer().toPlainText().contains(QStringLiteral("View this tournament on the web")));
  OnlineState().OnlineLinkCode.clear();

  // A desktop that cannot open the address says so.
  Reset();
  UI.OpenUrlResult = false;
  Click(QStringLiteral("stripe"));
  ASSERT_EQ(UI.Messages.size(), 1);
  EXPECT_TRUE(UI.Messages[0].contains(platform + "/link/redirect.aspx?id=stripe_en")) << Std(UI.Messages[0]);
  UI.OpenUrlResult = true;
}

// The federation's editions: the order of play and the results submission.
TEST_F(OverviewHotSpotsTest, TheFederationsLinks) {
  FContext->Edition = edRERUD;
  Dialogs.Present = {TDialog::QORResults};
  const QString file = SmallFile(QStringLiteral("federation.jx"));
  TMainProgram& program = Start();
  program.Session().OpenFile(file, false);
  ASSERT_TRUE(program.Session().IsOpen());
  for (TPlayer* player : program.Tournament().Players())
    player->Validated = true;
  EXPECT_TRUE(Click(QStringLiteral("oops")));
  EXPECT_EQ(program.Session().ActivePage(), pgOrderOfPlay);
  EXPECT_TRUE(Click(QStringLiteral("results")));
  EXPECT_EQ(Dialogs.Shown, QStringList{"QORResults"});
}
}  // namespace

namespace {
class OverviewRefreshTest : public AppTest {};

// The online windows change what the overview counts: the page is built again after each, and
// the online entries also refill the players and the roster's entry lists.
TEST_F(OverviewRefreshTest, AfterTheOnlineWindows) {
  struct TCase {
    const char* Command;
    QStringList Refreshes;
  } cases[] = {
      {"InternetEntries", {"Refresh BuildOverviewPage", "Refresh LoadPlayers", "Refresh ShowEntries"}},
      {"InternetPublish", {"Refresh BuildOverviewPage"}},
      {"actDownloadAcceptance", {"Refresh BuildOverviewPage", "Refresh LoadPlayers", "Refresh ShowEntries"}},
  };
  Dialogs.Present = {TDialog::InternetEntries, TDialog::Publish, TDialog::DownloadAcceptance};
  Session->OpenFile(SmallFile(QStringLiteral("online.jx")), false);
  ASSERT_TRUE(Session->IsOpen());
  for (const TCase& c : cases) {
    View.Calls.clear();
    EXPECT_TRUE(Commands->Execute(QLatin1String(c.Command))) << c.Command;
    EXPECT_EQ(View.CallsStartingWith(QStringLiteral("Refresh")), c.Refreshes) << c.Command;
  }
}
}  // namespace
