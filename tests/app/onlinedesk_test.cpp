// The publishing windows in the program: the commands exist and publish against a loopback
// platform; what the publication stored is in the file after reopening.
#include "tests/app/realdesk.h"

#include "app/main/frmmain.h"
#include "app/main/mainprogram.h"
#include "app/roster/rosterpage.h"
#include "model/events/draw.h"
#include "model/kernel/tournament.h"
#include "model/venue/orderofplay.h"
#include "model/vocabulary/organization.h"
#include "model/venue/tournamentday.h"
#include "model/events/event.h"
#include "model/people/entry.h"
#include "model/people/player.h"
#include "online/gui/internetentriesdialog.h"
#include "online/gui/maakhtmldialog.h"
#include "online/gui/publishdialog.h"
#include "online/internetentriesform.h"
#include "online/jxsynctools.h"
#include "online/synctransport.h"
#include "storage/dm.h"
#include "storage/settings.h"
#include "tests/support/files/playerdatabaserows.h"
#include "tests/support/loopbackhttpserver.h"
#include "tests/support/pdfreportrunner.h"

#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTextBrowser>
#include <QTreeWidget>
#include <QAction>

#include <atomic>

namespace {

QByteArray OnlinePlatformReply(const QString& groups) {
  return (QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<KORVELXML VERSION=\"1.0\">") + groups +
          QStringLiteral("</KORVELXML>"))
      .toUtf8();
}

class OnlineDeskTest : public TRealDeskTest {};

}  // namespace

