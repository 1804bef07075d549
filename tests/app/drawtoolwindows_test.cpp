#include "tests/app/realdesk.h"

#include "app/drawspage/drawtoolcommands.h"
#include "app/roster/rosterpage.h"
#include "controls/korvellistview.h"
#include "tests/model/venue/venuefixture.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QtTest/QTest>

namespace {

// The program on its real dialogs over a small file with a day of play and two courts: each
// draw tool's action opens its window, recorded by its name and closed at once.
class DrawToolWindowsTest : public TRealDeskTest {
 protected:
  TMainProgram& Start() {
    TMainProgram& program = StartWith(SmallFile(QStringLiteral("tools.jx")));
    TTournament& t = program.Tournament();
    AddDay(t, EncodeDate(2026, 6, 1), {Hm(9, 0), Hm(10, 0), Hm(11, 0)});
    TTournamentBuilder b(t);
    TLocation* park = b.Location();
    park->Name = QStringLiteral("Park");
    for (const char* name : {"Centre", "Two"})
      b.Court(park)->Name = QString::fromLatin1(name);
    t.CourtAvailability = 1;
    Answer = [this](QDialog& dialog) {
      Windows << dialog.objectName();
      if (OnDialog)
        OnDialog(dialog);
      return int(QDialog::Rejected);
    };
    return program;
  }

  QStringList Windows;
  std::function<void(QDialog&)> OnDialog;
};

TEST_F(DrawToolWindowsTest, EachToolActionOpensItsWindow) {
  TMainProgram& program = Start();
  ASSERT_TRUE(program.Session().IsOpen()) << UI.Messages.join(u'\n').toStdString();
  TTournament& t = program.Tournament();
  program.Window().RosterPage()->SelectEventInTrees(t.Events()[0]);
  const struct {
    const char* Action;
    const char* Window;
  } cases[] = {
      {"actDrawMakeAllDraws", "frmMakeAllDraws"}, {"DrawCalculate", "frmCalculation"},
      {"DrawMatchNrs", "frmMatchNumbers"},        {"EntryAutoAccept", "frmAutoAccept"},
      {"EntryAutoSeed", "frmAutoSeed"},               {"DrawLayout", "frmDrawLayout"},
      {"DrawMakeDraw", "frmAutoLoot"},            {"DrawMakeDrawQualifiers", "frmMakeDrawQualifiers"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Action);
    Windows.clear();
    ASSERT_TRUE(program.Commands().Exists(QString::fromLatin1(c.Action)));
    program.Commands().Execute(QString::fromLatin1(c.Action));
    EXPECT_EQ(Windows, QStringList{QString::fromLatin1(c.Window)});
  }
  // The capacity is the courts' over the day's slots: two courts in three slots.
  QString capacity;
  OnDialog = [&capacity](QDialog& dialog) {
    if (auto* label = dialog.findChild<QLabel*>(QStringLiteral("lblCapacity")))
      capacity = label->text();
    if (dialog.findChild<QLabel*>(QStringLiteral("imgWizard")) == nullptr)
      capacity += QStringLiteral(" without picture");
    const QString folder = QStringLiteral(JX_ARTIFACTS_DIR);
    QDir().mkpath(folder);
    QApplication::processEvents();
    dialog.grab().save(folder + QStringLiteral("/frmmakealldraws.png"));
  };
  program.Commands().Execute(QStringLiteral("actDrawMakeAllDraws"));
  EXPECT_EQ(capacity, "6");
  // The event wizards show their picture from the system archive.
  bool picture = false;
  OnDialog = [&picture](QDialog& dialog) {
    picture = dialog.findChild<QLabel*>(QStringLiteral("imgWizard")) != nullptr;
    const QString folder = QStringLiteral(JX_ARTIFACTS_DIR);
    QDir().mkpath(folder);
    QApplication::processEvents();
    dialog.grab().save(folder + QStringLiteral("/frmautoloot.png"));
  };
  program.Commands().Execute(QStringLiteral("DrawMakeDraw"));
  EXPECT_TRUE(picture);
  OnDialog = nullptr;
  CloseWindow();
}

// Delete Draw on the window: the draws selected in the roster's draw list go, with their rows.
TEST_F(DrawToolWindowsTest, DeleteDrawTakesTheSelectedRowsOfTheRosterDrawList) {
  TMainProgram& program = Start();
  TTournament& t = program.Tournament();
  TEvent* event = t.Events()[0];
  program.Window().RosterPage()->SelectEventInTrees(event);
  program.Window().RosterPage()->ShowRoster();
  TKorvelListview* list = program.Window().RosterPage()->DrawList();
  ASSERT_EQ(list->ItemCount(), event->Draws().Count());
  ASSERT_GT(list->ItemCount(), 0);
  list->SetSelected(0);
  UI.ExpectYesNo(QStringLiteral("delete 1 draws"), true);
  EXPECT_TRUE(program.Commands().Execute(QStringLiteral("DrawDelete")));
  EXPECT_EQ(event->Draws().Count(), 0);
  EXPECT_EQ(list->ItemCount(), 0);
  EXPECT_EQ(program.Window().RosterSubPage(), 1);
  CloseWindow();
}

// The make-draws settings reached from Make All Draws edit draw formats in the set-up's own
// draw-format dialog: Add keeps the format named there, Cancel on Add leaves none behind.
TEST_F(DrawToolWindowsTest, MakeDrawsSettingsAddDrawFormatsThroughTheFormatDialog) {
  TMainProgram& program = Start();
  TTournament& t = program.Tournament();
  const int32_t formats = t.DrawFormats().Count();
  QStringList opened;
  bool addEnabled = false;
  bool keep = true;
  Answer = [&](QDialog& dialog) {
    opened << dialog.objectName();
    if (dialog.objectName() == QLatin1String("frmDrawFormatProperties")) {
      if (!keep)
        return int(QDialog::Rejected);
      auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("edtName"));
      name->clear();
      QTest::keyClicks(name, QStringLiteral("Juniors"));
      dialog.findChild<QPushButton*>(QStringLiteral("btnOK"))->click();
      return dialog.result();
    }
    if (dialog.objectName() == QLatin1String("frmMakeAllDraws")) {
      // The settings window is modal on its own: drive it once it shows.
      QTimer::singleShot(0, &dialog, [&] {
        QWidget* settings = QApplication::activeModalWidget();
        ASSERT_NE(settings, nullptr);
        auto* add = settings->findChild<QPushButton*>(QStringLiteral("btnAddDrawFormat"));
        addEnabled = add->isEnabled();
        add->click();
        keep = false;
        add->click();
        static_cast<QDialog*>(settings)->reject();
      });
      dialog.findChild<QPushButton*>(QStringLiteral("btnSettings"))->click();
    }
    return int(QDialog::Rejected);
  };
  program.Commands().Execute(QStringLiteral("actDrawMakeAllDraws"));
  EXPECT_TRUE(addEnabled);
  EXPECT_EQ(opened, (QStringList{QStringLiteral("frmMakeAllDraws"), QStringLiteral("frmDrawFormatProperties"),
                                 QStringLiteral("frmDrawFormatProperties")}));
  ASSERT_EQ(t.DrawFormats().Count(), formats + 1);
  EXPECT_EQ(t.DrawFormats()[formats]->Name, "Juniors");
  CloseWindow();
}

