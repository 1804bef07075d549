#include "tests/app/realdesk.h"

#include "app/roster/rosterpage.h"
#include "controls/korvellistview.h"
#include "tests/model/venue/venuefixture.h"

#include <QApplication>
#include <QDir>
#include <QLabel>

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
      {"EntryAutoSeed", "frmAutoSeed"},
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

}  // namespace