TEST_F(OnlineDeskTest, PublishStoresTheCodesInTheFile) {
  TLoopbackHttpServer server([](const TLoopbackRequest& request) {
    const QString text = QString::fromUtf8(request.Body);
    QString groups = QStringLiteral("<GROUP ID=\"Result\"/>");
    if (text.contains(QStringLiteral(">PUBLISHTOURNAMENT<")))
      groups = QStringLiteral(
          "<GROUP ID=\"Result\"><ITEM ID=\"WEBCODE\" TYPE=\"String\">W-9</ITEM><ITEM ID=\"Code\" "
          "TYPE=\"String\">L-9</ITEM><ITEM ID=\"ID\" TYPE=\"Integer\">901</ITEM></GROUP>");
    return TLoopbackReply::Ok("text/xml", OnlinePlatformReply(groups));
  });
  SetDefaultSyncTransport(nullptr);
  SetSyncServer(server.Url(QString()));
  const QString file = SmallFile(QStringLiteral("publish.jx"));
  TMainProgram& program = StartWith(file);
  ASSERT_TRUE(program.Session().IsOpen());
  for (const char* name : {"InternetPublish", "TournamentSubmitResults", "KNLTBUitslagen", "actInternetResults"})
    EXPECT_FALSE(program.Commands().AbsentCommands().contains(QString::fromLatin1(name))) << name;
  EXPECT_EQ(program.Commands().RegisteredTwice(), QStringList());
  TSettings& settings = program.DM().Settings();
  settings.SetSettingString(QStringLiteral("LocationCountry"), QStringLiteral("NL"));
  settings.SetSettingString(QStringLiteral("LocationCity"), QStringLiteral("Delft"));
  settings.SetSettingString(QStringLiteral("TimeZone"), QStringLiteral("W. Europe Standard Time"));
  settings.SetSettingInteger(QStringLiteral("OnlineEntry"), 0);
  // The orders of play go up as PDFs for the organizations that ask for them.
  const TOrganizationProfile savedProfile = OrganizationProfile();
  struct TRestore {
    const TOrganizationProfile& Saved;
    ~TRestore() { OrganizationProfile() = Saved; }
  } restore{savedProfile};
  OrganizationProfile().PublishDrawPDFs = true;
  TTournamentDay* day = program.Tournament().TournamentDays().Add();
  day->Date = 46204;  // 1 July 2026
  day->Save();
  for (TDraw* draw : program.Tournament().Draws())
    if (draw->Name.trimmed().isEmpty()) {
      draw->Name = QStringLiteral("Main");
      draw->Save();
    }

  QStringList tasks;
  Answer = [&tasks](QDialog& dialog) {
    auto& publish = dynamic_cast<TfrmPublish&>(dialog);
    Grab(publish, "publish-general");
    publish.PublishButton()->click();
    for (int k = 0; k < publish.TaskList()->topLevelItemCount(); ++k)
      tasks << publish.TaskList()->topLevelItem(k)->text(0) + u'=' + publish.TaskList()->topLevelItem(k)->text(1);
    Grab(publish, "publish-done");
    publish.CloseButton()->click();
    return dialog.result();
  };
  // From the menu: afterwards the overview shows when the tournament was published.
  const auto overview = [&program] {
    return program.Window().findChild<QTextBrowser*>(QStringLiteral("HTMLViewer1"))->toPlainText();
  };
  EXPECT_FALSE(overview().contains(QStringLiteral("Published:")));
  QAction* publish = program.Window().Action(QStringLiteral("InternetPublish"));
  ASSERT_TRUE(publish && publish->isEnabled());
  publish->trigger();
  EXPECT_EQ(Opened, QStringList{QStringLiteral("Tournament Online")});
  EXPECT_TRUE(overview().contains(QStringLiteral("Published:"))) << overview().toStdString();
  EXPECT_EQ(tasks, (QStringList{QStringLiteral("Connect to website=OK"), QStringLiteral("Send tournament data=OK"),
                                QStringLiteral("Send draw PDF's=OK"), QStringLiteral("Finished publication=OK")}))
      << UI.Messages.join(u'\n').toStdString();
  const std::vector<TLoopbackRequest> requests = server.Requests();
  QStringList actions;
  for (const TLoopbackRequest& request : requests)
    for (const char* action : {"PUBLISHTOURNAMENT", "UPLOADTOURNAMENTFILES", "GETCLIENTMESSAGES"})
      if (request.Body.contains(QByteArray(">") + action + "<"))
        actions << QString::fromLatin1(action);
  // The backup, one request with a PDF per draw, one with the orders of play.
  EXPECT_EQ(actions, (QStringList{QStringLiteral("PUBLISHTOURNAMENT"), QStringLiteral("UPLOADTOURNAMENTFILES"),
                                  QStringLiteral("UPLOADTOURNAMENTFILES"), QStringLiteral("UPLOADTOURNAMENTFILES"),
                                  QStringLiteral("GETCLIENTMESSAGES")}));
  ASSERT_EQ(requests.size(), 5u);
  EXPECT_TRUE(requests[1].Body.contains("<ITEM ID=\"FileType\" TYPE=\"Integer\">1</ITEM>"));
  EXPECT_EQ(requests[2].Body.count("<ITEM ID=\"FileType\" TYPE=\"Integer\">2</ITEM>"),
            program.Tournament().Draws().Count());
  EXPECT_EQ(requests[3].Body.count("<ITEM ID=\"FileType\" TYPE=\"Integer\">4</ITEM>"),
            program.Tournament().OrderOfPlays().Count());
  EXPECT_EQ(OnlineState().OnlineLinkCode, QStringLiteral("L-9"));

  // With the link code the online results open and list what the platform has.
  Opened.clear();
  QString firstRow;
  Answer = [&firstRow](QDialog& dialog) {
    auto& results = dynamic_cast<TfrmOnlineResults&>(dialog);
    if (results.Results()->topLevelItemCount() > 0)
      firstRow = results.Results()->topLevelItem(0)->text(1);
    return int(QDialog::Rejected);
  };
  EXPECT_TRUE(program.Commands().Execute(QStringLiteral("actInternetResults")));
  EXPECT_EQ(Opened, QStringList{QStringLiteral("Online Results")});
  EXPECT_EQ(firstRow, QStringLiteral("No results found online."));

  EXPECT_TRUE(program.Commands().Execute(QStringLiteral("TournamentClose")));
  program.Session().OpenFile(file, false);
  ASSERT_TRUE(program.Session().IsOpen());
  EXPECT_EQ(program.DM().Settings().GetSettingString(QStringLiteral("SiteCode"), {}), QStringLiteral("W-9"));
  EXPECT_EQ(program.DM().Settings().GetSettingInteger(QStringLiteral("WebID"), 0), 901);
  EXPECT_GT(program.DM().Settings().GetSettingFloat(QStringLiteral("LastPublication"), 0), 0);

  // The submission report: a tournament without results offers no upload.
  Opened.clear();
  bool uploadEnabled = true;
  Answer = [&uploadEnabled](QDialog& dialog) {
    auto& submit = dynamic_cast<TfrmUploadResults&>(dialog);
    uploadEnabled = submit.UploadButton()->isEnabled();
    Grab(submit, "submit-results");
    return int(QDialog::Rejected);
  };
  EXPECT_TRUE(program.Commands().Execute(QStringLiteral("TournamentSubmitResults")));
  EXPECT_EQ(Opened, QStringList{QStringLiteral("Submit Results")});
  EXPECT_FALSE(uploadEnabled);
  SetSyncServer(QString());
  CloseWindow();
}