// Filling a draw position by hand and pairing a Swiss round open their windows on the real desk.
TEST_F(DrawToolWindowsTest, SelectingAPositionsEntryOpensItsWindow) {
  TMainProgram& program = Start();
  TTournament& t = program.Tournament();
  ASSERT_FALSE(t.Draws().IsEmpty());
  TDraw* draw = t.Draws()[0];
  TMatch* position = nullptr;
  for (TMatch* match : draw->Matches())
    if (!match->Source1() && !position)
      position = match;
  ASSERT_NE(position, nullptr);
  position->SelectEntry();
  EXPECT_EQ(Windows, QStringList{QStringLiteral("frmSelectEntry")});
  // The Swiss ladder round of the draw's popup and of the result entry.
  Windows.clear();
  MakeSwissLadderRound(program.Session(), draw, 1);
  EXPECT_EQ(Windows, QStringList{QStringLiteral("frmMakeSwissLadder")});
  // The federation editions' draw wizard, as their make-draw command opens it for a stage.
  Windows.clear();
  TStage* stage = draw->Stage() ? draw->Stage() : draw->Event()->AddStageType(1);
  program.Session().Dialogs().ShowFederationDrawWizard(stage);
  EXPECT_EQ(Windows, QStringList{QStringLiteral("frmMakeDrawQOR")});
  CloseWindow();
}

}  // namespace

namespace {

// Add Draw and Draw Properties from the window: the wizard driven with Next makes the draw,
// the properties rename it and the roster's draw list shows it selected.
TEST_F(DrawToolWindowsTest, AddDrawAndDrawPropertiesOpenTheirWindows) {
  TMainProgram& program = Start();
  TTournament& t = program.Tournament();
  TEvent* event = t.Events()[0];
  program.Window().RosterPage()->SelectEventInTrees(event);
  const std::vector<TDraw*> before(event->Draws().begin(), event->Draws().end());
  const int32_t draws = event->Draws().Count();
  OnDialog = [](QDialog& dialog) {
    if (dialog.objectName() != QLatin1String("frmDrawWizard"))
      return;
    auto* next = dialog.findChild<QPushButton*>(QStringLiteral("btnNext"));
    for (int guard = 0; dialog.isVisible() && dialog.result() != QDialog::Accepted && guard < 10; ++guard)
      next->click();
  };
  ASSERT_TRUE(program.Commands().Exists(QStringLiteral("DrawAdd")));
  program.Commands().Execute(QStringLiteral("DrawAdd"));
  EXPECT_EQ(Windows, QStringList{"frmDrawWizard"});
  ASSERT_EQ(event->Draws().Count(), draws + 1);

  program.Window().RosterPage()->ShowRoster();
  TKorvelListview* list = program.Window().RosterPage()->DrawList();
  // The new draw, in the stage the wizard made for it.
  int32_t row = -1;
  for (int32_t i = 0; i < list->ItemCount(); ++i)
    if (std::find(before.begin(), before.end(), list->Item(i).Data) == before.end())
      row = i;
  ASSERT_GE(row, 0);
  list->SetSelected(row);
  TDraw* draw = static_cast<TDraw*>(list->Item(row).Data);
  Windows.clear();
  OnDialog = [](QDialog& dialog) {
    dialog.findChild<QLineEdit*>(QStringLiteral("edtName"))->setText(QStringLiteral("Renamed"));
    dialog.findChild<QPushButton*>(QStringLiteral("btnOK"))->click();
  };
  ASSERT_TRUE(program.Commands().Exists(QStringLiteral("DrawProperties")));
  program.Commands().Execute(QStringLiteral("DrawProperties"));
  EXPECT_EQ(Windows, QStringList{"frmDrawProperties"});
  EXPECT_EQ(draw->Name, "Renamed") << UI.Messages.join(u'\n').toStdString();
  ASSERT_TRUE(list->currentIndex().isValid());
  EXPECT_EQ(list->Item(list->currentIndex().row()).Data, draw);
  OnDialog = nullptr;
  CloseWindow();
}

}  // namespace
