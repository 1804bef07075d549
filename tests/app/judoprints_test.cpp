// The judo tournament's draw prints through the real main window and the program's own
// dialog factory: the mat planning's "Print Draw" and "Preview Draw", and "Make Draws..." of
// the Draws menu with "Print Draws" ticked.
#include "tests/app/appfixture.h"

#include "app/dialogs/programdialogs.h"
#include "app/main/frmmain.h"
#include "app/main/mainprogram.h"
#include "app/session/pages.h"
#include "model/events/stage.h"
#include "model/events/stageentry.h"
#include "model/people/entry.h"
#include "model/people/player.h"
#include "reports/drawprinter.h"
#include "scheduling/gui/frmjudoplanning.h"
#include "scheduling/judoplanning.h"
#include "tests/support/pdfreportrunner.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFileInfo>
#include <QPrinter>
#include <QTreeWidget>

namespace {

class JudoPrints : public AppTest {
 protected:
  void SetUp() override {
    AppTest::SetUp();
    Config.TournamentFolder = FDir.path();
    const QString file = BuiltFile(QStringLiteral("judo-prints.jx"), [](TTournamentBuilder& b) {
      b.KnockOut(b.Event("-60 kg"), 4);
      b.RoundRobin(b.Event("-66 kg"), 4);
      TEvent* open = b.Event("-73 kg");
      for (int i = 0; i < 3; ++i)
        b.Entry(open);
    });
    Real.SetUserInterface(&UI);
    Real.SetPlayerDatabaseFile(Path(QStringLiteral("jx.pd")));
    Program = std::make_unique<TMainProgram>(UI, Config, Real, &Secrets);
    Real.SetOwner(&Program->Window());
    Real.SetSession(&Program->Session());
    Real.SetDrawViews(&Program->DrawViews());
    Real.SetReportRunner(&Runner);
    Real.RunDialog = [this](QDialog& dialog) {
      Opened << dialog.objectName();
      return OnDialog ? OnDialog(dialog) : int(QDialog::Rejected);
    };
    Program->Create(TStartupSwitches{});
    Program->Show({});
    UI.ExpectOpenFile(file);
    Window().Action(QStringLiteral("TournamentOpen"))->trigger();
    ASSERT_TRUE(Program->Session().IsOpen());
    TTournament& t = Program->Tournament();
    t.SetSport(sportJudo);
    // Every player weighed in, every entry in its event's main draw stage.
    double weight = 55;
    for (TEvent* event : t.Events()) {
      if (event->Stages().IsEmpty())
        event->AddStageType(1);
      for (TEntry* entry : event->Entries()) {
        entry->Player1()->Weight = weight++;
        entry->Player1()->WeightChecked = true;
        entry->AddToStageType(1)->Save();
      }
    }
    Program->Session().ShowPage(pgMatSchedule);
    Planning = Window().findChild<TFrame_JudoPlanning*>();
    ASSERT_NE(Planning, nullptr);
  }
  void TearDown() override {
    SetCurrentPrinter(nullptr);
    OnDialog = [](QDialog& dialog) {
      return dialog.objectName() == QStringLiteral("frmConfirmClose") ? int(QDialog::Accepted)
                                                                      : int(QDialog::Rejected);
    };
    Window().close();
    UI.DropUnused();
    Program.reset();
    AppTest::TearDown();
  }

  TfrmMain& Window() { return Program->Window(); }
  TEvent* EventNamed(const char* name) {
    for (TEvent* event : Program->Tournament().Events())
      if (event->Name == QLatin1String(name))
        return event;
    return nullptr;
  }
  // Selects the events' rows on the mat planning's settings page.
  void SelectEvents(const QStringList& names) {
    QTreeWidget* list = Planning->EventList();
    for (int i = 0; i < list->topLevelItemCount(); ++i)
      list->topLevelItem(i)->setSelected(names.contains(list->topLevelItem(i)->text(0)));
  }
  void Trigger(const char* name) {
    QAction* action = Window().Action(QString::fromLatin1(name));
    ASSERT_NE(action, nullptr) << name;
    ASSERT_TRUE(action->isEnabled()) << name;
    action->trigger();
    QApplication::processEvents();
  }
  // What the runs were: "preview" or "print", and "landscape" (a pool sheet) or "portrait" (a
  // draw in sections).
  QStringList Runs() const {
    QStringList runs;
    for (const TPdfReportRunner::TRun& run : Runner.Runs)
      runs << QStringLiteral("%1 %2").arg(
          run.How == TReportRun::Preview ? "preview" : "print",
          !run.List.Pages.empty() && run.List.Pages[0].Landscape ? "landscape" : "portrait");
    return runs;
  }