// The platform's online entries: one entrant, M-77, in the file's first event.
class OnlineEntriesTest : public OnlineDeskTest {
 protected:
  void SetUp() override {
    OnlineDeskTest::SetUp();
    SetDefaultSyncTransport(nullptr);
    SetSyncServer(Server.Url(QString()));
  }
  void TearDown() override {
    SetSyncServer(QString());
    OnlineDeskTest::TearDown();
  }
  TMainProgram& Open(const QString& file) {
    TMainProgram& program = StartWith(file);
    program.DM().Settings().SetSettingString(QStringLiteral("SiteCode"), QStringLiteral("W-1"));
    EventID = program.Tournament().Events()[0]->ID();
    return program;
  }
  // The wizard through its pages: download, the lists, Finish, the print page's cards, Close.
  static int MergeAll(QDialog& dialog) {
    auto& wizard = dynamic_cast<TfrmInternetEntries&>(dialog);
    wizard.NextButton()->click();
    wizard.NextButton()->click();
    EXPECT_EQ(wizard.List(TInternetEntriesForm::lvNew)->topLevelItemCount(), 1);
    Grab(wizard, "internet-entries");
    wizard.NextButton()->click();
    EXPECT_TRUE(static_cast<bool>(wizard.Print));
    if (wizard.Print)
      wizard.Print();
    wizard.NextButton()->click();
    return dialog.result();
  }

  // Set on the main thread, read by the server's.
  std::atomic<int32_t> EventID{0};
  TLoopbackHttpServer Server{[this](const TLoopbackRequest& request) {
    const QString text = QString::fromUtf8(request.Body);
    QString groups = QStringLiteral("<GROUP ID=\"Result\"/>");
    if (text.contains(QStringLiteral(">GETONLINEENTRIES<")))
      groups = QStringLiteral(
                   "<GROUP ID=\"Result\"><GROUP ID=\"E\"><ITEM ID=\"OnlineEntryID\" TYPE=\"Integer\">77</ITEM>"
                   "<ITEM ID=\"MemberID\" TYPE=\"String\">M-77</ITEM><ITEM ID=\"LastName\" TYPE=\"String\">Online</ITEM>"
                   "<ITEM ID=\"FirstName\" TYPE=\"String\">Olga</ITEM><GROUP ID=\"Events\"><GROUP ID=\"Ev\">"
                   "<ITEM ID=\"ID\" TYPE=\"Integer\">%1</ITEM><ITEM ID=\"AcceptTypeID\" TYPE=\"Integer\">1</ITEM>"
                   "</GROUP></GROUP></GROUP></GROUP>")
                   .arg(EventID.load());
    return TLoopbackReply::Ok("text/xml", OnlinePlatformReply(groups));
  }};
};

TEST_F(OnlineEntriesTest, OnlineEntriesAreMergedIntoTheFile) {
  // An event whose main draw list the roster shows.
  const QString file = BuiltFile(QStringLiteral("entries.jx"), [](TTournamentBuilder& b) {
    TEvent* ms = b.Event("MS");
    TStage* main = b.Stage(ms, 1);
    main->Name = QStringLiteral("Main Draw");
    for (int i = 0; i < 3; ++i)
      b.Entry(ms)->AddToStage(main);
  });
  TMainProgram& program = Open(file);
  ASSERT_TRUE(program.Session().IsOpen());
  for (const char* name : {"InternetEntries", "actInternetSignIn", "actDownloadAcceptance", "actTournamentDefinitions"})
    EXPECT_FALSE(program.Commands().AbsentCommands().contains(QString::fromLatin1(name))) << name;
  const QString eventName = program.Tournament().Events()[0]->Name;

  // The event's entry list on show while the entries come in from the menu.
  TEvent* event = program.Tournament().Events()[0];
  program.Session().ShowPage(pgRoster);
  program.Window().RosterPage()->SelectEventInTrees(event);
  const auto listed = [&program] {
    QStringList names;
    for (TEntry* entry : program.Window().RosterPage()->ListEntries())
      names << entry->Player1()->MemberID;
    return names;
  };
  const auto overview = [&program] {
    return program.Window().findChild<QTextBrowser*>(QStringLiteral("HTMLViewer1"))->toPlainText();
  };
  ASSERT_FALSE(listed().contains(QStringLiteral("M-77")));
  EXPECT_FALSE(overview().contains(QStringLiteral("Entry Pickup:")));
  Answer = MergeAll;
  QDir().mkpath(Path(QStringLiteral("cards")));
  TPdfReportRunner cards{Path(QStringLiteral("cards"))};
  Real.SetReportRunner(&cards);
  QAction* entries = program.Window().Action(QStringLiteral("InternetEntries"));
  ASSERT_TRUE(entries && entries->isEnabled());
  entries->trigger();
  ASSERT_EQ(cards.Runs.size(), 1u);
  EXPECT_EQ(cards.Runs[0].Pages, 1);
  EXPECT_EQ(Opened, QStringList{QStringLiteral("Tournament Online")});
  // At once: the entrant in the event's list, the pickup on the overview.
  EXPECT_TRUE(listed().contains(QStringLiteral("M-77"))) << listed().join(u',').toStdString();
  EXPECT_TRUE(overview().contains(QStringLiteral("Entry Pickup:"))) << overview().toStdString();

  EXPECT_TRUE(program.Commands().Execute(QStringLiteral("TournamentClose")));
  program.Session().OpenFile(file, false);
  ASSERT_TRUE(program.Session().IsOpen());
  TPlayer* olga = program.Tournament().Players().ItemByMemberID(QStringLiteral("M-77"));
  ASSERT_NE(olga, nullptr);
  EXPECT_EQ(olga->OnlineEntrantID, 77);
  ASSERT_EQ(olga->Entries().Count(), 1);
  EXPECT_EQ(olga->Entries()[0]->Event()->Name, eventName);
  CloseWindow();
}

