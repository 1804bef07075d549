#include "tests/app/appfixture.h"

#include "app/dialogs/onlineentrycounter.h"
#include "app/dialogs/programdialogs.h"
#include "app/main/frmmain.h"
#include "app/main/mainprogram.h"
#include "model/formats/scoringformat.h"
#include "online/synctransport.h"
#include "controls/korvellistview.h"
#include "model/venue/court.h"
#include "model/venue/location.h"
#include "setup/frmcopydays.h"
#include "setup/frmcreatecourts.h"
#include "setup/frmlocationproperties.h"
#include "setup/frmselectsurface.h"
#include "setup/frmmaaktijden.h"
#include "setup/frmqortournamentproperties.h"
#include "setup/frmscoreformatproperties.h"
#include "setup/frmtournamentproperties.h"
#include "tests/online/syncfakes.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCommandLinkButton>
#include <QDateEdit>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTest>

#include <QThread>

namespace {

// The program on its real dialogs; every dialog that runs is named in `Ran` and handled by
// `OnDialog` (Rejected when none is set).
class TournamentSetupTest : public AppTest {
 protected:
  TMainProgram& Start(const TStartupSwitches& switches = {}) {
    Real.SetUserInterface(&UI);
    Program = std::make_unique<TMainProgram>(UI, Config, Real, &Secrets);
    InstallProgramDialogs(*Program, Real, UI);
    Real.RunDialog = [this](QDialog& dialog) {
      Ran << dialog.objectName();
      dialog.show();
      QApplication::processEvents();
      Keep(dialog, dialog.objectName());
      return OnDialog ? OnDialog(dialog) : int(QDialog::Rejected);
    };
    Program->Create(switches);
    Program->Show({});
    return *Program;
  }
  void Keep(QWidget& widget, const QString& name) {
    QDir().mkpath(QStringLiteral(JX_ARTIFACTS_DIR));
    widget.grab().save(QStringLiteral(JX_ARTIFACTS_DIR) + u'/' + name + QStringLiteral(".png"));
  }
  static QAction* Action(TMainProgram& program, const char* name) {
    return program.Window().Action(QString::fromLatin1(name));
  }
  void TearDown() override {
    if (Program && Program->Window().isVisible()) {
      OnDialog = [](QDialog&) { return int(QDialog::Accepted); };
      Program->Window().close();
    }
    Program.reset();
    AppTest::TearDown();
  }

  TProgramDialogs Real;
  std::unique_ptr<TMainProgram> Program;
  QStringList Ran;
  std::function<int(QDialog&)> OnDialog;
};

TEST_F(TournamentSetupTest, PropertiesFromTheWindowInTheGeneralEdition) {
  FContext->Edition = edJX;
  TMainProgram& program = Start();
  program.Session().OpenFile(SmallFile(QStringLiteral("club.jx")), false);
  ASSERT_TRUE(program.Session().IsOpen());
  QAction* properties = Action(program, "TournamentProperties");
  ASSERT_NE(properties, nullptr);
  ASSERT_TRUE(properties->isEnabled());
  OnDialog = [](QDialog& dialog) {
    auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("edtTournamentName"));
    name->clear();
    QTest::keyClicks(name, QStringLiteral("Renamed Open"));
    dialog.findChild<QPushButton*>(QStringLiteral("Button1"))->click();
    return dialog.result();
  };
  properties->trigger();
  EXPECT_EQ(Ran, QStringList{"frmTournamentProperties"});
  // The window reads the settings again after the dialog.
  EXPECT_EQ(program.Session().TournamentName(), QStringLiteral("Renamed Open"));
  EXPECT_TRUE(UI.Messages.isEmpty()) << UI.Messages.join(u'\n').toStdString();
}