  TProgramDialogs Real;
  TPdfReportRunner Runner{FDir.path()};
  std::unique_ptr<TMainProgram> Program;
  TFrame_JudoPlanning* Planning = nullptr;
  QStringList Opened;
  std::function<int(QDialog&)> OnDialog;
};

}  // namespace

// "Preview Draw" previews and "Print Draw" prints: the round robin as its pool sheet, the
// knock-out in sections from its own views, without opening the Print Draws dialog.
TEST_F(JudoPrints, MatPlanningPrintsAndPreviewsEachDrawItsOwnWay) {
  Planning->Pages()->setCurrentIndex(0);
  SelectEvents({QStringLiteral("-60 kg"), QStringLiteral("-66 kg")});
  Trigger("actJudoPreviewDraw");
  EXPECT_EQ(Runs(), (QStringList{"preview portrait", "preview landscape"}));
  EXPECT_TRUE(Opened.isEmpty()) << Opened.join(u',').toStdString();

  Runner.Runs.clear();
  const QString pdf = Path(QStringLiteral("printer.pdf"));
  QPrinter printer;
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(pdf);
  SetCurrentPrinter(&printer);
  SelectEvents({QStringLiteral("-60 kg"), QStringLiteral("-66 kg")});
  Trigger("actJudoPrintDraw");
  EXPECT_EQ(Runs(), QStringList{"print landscape"}) << "the pool sheet through the report runner";
  EXPECT_GT(QFileInfo(pdf).size(), 0) << "the knock-out's sections on the printer";
  EXPECT_TRUE(Opened.isEmpty()) << Opened.join(u',').toStdString();
  EXPECT_TRUE(UI.Messages.isEmpty()) << UI.Messages.join(u'\n').toStdString();
}

// "Make Draws..." of the Draws menu in judo draws the checked events, prints at once what it
// drew (not the event whose old draw was kept), and the mat planning's list shows it.
TEST_F(JudoPrints, MakeDrawsFromTheDrawsMenuPrintsWhatItDrewAndRefreshesTheList) {
  Planning->Pages()->setCurrentIndex(0);
  QTreeWidget* events = Planning->EventList();
  ASSERT_GT(events->topLevelItemCount(), 0);
  for (int i = 0; i < events->topLevelItemCount(); ++i)
    events->topLevelItem(i)->setText(0, QStringLiteral("stale"));
  OnDialog = [](QDialog& dialog) {
    EXPECT_EQ(dialog.objectName(), QStringLiteral("frmSelectJudoEvents"));
    auto* list = dialog.findChild<QTreeWidget*>(QStringLiteral("lvEvent"));
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
      const QString name = list->topLevelItem(i)->text(0);
      if (name == QStringLiteral("-60 kg") || name == QStringLiteral("-73 kg"))
        list->topLevelItem(i)->setCheckState(0, Qt::Checked);
    }
    auto* type = dialog.findChild<QComboBox*>(QStringLiteral("cbMakeDrawType"));
    type->setCurrentIndex(type->findData(jmdGroupByWeight));
    dialog.findChild<QCheckBox*>(QStringLiteral("chkPrintDraws"))->setChecked(true);
    for (QAbstractButton* button : dialog.findChildren<QAbstractButton*>())
      if (button->text() == QStringLiteral("OK"))
        button->click();
    return dialog.result();
  };
  QPrinter printer;
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(Path(QStringLiteral("printer.pdf")));
  SetCurrentPrinter(&printer);
  UI.ExpectYesNo(QStringLiteral("-60 kg already has draws"), false);
  Trigger("DrawMakeDraw");
  EXPECT_TRUE(UI.AllUsed());
  EXPECT_EQ(Opened, QStringList{"frmSelectJudoEvents"});
  ASSERT_EQ(EventNamed("-73 kg")->Draws().Count(), 1) << "one weight group of three";
  EXPECT_EQ(Runs(), QStringList{"print landscape"}) << "only the group drawn now, printed at once";
  ASSERT_EQ(Runner.Runs.size(), 1u);
  const QStringList texts = Runner.Runs[0].List.Pages[0].Texts();
  EXPECT_TRUE(texts.contains(QStringLiteral("-73 kg"))) << texts.join(u'|').toStdString();
  for (int i = 0; i < events->topLevelItemCount(); ++i)
    EXPECT_NE(events->topLevelItem(i)->text(0), QStringLiteral("stale")) << "the list is shown afresh";
  EXPECT_TRUE(UI.Messages.isEmpty()) << UI.Messages.join(u'\n').toStdString();
}