// Where the edition completes online entrants from the federation's master list, the merged
// entrant takes the master list's names and federation id.
TEST_F(OnlineEntriesTest, TheMasterListCompletesOnlineEntrantsInTheDoublesEdition) {
  FContext->Edition = edMVJX;
  const QString file = SmallFile(QStringLiteral("masterlist.jx"));
  TMainProgram& program = Open(file);
  ASSERT_TRUE(program.Session().IsOpen());
  AddPlayerDBRow(Real.PlayerDatabase(),
                 {{"memberid", "M-77"}, {"name", "Onlinova"}, {"firstname", "Olga"}, {"playerid", "F-77"}});
  Answer = MergeAll;
  TPdfReportRunner cards{FDir.path()};
  Real.SetReportRunner(&cards);
  EXPECT_TRUE(program.Commands().Execute(QStringLiteral("InternetEntries")));
  TPlayer* olga = program.Tournament().Players().ItemByMemberID(QStringLiteral("M-77"));
  ASSERT_NE(olga, nullptr);
  EXPECT_EQ(olga->LastName.toUpper(), QStringLiteral("ONLINOVA"));
  EXPECT_EQ(olga->ForeignID, QStringLiteral("F-77"));
  UI.DropUnused();
  CloseWindow();
}

TEST_F(OnlineDeskTest, TournamentTVSettingsReachTheFile) {
  const QString file = SmallFile(QStringLiteral("tv.jx"));
  TMainProgram& program = StartWith(file);
  Real.SetLinks(&program.Links());
  ASSERT_TRUE(program.Session().IsOpen());
  EXPECT_FALSE(program.Commands().AbsentCommands().contains(QStringLiteral("ExtraTournamentTV")));
  // The first row is the first event's first draw; its mark is turned over.
  TDraw* draw = program.Tournament().Events()[0]->Draws()[0];
  const bool shown = draw->ShowOnTTV;
  const int32_t drawID = draw->ID();
  Answer = [shown](QDialog& dialog) {
    auto& tv = dynamic_cast<TfrmTournamentTV&>(dialog);
    tv.DrawList()->item(0)->setCheckState(shown ? Qt::Unchecked : Qt::Checked);
    Grab(tv, "tournament-tv");
    tv.CloseButton()->click();
    return dialog.result();
  };
  EXPECT_TRUE(program.Commands().Execute(QStringLiteral("ExtraTournamentTV")));
  EXPECT_EQ(Opened, QStringList{QStringLiteral("Tournament TV")});
  EXPECT_EQ(program.DM().Settings().GetSettingInteger(QStringLiteral("MaxTVScheduledMatches"), -1),
            program.Tournament().MaxTVScheduledMatches);

  EXPECT_TRUE(program.Commands().Execute(QStringLiteral("TournamentClose")));
  program.Session().OpenFile(file, false);
  ASSERT_TRUE(program.Session().IsOpen());
  EXPECT_EQ(program.Tournament().Draws().ItemByID(drawID)->ShowOnTTV, !shown);
  CloseWindow();
}