// The sub-dialogs the window has open from the properties: the start times, Select Days and
// the scoring format, each through the same RunDialog.
TEST_F(TournamentSetupTest, ThePropertiesOpenTheirSubDialogs) {
  FContext->Edition = edJX;
  TMainProgram& program = Start();
  program.Session().OpenFile(SmallFile(QStringLiteral("sub.jx")), false);
  QStringList sub;
  OnDialog = [&sub](QDialog& dialog) {
    if (dynamic_cast<TfrmMaakTijden*>(&dialog)) {
      sub << QStringLiteral("times");
      return int(QDialog::Accepted);
    }
    if (dynamic_cast<TfrmCopyDays*>(&dialog)) {
      sub << QStringLiteral("copy");
      return int(QDialog::Accepted);
    }
    if (auto* format = dynamic_cast<TfrmScoreFormatProperties*>(&dialog)) {
      sub << QStringLiteral("format");
      QTest::keyClicks(format->findChild<QLineEdit*>(QStringLiteral("Name")), QStringLiteral("Pro set"));
      for (QPushButton* button : format->findChildren<QPushButton*>())
        if (button->text() == QLatin1String("OK"))
          button->click();
      return format->result();
    }
    auto& properties = dynamic_cast<TfrmTournamentProperties&>(dialog);
    TTournamentPropertiesForm& form = properties.Form();
    // A day added on the Days page, then times for it from the generator.
    form.DaysAndTimes().Calendar = EncodeDate(2026, 4, 4);
    properties.findChild<QPushButton*>(QStringLiteral("Button7"))->click();
    properties.ShowPage(ppTimes);
    properties.findChild<QTableWidget*>(QStringLiteral("sgTimes"))->setCurrentCell(0, 0);
    properties.findChild<QPushButton*>(QStringLiteral("Button11"))->click();
    properties.findChild<QPushButton*>(QStringLiteral("Button26"))->click();
    properties.ShowPage(ppScore);
    properties.findChild<QPushButton*>(QStringLiteral("lvScoreAdd"))->click();
    return int(QDialog::Rejected);
  };
  Action(program, "TournamentProperties")->trigger();
  // "Select Days" lists the days of the model: the one added on the page is not there yet.
  EXPECT_EQ(sub, (QStringList{"times", "copy", "format"}));
  EXPECT_EQ(UI.Messages, QStringList{});
  EXPECT_NE(program.Tournament().ScoringFormats().ItemByName(QStringLiteral("Pro set")), nullptr);
  EXPECT_EQ(program.Tournament().TournamentDays().Count(), 0);  // cancelled: the added day went
}

// Locations and courts from the properties: a new location gets four courts through Create
// Courts, and keeps them when its own dialog is cancelled afterwards.
TEST_F(TournamentSetupTest, ALocationAddedFromThePropertiesGetsItsCourts) {
  FContext->Edition = edJX;
  TMainProgram& program = Start();
  program.Session().OpenFile(SmallFile(QStringLiteral("venue.jx")), false);
  QStringList sub;
  OnDialog = [&sub](QDialog& dialog) {
    if (auto* create = dynamic_cast<TfrmCreateCourts*>(&dialog)) {
      sub << QStringLiteral("create");
      QTest::keyClicks(create->findChild<QLineEdit*>(QStringLiteral("edtPrefix")), QStringLiteral("Court "));
      create->findChild<QPushButton*>(QStringLiteral("btnOK"))->click();
      return create->result();
    }
    if (auto* location = dynamic_cast<TfrmLocationProperties*>(&dialog)) {
      sub << QStringLiteral("location");
      location->findChild<QPushButton*>(QStringLiteral("btnCreate"))->click();
      EXPECT_EQ(location->lvCourt->ItemCount(), 4);
      return int(QDialog::Rejected);
    }
    auto& properties = dynamic_cast<TfrmTournamentProperties&>(dialog);
    properties.ShowPage(ppLocations);
    properties.findChild<QPushButton*>(QStringLiteral("lvLocationAdd"))->click();
    return int(QDialog::Rejected);
  };
  Action(program, "TournamentProperties")->trigger();
  EXPECT_EQ(sub, (QStringList{"location", "create"}));
  EXPECT_EQ(UI.Messages, QStringList{});
  const TLocations& locations = program.Tournament().Locations();
  ASSERT_EQ(locations.Count(), 1);
  ASSERT_EQ(locations[0]->Courts().Count(), 4);
  EXPECT_EQ(locations[0]->Courts()[3]->Name, QStringLiteral("Court 4"));
  EXPECT_GT(locations[0]->Courts()[3]->ID(), 0);
}

