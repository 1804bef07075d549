#include "tests/app/appfixture.h"

#include "app/startup/commandline.h"
#include "app/startup/startupswitches.h"
#include "federation/federationservicesettings.h"
#include "model/messages/tournamentmessage.h"
#include "online/synctransport.h"

namespace {
void WriteText(const QString& fileName, const QByteArray& text) {
  QDir().mkpath(QFileInfo(fileName).absolutePath());
  QFile file(fileName);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(text);
}

class StartupTest : public AppTest {
 protected:
  // A switch file in the program folder or the company folder.
  TStartupSwitches Switches(int edition) {
    return TStartupSwitches::Read(Path(QStringLiteral("program/")), Path(QStringLiteral("company/")),
                                  edition);
  }
};
}  // namespace

TEST_F(StartupTest, MissingSwitchFilesAreAllDefaults) {
  const TStartupSwitches s = Switches(edJX);
  EXPECT_EQ(s.SplashTime, 3000);
  EXPECT_FALSE(s.LiveScoresEnabled);
  EXPECT_EQ(s.LiveScoresServer, QStringLiteral("127.0.0.1"));
  EXPECT_FALSE(s.AllowCourtPlan);
  EXPECT_EQ(s.Organization, 0);
}

TEST_F(StartupTest, SwitchesByFileAndEdition) {
  WriteText(Path(QStringLiteral("program/jx.ini")),
            "[MAIN]\nSplashTime=0\nShowForeignID=1\n[korvel]\ntestversion=1\n[LiveScores]\nEnabled=1\n"
            "Server=10.0.0.5\n[QOR]\nExportResults=1\nUSTAResults=1\nHideWarning=1\n");
  WriteText(Path(QStringLiteral("program/qor.ini")), "[QOR]\nShowMatchID=1\n");
  WriteText(Path(QStringLiteral("company/jxsettings.ini")),
            "[MAIN]\nAllowCourtPlan=1\n[Installation]\nOrganization=17\nClubName=Riverside\nSport=2\n");
  struct TCase {
    int Edition;
    bool QORKeys;
    bool ShowMatchID;
  };
  const TCase cases[] = {
      {edJX, false, false}, {edDEZURA, true, true}, {edMVJX, false, true}, {edRURODE, true, true}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Edition);
    const TStartupSwitches s = Switches(c.Edition);
    EXPECT_EQ(s.SplashTime, 0);
    EXPECT_TRUE(s.ShowForeignID);
    EXPECT_TRUE(s.Testversion);
    EXPECT_TRUE(s.LiveScoresEnabled);
    EXPECT_EQ(s.LiveScoresServer, QStringLiteral("10.0.0.5"));
    EXPECT_EQ(s.QORExportResults, c.QORKeys);
    EXPECT_EQ(s.QORUSTAResults, c.QORKeys);
    EXPECT_EQ(s.QORHideWarning, c.QORKeys);
    EXPECT_EQ(s.ShowMatchID, c.ShowMatchID);
    EXPECT_TRUE(s.AllowCourtPlan);
    EXPECT_EQ(s.Organization, 17);
    EXPECT_EQ(s.ClubName, QStringLiteral("Riverside"));
    EXPECT_EQ(s.Sport, 2);
  }
}

