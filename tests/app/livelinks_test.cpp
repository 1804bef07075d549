// The program's live links end to end, against the independent peers (linkpeer.py): a result
// the court controller reports fills the match dialog and is stored, the match-control link
// follows the open file, the TV link hears of saves, and the links' windows open from their
// commands and keys.
#include "tests/app/appfixture.h"

#include "app/courts/courtdesk.h"
#include "app/dialogs/programdialogs.h"
#include "app/links/livelinks.h"
#include "app/main/frmmain.h"
#include "app/main/mainprogram.h"
#include "app/resultentry/resultentry.h"
#include "draws/gui/livedrawdialog.h"
#include "links/gui/frmfinishedmatches.h"
#include "links/gui/frmmcinterface.h"
#include "links/gui/frmtvinterface.h"
#include "links/jxlivescore.h"
#include "links/jxmcbase.h"
#include "links/livetv.h"
#include "links/tournamenttv.h"
#include "results/frmmatchproperties.h"
#include "tests/support/linkpeerprocess.h"
#include "tests/support/localepin.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <thread>

namespace {

bool WaitForLinks(const std::function<bool()>& done, int timeOut = 20000) {
  QDeadlineTimer deadline(timeOut);
  while (!done()) {
    if (deadline.hasExpired())
      return false;
    QCoreApplication::processEvents();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

TMatch* MatchWithBothSides(TTournament& t) {
  for (TMatch* m : t.Matches())
    if (m->IsMatch() && m->Entry1() && m->Entry2())
      return m;
  return nullptr;
}

class LiveLinksAppTest : public AppTest {
 protected:
  // The program on its real dialogs and links, started with these switches, the file opened.
  TMainProgram& StartWith(const TStartupSwitches& switches, const QString& file) {
    Real.SetUserInterface(&UI);
    Program = std::make_unique<TMainProgram>(UI, Config, Real, &Secrets);
    InstallProgramDialogs(*Program, Real, UI);
    Program->Links().DataFolder = Path(u"data"_qs);
    Program->Links().OnLiveScoreCreated = [this](TJXLivescore& link) {
      link.SetServerPort(Controller ? Controller->Port() : 1);
      link.SetLocalPort(0);
      link.LocalAddresses = [] { return QStringList{u"10.0.0.5"_qs}; };
    };
    Program->Create(switches);
    Program->Show({});
    Program->Session().OpenFile(file, false);
    return *Program;
  }
  // The action of the controller's next request, empty when none came.
  QString NextGot() { return Controller->Next(u"GOT"_qs).value_or(QStringList()).value(0); }
  // Reads the controller's lines up to and including the court list of a connection.
  void Connected() {
    for (;;) {
      const auto got = Controller->Next(u"GOT"_qs);
      ASSERT_TRUE(got);
      if (got->value(0) == QLatin1String("GETCOURTLIST"))
        break;
    }
  }
  void TearDown() override {
    if (Program && Program->Session().IsOpen())
      Program->Session().CloseTournament();
    Program.reset();
    AppTest::TearDown();
  }

  TProgramDialogs Real;
  std::unique_ptr<TLinkPeerProcess> Controller;
  std::unique_ptr<TMainProgram> Program;
};

// A tennis result the controller reports fills the real match dialog; OK stores it in the
// file and the controller is told to clear the court.
TEST_F(LiveLinksAppTest, AReported76ResultFillsTheMatchDialogAndIsStored) {
  Controller = std::make_unique<TLinkPeerProcess>(u"controller"_qs);
  ASSERT_TRUE(Controller->Started()) << Controller->Error().toStdString();
  const QString file = SmallFile(u"tennis.jx"_qs);
  TStartupSwitches switches;
  switches.LiveScoresEnabled = true;
  TMainProgram& program = StartWith(switches, file);
  ASSERT_TRUE(program.Session().IsOpen());
  ASSERT_EQ(program.Tournament().Sport(), 0);
  TJXLivescore* link = program.Links().LiveScore();
  ASSERT_NE(link, nullptr);
  EXPECT_TRUE(program.Session().LiveScoresOn());
  Connected();

  // A court of the file, told to the controller by connecting again.
  TCourt* court = program.Tournament().Courts().Add();
  court->Name = u"Centre"_qs;
  court->Save();
  program.Session().ConnectLivescore();
  Connected();
  // The controller has answered once the link is idle: only then are its court codes known.
  ASSERT_TRUE(WaitForLinks([&] { return link->Worker().Idle() && link->HasCourt(court->ID()); }));

  TMatch* match = MatchWithBothSides(program.Tournament());
  ASSERT_NE(match, nullptr);
  const int32_t id = match->ID();
  ASSERT_TRUE(program.Session().Courts().DoMatchToCourt(match, court, false));
  EXPECT_EQ(NextGot(), u"CLEARCOURT"_qs);
  EXPECT_EQ(NextGot(), u"SETMATCHONCOURT"_qs);

  Controller->Command(u"finish %1 C%2 1 tennis 7-6:7-5,6-4:4-1"_qs.arg(link->Port()).arg(court->ID()));
  EXPECT_EQ(Controller->Next(u"SENT"_qs).value_or(QStringList()).join(u'\t'),
            u"MATCHFINISHED\tREPLY|MATCHFINISHED|1|None"_qs);
  EXPECT_EQ(link->FinishedMatchCount(), 1);
  // Tennis records the result but keeps the command hidden.
  EXPECT_FALSE(program.Session().Menus().Item(u"ExtraFinishedMatches"_qs).Visible);

  bool shown = false;
  Real.RunDialog = [&](QDialog& dialog) {
    auto& d = static_cast<TfrmMatchProperties&>(dialog);
    const TScore& score = d.Form().ScoreBox.Score;
    EXPECT_EQ((std::array{score.Side1(1), score.Side2(1), score.TieBreak(1)}), (std::array{7, 6, 5}));
    EXPECT_EQ((std::array{score.Side1(2), score.Side2(2)}), (std::array{6, 4}));
    EXPECT_TRUE(d.rgTeam1->isChecked());
    shown = true;
    d.Button3->click();  // OK
    return dialog.result();
  };
  match->Properties();
  ASSERT_TRUE(shown);
  EXPECT_EQ(match->Winner(), 1);
  EXPECT_EQ(NextGot(), u"CLEARCOURT"_qs);
  EXPECT_EQ(link->FinishedMatchCount(), 0);

  program.Session().CloseTournament();
  program.Session().OpenFile(file, false);
  ASSERT_TRUE(program.Session().IsOpen());
  const TMatch* stored = program.Tournament().Matches().ItemByID(id);
  ASSERT_NE(stored, nullptr);
  EXPECT_EQ(stored->Winner(), 1);
  EXPECT_EQ((std::array{stored->GetScores(1, 1), stored->GetScores(1, 2), stored->GetScores(1, 3)}),
            (std::array{7, 6, 5}));
  EXPECT_EQ((std::array{stored->GetScores(2, 1), stored->GetScores(2, 2)}), (std::array{6, 4}));
  UI.DropUnused();
}

// Table tennis shows "Finished Matches..." once a result is in; the command opens the window,
// Ctrl+Alt+Shift+F writes the copies into "finished.txt".
TEST_F(LiveLinksAppTest, FinishedMatchesAndItsKeyReachTheCopies) {
  Controller = std::make_unique<TLinkPeerProcess>(u"controller"_qs);
  ASSERT_TRUE(Controller->Started()) << Controller->Error().toStdString();
  TStartupSwitches switches;
  switches.LiveScoresEnabled = true;
  switches.Sport = 3;
  TMainProgram& program = StartWith(switches, SmallFile(u"tt.jx"_qs));
  ASSERT_EQ(program.Tournament().Sport(), 3);
  TJXLivescore* link = program.Links().LiveScore();
  Connected();
  EXPECT_FALSE(program.Commands().Exists(u"ExtraFinishedMatches"_qs) &&
               program.Session().Menus().Item(u"ExtraFinishedMatches"_qs).Visible);
  TMatch* match = MatchWithBothSides(program.Tournament());
  auto copy = std::make_unique<livescore::TMatch>();
  copy->ID = match->ID();
  copy->Winner = 2;
  copy->Team1Player1 = u"Ahn"_qs;
  link->FinishedMatches().Add(std::move(copy));
  link->OnMatchFinished(nullptr);
  EXPECT_TRUE(program.Session().Menus().Item(u"ExtraFinishedMatches"_qs).Visible);

  EXPECT_TRUE(
      program.Commands().HandleKey(Qt::Key_F, Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier));
  QFile finished(Path(u"data/finished.txt"_qs));
  ASSERT_TRUE(finished.open(QIODevice::ReadOnly));
  EXPECT_EQ(QString::fromUtf8(finished.readAll()),
            u"ID:%1 CourtID:0 Winner:2 T1P1:Ahn T2P1:\r\n"_qs.arg(match->ID()));

  QStringList seen;
  Real.RunDialog = [&](QDialog& dialog) {
    auto* window = dynamic_cast<TfrmFinishedMatches*>(&dialog);
    EXPECT_NE(window, nullptr);
    if (window)
      seen << window->List()->topLevelItem(0)->text(2);
    return int(QDialog::Rejected);
  };
  EXPECT_TRUE(program.Commands().Execute(u"ExtraFinishedMatches"_qs));
  EXPECT_EQ(seen, QStringList{u"Ahn"_qs});
  UI.DropUnused();
}

// The match-control link listens while the open file says so, answers with its tournament,
// and stops with the file.
TEST_F(LiveLinksAppTest, TheMatchControlLinkFollowsTheOpenFile) {
  TLinkPeerProcess mc(u"mc"_qs);
  ASSERT_TRUE(mc.Started()) << mc.Error().toStdString();
  const QString file = SmallFile(u"mc.jx"_qs);
  StoreSettings(file, [](TSettings& s) {
    s.SetSettingBool(u"MCEnabled"_qs, true);
    s.SetSettingString(u"MCPassword"_qs, u"Secret"_qs);
    s.SetSettingString(u"UniCode"_qs, u"20250601120000999"_qs);
  });
  Real.SetUserInterface(&UI);
  Program = std::make_unique<TMainProgram>(UI, Config, Real, &Secrets);
  Program->Links().MCLink().SetLocalPort(0);
  Program->Create(TStartupSwitches{});
  Program->Show({});
  Program->Session().OpenFile(file, false);
  TJXMCBase& link = Program->Links().MCLink();
  ASSERT_TRUE(link.Enabled());
  const QJsonObject command{{u"port"_qs, int(link.Port())},
                            {u"action"_qs, u"SENDTOURNAMENTINFO"_qs},
                            {u"password"_qs, u"Secret"_qs}};
  mc.Command(QString::fromUtf8(QJsonDocument(command).toJson(QJsonDocument::Compact)));
  const auto reply = mc.Next(u"REPLY"_qs);
  ASSERT_TRUE(reply);
  EXPECT_TRUE(reply->value(0).startsWith(u"REPLY|SENDTOURNAMENTINFO|1|None|password:False|Settings="_qs))
      << reply->value(0).toStdString();
  EXPECT_TRUE(reply->value(0).contains(u" Events="_qs));
  Program->Session().CloseTournament();
  EXPECT_FALSE(link.Enabled());
  UI.DropUnused();
}

// With the automatic TV updates on, a match saved alone reaches the TV server.
TEST_F(LiveLinksAppTest, ASavedMatchReachesTheTVServer) {
  TLinkPeerProcess tv(u"tv"_qs);
  ASSERT_TRUE(tv.Started()) << tv.Error().toStdString();
  const QString file = SmallFile(u"tv.jx"_qs);
  StoreSettings(file, [](TSettings& s) {
    s.SetSettingBool(u"LiveTVEnabled"_qs, true);
    s.SetSettingString(u"LiveTVIP"_qs, u"127.0.0.1"_qs);
    s.SetSettingInteger(u"WebID"_qs, 8);
  });
  TMainProgram& program = StartWith(TStartupSwitches{}, file);
  program.Links().LiveTV().LiveTVClient().SetServerPort(tv.Port());
  TMatch* match = MatchWithBothSides(program.Tournament());
  match->Save();
  const auto got = tv.Next(u"GOT"_qs);
  ASSERT_TRUE(got);
  EXPECT_EQ(got->join(u'\t'),
            u"SENDTOURNAMENTINFO\titems=TournamentID:8,OrganizationID:24 Matches=%1"_qs.arg(match->ID()));
  ASSERT_TRUE(WaitForLinks([&] { return !program.Links().LiveTV().LiveTVLog().isEmpty(); }));
  EXPECT_TRUE(program.Links().LiveTV().LiveTVLog().first().endsWith(u"Update match : OK"_qs));
  UI.DropUnused();
}

// The links' windows open from their commands and keys.
TEST_F(LiveLinksAppTest, TheLinksWindowsOpenFromTheirCommandsAndKeys) {
  TLinkPeerProcess screen(u"screen"_qs);
  ASSERT_TRUE(screen.Started()) << screen.Error().toStdString();
  Config.UpdateCableNews = true;
  Config.CableNewsIP = u"127.0.0.1"_qs;
  Config.CableNewsPort = screen.Port();
  const QString file = EmptyFile(u"draw.jx"_qs);
  {
    TTournament t;
    TTournamentBuilder b(t);
    TEvent* event = b.Event("MS");
    TStage* stage = b.Stage(event, 1);
    TDraw* group = b.RoundRobin(event, 3);
    group->SetStage(stage);
    b.AssignIDs();
    stage->SetID(50);
    for (TEntry* entry : t.Entries()) {
      TPlayer* player = t.Players().Add();
      player->SetID(entry->ID());
      player->LastName = u"Player %1"_qs.arg(entry->ID());
      entry->SetPlayer1(player);
    }
    WriteTournamentRows(file, t);
  }
  TMainProgram& program = StartWith(TStartupSwitches{}, file);
  program.Session().Menus()[u"actDrawLiveDraw"_qs].Visible = true;

  QStringList opened;
  Real.RunDialog = [&](QDialog& dialog) {
    opened << dialog.windowTitle();
    return int(QDialog::Rejected);
  };
  EXPECT_TRUE(program.Commands().Execute(u"extraJXNetwork"_qs));
  EXPECT_TRUE(
      program.Commands().HandleKey(Qt::Key_T, Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier));
  EXPECT_EQ(opened, (QStringList{u"Palvento Network"_qs, u"TV Interface"_qs}));

  ASSERT_TRUE(program.Commands().Execute(u"actDrawLiveDraw"_qs));
  TfrmLiveDraw* window = LiveDrawWindow();
  ASSERT_NE(window, nullptr);
  EXPECT_FALSE(window->isModal());
  ASSERT_GT(window->StageEntryList()->topLevelItemCount(), 0);
  // Each document travels on a connection of its own, and the screen takes them on threads of
  // its own, so the order they are read in is not the order they were sent in: the documents
  // of each step are awaited together and compared sorted.
  const auto documents = [&screen](int count) {
    QStringList roots;
    for (int i = 0; i < count; ++i)
      if (const auto doc = screen.Next(u"DOC"_qs))
        roots << doc->value(0) + (doc->value(0) == QLatin1String("COMMAND")
                                      ? u' ' + doc->value(1).section(u';', 0, 0)
                                      : QString());
    roots.sort();
    return roots;
  };
  // Opening the window sends the tournament; the profile button, the entry's profile.
  window->StageEntryList()->topLevelItem(0)->setSelected(true);
  window->Button(str::livedraw::Profile)->click();
  EXPECT_EQ(documents(2), (QStringList{u"COMMAND DISPLAY=PROFILE"_qs, u"TOURNAMENT2025"_qs}));
  // Taken off its line and copied back in: the screens get the document, then the group.
  window->DrawList()->topLevelItem(0)->setSelected(true);
  window->Button(str::livedraw::Remove)->click();
  window->StageEntryList()->topLevelItem(0)->setSelected(true);
  window->DrawList()->topLevelItem(0)->setSelected(true);
  window->Button(str::livedraw::CopyInDraw)->click();
  EXPECT_TRUE(UI.Messages.isEmpty()) << UI.Messages.join(u'|').toStdString();
  EXPECT_EQ(documents(3),
            (QStringList{u"COMMAND DISPLAY=LIVEDRAW"_qs, u"TOURNAMENT2025"_qs, u"TOURNAMENT2025"_qs}));
  window->close();
  UI.DropUnused();
}

}  // namespace