// An organization that wants a surface on every court asks for one when a file with a bare
// court opens, and gives it to that court.
TEST_F(TournamentSetupTest, OpeningAFileWithABareCourtAsksForItsSurface) {
  FContext->Edition = edJX;
  TStartupSwitches switches;
  switches.Organization = 104;
  TMainProgram& program = Start(switches);
  const QString file = SmallFile(QStringLiteral("bare.jx"));
  {
    SQLite::Database db(file.toStdString(), SQLite::OPEN_READWRITE);
    db.exec("INSERT INTO court (name, courtsurface, sortorder) VALUES ('1', 0, 1), ('2', 4, 2)");
  }
  OnDialog = [](QDialog& dialog) {
    auto& surfaces = dynamic_cast<TfrmSelectSurface&>(dialog);
    surfaces.lvSurface->SetSelected(1);
    surfaces.findChild<QPushButton*>(QStringLiteral("btnOK"))->click();
    return surfaces.result();
  };
  program.Session().OpenFile(file, false);
  ASSERT_TRUE(program.Session().IsOpen());
  EXPECT_EQ(Ran, QStringList{"frmSelectSurface"});
  EXPECT_EQ(UI.Messages, QStringList{"Information: All court surfaces have been set to Hardcourt. You can change "
                                     "individual courts to other surfaces if needed in tournament properties."});
  QStringList surfaces;
  for (const TCourt* court : program.Tournament().Courts())
    surfaces << QString::number(court->CourtSurface);
  EXPECT_EQ(surfaces, (QStringList{"2", "4"}));
  // Stored: the next opening asks nothing.
  Ran.clear();
  program.Session().OpenFile(file, false);
  EXPECT_TRUE(Ran.isEmpty());
}

// The juniors' edition opens its own dialog from "&Properties...", on the page asked for, and
// the window reads the settings and the times per day again afterwards.
TEST_F(TournamentSetupTest, PropertiesFromTheWindowInTheJuniorsEdition) {
  FContext->Edition = edDEZURA;
  TMainProgram& program = Start();
  program.Session().OpenFile(SmallFile(QStringLiteral("federation.jx")), false);
  ASSERT_TRUE(program.Session().IsOpen());
  QAction* properties = Action(program, "TournamentProperties");
  ASSERT_NE(properties, nullptr);
  ASSERT_TRUE(properties->isEnabled());
  EXPECT_TRUE(Real.Has(TDialog::TournamentProperties));
  OnDialog = [](QDialog& dialog) {
    auto& qor = dynamic_cast<TfrmQORTournamentProperties&>(dialog);
    EXPECT_EQ(qor.Form().ActivePage, int32_t(qpInfo));
    EXPECT_EQ(dialog.findChild<QLabel*>(QStringLiteral("lblCaption"))->text(), QStringLiteral("Info"));
    auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("edtToernooi"));
    name->clear();
    QTest::keyClicks(name, QStringLiteral("Junior Open"));
    qor.Form().TimesPerDay.SetValue(4);
    dialog.findChild<QPushButton*>(QStringLiteral("Button1"))->click();
    return dialog.result();
  };
  properties->trigger();
  EXPECT_EQ(Ran, QStringList{"frmQORTournamentProperties"});
  EXPECT_EQ(program.Session().TournamentName(), QStringLiteral("Junior Open"));
  EXPECT_EQ(program.Tournament().TournamentDays().NrOfTimesPerDay(), 4);
  EXPECT_TRUE(UI.Messages.isEmpty()) << UI.Messages.join(u'\n').toStdString();
  // The officials report's way in lands on the Officials page.
  OnDialog = [](QDialog& dialog) {
    EXPECT_EQ(dynamic_cast<TfrmQORTournamentProperties&>(dialog).Form().ActivePage, int32_t(qpOfficials));
    return int(QDialog::Rejected);
  };
  Real.ShowTournamentProperties(TPropertiesPage::Officials);
  EXPECT_EQ(Ran.size(), 2);
}

TEST_F(TournamentSetupTest, NewEndsInThePropertiesDialog) {
  FContext->Edition = edJX;
  Config.TournamentFolder = FDir.path();
  TMainProgram& program = Start();
  UI.ExpectSaveFile(Path(QStringLiteral("Winter Cup.jx")));
  Action(program, "TournamentNew")->trigger();
  ASSERT_TRUE(program.Session().IsOpen()) << UI.Messages.join(u'\n').toStdString();
  ASSERT_FALSE(Ran.isEmpty());
  EXPECT_EQ(Ran.last(), QStringLiteral("frmTournamentProperties"));
}

TEST_F(TournamentSetupTest, ClosingShowsTheCloseConfirmation) {
  FContext->Edition = edJX;
  TMainProgram& program = Start();
  program.Session().OpenFile(SmallFile(QStringLiteral("close.jx")), false);
  QString question, backupHint;
  OnDialog = [&](QDialog& dialog) {
    question = dialog.findChild<QLabel*>(QStringLiteral("lblQuestion"))->text();
    backupHint = dialog.findChild<QCommandLinkButton*>(QStringLiteral("btnBackup"))->description();
    dialog.findChild<QPushButton*>(QStringLiteral("btnNo"))->click();
    return dialog.result();
  };
  program.Window().close();
  EXPECT_EQ(Ran, QStringList{"frmConfirmClose"});
  EXPECT_EQ(question, QStringLiteral("Do you want to close %1?").arg(::Program().ProductTitle));
  EXPECT_EQ(backupHint, QStringLiteral("Last backup: Never"));
  EXPECT_TRUE(program.Window().isVisible());
  OnDialog = [](QDialog& dialog) {
    dialog.findChild<QPushButton*>(QStringLiteral("btnYes"))->click();
    return dialog.result();
  };
  program.Window().close();
  EXPECT_FALSE(program.Window().isVisible());
  EXPECT_TRUE(UI.AllUsed());
}