TEST_F(OnlineDeskTest, ANewFederationTournamentAsksItsType) {
  TMainProgram& program = StartWith(SmallFile(QStringLiteral("before.jx")));
  program.Tournament().SetOrganization(104);
  program.Tournament().InitOrganization();
  Answer = [](QDialog& dialog) {
    auto& start = dynamic_cast<TfrmStartTournament&>(dialog);
    start.OkButton()->click();  // nothing chosen: refused, the dialog stays
    start.OfficialButton()->click();
    start.OkButton()->click();
    return dialog.result();
  };
  UI.ExpectSaveFile(Path(QStringLiteral("official.jx")));
  EXPECT_TRUE(program.Commands().Execute(QStringLiteral("TournamentNew")));
  EXPECT_TRUE(Opened.contains(QStringLiteral("Start Tournament"))) << Opened.join(u',').toStdString();
  EXPECT_TRUE(UI.Messages.contains(QStringLiteral("Error: Please select a tournament type.")));
  ASSERT_TRUE(program.Session().IsOpen());
  EXPECT_EQ(program.DM().Settings().GetSettingInteger(QStringLiteral("TournamentType"), 0), 1);
  EXPECT_EQ(program.Tournament().TournamentType, 1);
  CloseWindow();
}

// The open tournament as static pages: the draws come with their views' tables, the index is
// opened in the browser.
TEST_F(OnlineDeskTest, StaticPagesOfTheOpenTournament) {
  const QString file = SmallFile(QStringLiteral("pages.jx"));
  TMainProgram& program = StartWith(file);
  ASSERT_TRUE(program.Session().IsOpen());
  for (const char* name : {"InternetHTML", "ReportEntryCards"})
    EXPECT_FALSE(program.Commands().AbsentCommands().contains(QString::fromLatin1(name))) << name;
  const QString folder = Path(QStringLiteral("pages"));
  Answer = [folder](QDialog& dialog) {
    auto& pages = dynamic_cast<TfrmMaakHTML&>(dialog);
    pages.FolderEdit()->setText(folder);
    Grab(pages, "generate-html");
    pages.GenerateButton()->click();
    return dialog.result();
  };
  EXPECT_TRUE(program.Commands().Execute(QStringLiteral("InternetHTML")));
  EXPECT_EQ(Opened, QStringList{QStringLiteral("Generate HTML")});
  TDraw* draw = program.Tournament().Events()[0]->Draws()[0];
  QFile page(QDir(folder).filePath(QStringLiteral("draw%1.html").arg(draw->ID())));
  ASSERT_TRUE(page.open(QIODevice::ReadOnly));
  EXPECT_TRUE(page.readAll().toLower().contains("<table")) << "the view's table";
  ASSERT_EQ(UI.OpenedUrls.size(), 1);
  EXPECT_TRUE(UI.OpenedUrls[0].endsWith(QStringLiteral("/index.html")));
  EXPECT_EQ(program.DM().Settings().GetSettingMemoFirstLine(QStringLiteral("HTMLFolder")),
            folder + QDir::separator());
  UI.Messages.clear();
  CloseWindow();
}

// "Check for updates..." against a platform that refuses the check: the person hears only
// that there are no updates.
TEST_F(OnlineDeskTest, AFailedUpdateCheckSaysThatNoUpdatesAreAvailable) {
  int requests = 0;
  TLoopbackHttpServer server([&requests](const TLoopbackRequest& request) {
    if (QString::fromUtf8(request.Body).contains(QStringLiteral(">AUTOUPDATE<")))
      ++requests;
    return TLoopbackReply::Ok(
        "text/xml", OnlinePlatformReply(QStringLiteral("<GROUP ID=\"Error\"><ITEM ID=\"ID\" TYPE=\"Integer\">2000"
                                                       "</ITEM><ITEM ID=\"Message\" TYPE=\"String\">busy</ITEM>"
                                                       "</GROUP>")));
  });
  SetDefaultSyncTransport(nullptr);
  SetSyncServer(server.Url(QString()));
  TMainProgram& program = StartWith(SmallFile(QStringLiteral("update.jx")));
  ASSERT_TRUE(program.Session().IsOpen());
  // The window checks as it shows and closes itself when the check ends.
  Answer = [](QDialog& dialog) {
    for (int i = 0; i < 400 && dialog.isVisible(); ++i)
      QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    return dialog.result();
  };
  ASSERT_TRUE(program.Commands().Execute(QStringLiteral("HelpAutoUpdate")));
  EXPECT_EQ(Opened, QStringList{QStringLiteral("Auto Update")});
  EXPECT_EQ(requests, 1);
  EXPECT_EQ(UI.Messages, QStringList{QStringLiteral("Information: No updates are available.")});
  SetSyncServer(QString());
  CloseWindow();
}