TEST_F(StartupTest, CommandLinesAndDrops) {
  const QString existing = EmptyFile(QStringLiteral("event.jx"));
  const QString other = Path(QStringLiteral("notes.txt"));
  WriteText(other, "text");
  using R = TCommandLineRequest;
  struct TCase {
    const char* Name;
    QStringList Arguments;
    R Expected;
  };
  const TCase cases[] = {
      {"nothing", {}, {}},
      {"one existing file", {existing}, {R::Open, existing, {}, {}}},
      {"any extension", {other}, {R::Open, other, {}, {}}},
      {"one file that is not there", {Path(QStringLiteral("gone.jx"))}, {}},
      {"two files", {existing, other}, {}},
      {"download with every argument",
       {"-AutoDownload", "new.jx", "T123", "anna", "secret"},
       {R::AutoDownload, "new.jx", "T123", "anna"}},
      {"download with missing arguments", {"-autodownload", "new.jx"}, {R::AutoDownload, "new.jx", {}, {}}},
      {"badminton draw simulation", {"-bwfdraw", existing}, {R::BWFDraw, existing, {}, {}}},
      {"federation draw simulation", {"-QORDRAW", existing}, {R::QORDraw, existing, {}, {}}},
      {"draw simulation without a file", {"-BWFDRAW", Path(QStringLiteral("gone.jx"))}, {}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    EXPECT_EQ(ParseCommandLine(c.Arguments), c.Expected);
  }
  using D = TDropRequest;
  EXPECT_EQ(ParseDroppedFiles({existing}), (D{D::Open, existing}));
  EXPECT_EQ(ParseDroppedFiles({QStringLiteral("/x/Backup.JXBACKUP")}), (D{D::Restore, "/x/Backup.JXBACKUP"}));
  EXPECT_EQ(ParseDroppedFiles({existing, existing}), D{});
  EXPECT_EQ(ParseDroppedFiles({other}), D{});
}

TEST_F(StartupTest, CreatingTheWindowAppliesSwitchesAndProfile) {
  FContext->Edition = edDEZURA;
  TStartupSwitches s;
  s.QORExportResults = true;
  s.QORHideWarning = true;
  s.Organization = 17;
  s.ClubName = QStringLiteral("Riverside");
  Startup->FormCreate(s);
  EXPECT_TRUE(View.Menus.Visible(QStringLiteral("HelpGenerateQORResults")));
  EXPECT_FALSE(View.Menus.Visible(QStringLiteral("TournamentUSTAResults")));
  EXPECT_TRUE(Session->HideQORWarning);
  EXPECT_EQ(View.Menus.Caption(QStringLiteral("HelpWebSite")), QStringLiteral("Halvern Portal"));
  EXPECT_EQ(View.Menus.Caption(QStringLiteral("HelpAbout")), QStringLiteral("&About QOR Junior Palvento"));
  EXPECT_EQ(Tournament.Organization(), 17);
  EXPECT_EQ(Program().LevelTerm, QStringLiteral("Rating"));
  EXPECT_EQ(Config.CountryCode, QStringLiteral("44"));
  EXPECT_TRUE(View.Calls.contains(QStringLiteral("Status Riverside")));
  EXPECT_EQ(View.Page, 1);
  EXPECT_TRUE(UI.Messages.isEmpty());
}

TEST_F(StartupTest, DefaultCountryCodes) {
  const std::pair<int, const char*> rows[] = {{17, "44"}, {145, "61"}, {13, "1"},   {25, "32"},  {16, "49"},
                                              {18, "64"}, {21, "353"}, {30, "43"},  {144, "41"}, {34, "34"},
                                              {98, "45"}, {54, "46"},  {64, "357"}, {0, ""},     {104, ""}};
  for (const auto& [organization, code] : rows)
    EXPECT_EQ(DefaultCountryCode(organization), QString::fromLatin1(code)) << organization;
  // A code already set is kept, whatever the organization.
  Config.CountryCode = QStringLiteral("31");
  Tournament.SetOrganization(17);
  Startup->InitDefaultCountryCode();
  EXPECT_EQ(Config.CountryCode, QStringLiteral("31"));
}

TEST_F(StartupTest, TheEnvironmentMarksTheCaptionAndLaterSwitchesWin) {
  TStartupSwitches s;
  s.ClubName = QStringLiteral("KNLTBTEST");
  s.Testversion = true;
  s.DevVersion = true;
  Session->Switches = s;
  Startup->InitEnvironment();
  EXPECT_EQ(Startup->Server(), Startup->Servers.Development);
  EXPECT_EQ(UI.Messages.size(), 2);
  EXPECT_EQ(Session->Caption(), Program().ProductTitle +
                                    QStringLiteral(" - *** TESTOMGEVING *** - *** TESTOMGEVING *** - *** DEV "
                                                   "ENVIRONMENT ***"));
}

// The upload and the publishing reach the server the installation's "jx.ini" names; an
// environment switch sends them to its own server instead.
TEST_F(StartupTest, ThePlatformServerComesFromTheIniFileUnlessASwitchChoosesOne) {
  WriteText(Path(QStringLiteral("jx.ini")), "[KORVEL]\nSyncServer=https://sync.own.test\n");
  Startup->FormCreate(TStartupSwitches{});
  EXPECT_EQ(SyncServer(), QStringLiteral("https://sync.own.test"));
  TStartupSwitches s;
  s.Tempserver = true;
  Session->Switches = s;
  Startup->InitEnvironment();
  EXPECT_EQ(SyncServer(), QStringLiteral("https://") + Startup->Servers.Test);
  SetSyncServer(QString());
  SetPlatformWebAddress(QString());
}

// Only the federation editions take their federation's service from "jx.ini".
TEST_F(StartupTest, FederationEditionsReadTheirServiceAtStartUp) {
  WriteText(Path(QStringLiteral("jx.ini")), "[QOR]\nServiceHost=https://ws.federation.test\n");
  const TFederationServiceSettings saved = FederationServiceSettings();
  for (const auto& [edition, expected] :
       {std::pair{edJX, saved.Host}, std::pair{edDEZURA, QStringLiteral("https://ws.federation.test")}}) {
    FContext->Edition = edition;
    SetFederationServiceSettings(saved);
    Startup->FormCreate(TStartupSwitches{});
    EXPECT_EQ(FederationServiceSettings().Host, expected) << edition;
  }
  SetFederationServiceSettings(saved);
}

TEST_F(StartupTest, TheCommandLineOpensAFile) {
  const QString file = SmallFile(QStringLiteral("cmd.jx"));
  Startup->FormShow({file});
  EXPECT_TRUE(Session->IsOpen());
  EXPECT_FALSE(View.Calls.contains(QStringLiteral("CloseWindow 0")));
}

// The download never writes over a file, takes no password and ends the program.
TEST_F(StartupTest, AutoDownload) {
  const QString existing = SmallFile(QStringLiteral("there.jx"));
  const QByteArray before = [&] {
    QFile f(existing);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
  }();
  Startup->FormShow({QStringLiteral("-autodownload"), existing, QStringLiteral("T1"), QStringLiteral("anna"),
                     QStringLiteral("secret")});
  EXPECT_FALSE(Session->IsOpen());
  EXPECT_EQ(UI.Messages.size(), 1);
  EXPECT_TRUE(View.Calls.contains(QStringLiteral("CloseWindow 0")));
  QFile after(existing);
  after.open(QIODevice::ReadOnly);
  EXPECT_EQ(after.readAll(), before);

  View.Calls.clear();
  UI.Messages.clear();
  Dialogs.Present.insert(TDialog::TournamentWizard);
  const QString target = Path(QStringLiteral("Club Cup.jx"));
  Startup->FormShow({QStringLiteral("-AUTODOWNLOAD"), target, QStringLiteral("T1"), QStringLiteral("anna"),
                     QStringLiteral("secret")});
  EXPECT_TRUE(QFile::exists(target));
  EXPECT_EQ(Dialogs.Shown, QStringList{QStringLiteral("TournamentWizard T1 anna")});
  EXPECT_EQ(Session->TournamentName(), QStringLiteral("Club Cup"));
  EXPECT_EQ(Config.Tournament1, QStringLiteral("Club Cup"));
  EXPECT_TRUE(View.Calls.contains(QStringLiteral("CloseWindow 0")));
  EXPECT_TRUE(UI.Messages.isEmpty());
}

TEST_F(StartupTest, DrawSimulationFromTheCommandLine) {
  const QString file = Path(QStringLiteral("md.jx"));
  TDM::CreateFile(file);
  {
    TTournament t;
    TTournamentBuilder b(t);
    TEvent* md = b.Event("MD");
    TStage* main = b.Stage(md);
    b.KnockOut(md, 8)->SetStage(main);
    b.AssignIDs();
    main->SetID(1);
    WriteTournamentRows(file, t);
  }
  // Without the wizard the program stays open with the file, on page 9.
  Startup->FormShow({QStringLiteral("-BWFDRAW"), file});
  EXPECT_TRUE(Session->IsOpen());
  EXPECT_EQ(Session->ActivePage(), 9);
  EXPECT_FALSE(View.Calls.contains(QStringLiteral("CloseWindow 0")));
  Dialogs.Present.insert(TDialog::AutoLoot);
  Startup->FormShow({QStringLiteral("-BWFDRAW"), file});
  ASSERT_EQ(Dialogs.Shown.size(), 1);
  EXPECT_TRUE(Dialogs.Shown[0].startsWith(QStringLiteral("DrawSimulation")));
  EXPECT_TRUE(View.Calls.contains(QStringLiteral("CloseWindow 0")));
}

TEST_F(StartupTest, DroppedFiles) {
  const QString file = SmallFile(QStringLiteral("drop.jx"));
  Startup->DropFiles({file, file});
  EXPECT_FALSE(Session->IsOpen());
  Startup->DropFiles({Path(QStringLiteral("picture.png"))});
  EXPECT_TRUE(UI.Messages.isEmpty());
  Startup->DropFiles({file});
  EXPECT_TRUE(Session->IsOpen());
  Startup->DropFiles({Path(QStringLiteral("old.jxbackup"))});
  EXPECT_EQ(UI.Messages,
            QStringList{QStringLiteral("Information: Restoring a backup is not available in this version.")});
  Dialogs.Present.insert(TDialog::RestoreWizard);
  Startup->DropFiles({Path(QStringLiteral("old.jxbackup"))});
  EXPECT_EQ(Dialogs.Shown, QStringList{QStringLiteral("Restore ") + Path(QStringLiteral("old.jxbackup"))});
}

TEST_F(StartupTest, ClosingAsksAboutUnsentMessagesFirst) {
  struct TCase {
    const char* Name;
    bool Unsent;
    bool CloseAnswer;
  };
  const TCase cases[] = {{"nothing unsent", false, true}, {"unsent, then No to closing", true, false}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    Tournament.TournamentMessages().Clear();
    if (c.Unsent) {
      Tournament.TournamentMessages().Add();
      UI.ExpectYesNo(QStringLiteral("unsent messages"), true);
    }
    UI.ExpectYesNo(QStringLiteral("Do you want to close ") + Program().ProductTitle + u'?', c.CloseAnswer);
    EXPECT_EQ(Startup->FormCloseQuery(), c.CloseAnswer);
    EXPECT_TRUE(UI.AllUsed());
  }
}

TEST_F(StartupTest, ClosingStoresTheColumnWidthsAndWindowState) {
  Config.WColWidths = true;
  View.Widths[1] = {10, -1, 30, 40};
  const QString file = SmallFile(QStringLiteral("close.jx"));
  Session->OpenFile(file, false);
  Startup->FormClose();
  EXPECT_EQ(Config.MatchColWidth2, QStringLiteral("10\r\n-1\r\n30\r\n40"));
  EXPECT_FALSE(Config.Maximized);
  EXPECT_FALSE(Session->IsOpen());
  Startup->FormResize(900, 650);
  EXPECT_EQ(Config.FormWidth, 900);
  EXPECT_EQ(Config.FormHeight, 650);
}