TEST_F(TournamentSetupTest, SaveAsNewFromTheWindow) {
  FContext->Edition = edJX;
  TMainProgram& program = Start();
  const QString file = SmallFile(QStringLiteral("summer.jx"));
  program.Session().OpenFile(file, false);
  ASSERT_TRUE(Action(program, "TournamentSaveAs")->isEnabled());
  const QString target = Path(QStringLiteral("summer 2026.jx"));
  OnDialog = [&](QDialog& dialog) {
    if (dialog.objectName() != QLatin1String("frmTournamentSaveAs"))
      return int(QDialog::Rejected);
    EXPECT_FALSE(dialog.findChild<QPushButton*>(QStringLiteral("btnNext"))->isEnabled());
    UI.ExpectSaveFile(target);
    dialog.findChild<QPushButton*>(QStringLiteral("btnBrowse"))->click();
    EXPECT_EQ(dialog.findChild<QLineEdit*>(QStringLiteral("edtFileName"))->text(), target);
    dialog.findChild<QCheckBox*>(QStringLiteral("chkDeletePlayers"))->setChecked(false);
    Keep(dialog, QStringLiteral("saveasnew-chosen"));
    dialog.findChild<QPushButton*>(QStringLiteral("btnNext"))->click();
    return dialog.result();
  };
  UI.ExpectOkCancel(QStringLiteral("You will now save this tournament into a new file"), true);
  Action(program, "TournamentSaveAs")->trigger();
  EXPECT_EQ(Ran, (QStringList{"frmTournamentSaveAs", "frmTournamentProperties"}));
  EXPECT_EQ(program.DM().FileName(), QFileInfo(target).absoluteFilePath());
  EXPECT_TRUE(program.Session().TournamentName().startsWith(QStringLiteral("Copy of")));
  EXPECT_GT(program.Tournament().Players().Count(), 0);
  EXPECT_TRUE(UI.Messages.isEmpty()) << UI.Messages.join(u'\n').toStdString();
}

TEST_F(TournamentSetupTest, TheOnlineCountArrivesOnTheMainThread) {
  TScriptedTransport platform([](const QString&) {
    return TSyncReply{0,
                      TScriptedTransport::Reply(QStringLiteral(
                          "<GROUP ID=\"Result\"><GROUP ID=\"Events\"><GROUP ID=\"Event\"><ITEM ID=\"ID\" "
                          "TYPE=\"Integer\">7</ITEM><ITEM ID=\"NumOnlineEntries\" TYPE=\"Integer\">2</ITEM>"
                          "</GROUP></GROUP></GROUP>"))};
  });
  TOnlineEntryCounter counter(&platform);
  std::optional<int32_t> answer;
  bool answered = false;
  Qt::HANDLE thread = nullptr;
  counter.RequestOnlineEntryCount(QStringLiteral("202501011200001234"), 7, 5000,
                                  [&](std::optional<int32_t> count) {
                                    answer = count;
                                    answered = true;
                                    thread = QThread::currentThreadId();
                                  });
  EXPECT_FALSE(answered);  // the caller goes on at once
  for (int i = 0; i < 500 && !answered; ++i)
    QTest::qWait(10);
  ASSERT_TRUE(answered);
  EXPECT_EQ(thread, QThread::currentThreadId());
  EXPECT_EQ(answer, 2);
  const std::vector<QString> requests = platform.Requests();
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_TRUE(requests[0].contains(QStringLiteral("GETTOURNAMENTINFO")));
  EXPECT_TRUE(requests[0].contains(QStringLiteral("202501011200001234")));
  EXPECT_EQ(platform.Timeouts(), std::vector<int32_t>{5000});
  // Another event of the tournament is not in the answer: unknown.
  EXPECT_EQ(TOnlineEntryCounter::AskPlatform(QStringLiteral("x"), 8, 5000, &platform), std::nullopt);
}

}  // namespace
