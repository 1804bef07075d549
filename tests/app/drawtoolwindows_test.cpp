#include "tests/app/appfixture.h"

#include "app/dialogs/programdialogs.h"
#include "app/main/frmmain.h"
#include "app/main/mainprogram.h"
#include "app/roster/rosterpage.h"
#include "draws/gui/frmmakealldraws.h"
#include "tests/model/venue/venuefixture.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QLabel>

namespace {

// The program on its real dialogs over a small file with a day of play and two courts: each
// draw tool's action opens its window, recorded by name and closed at once.
class DrawToolWindowsTest : public AppTest {
 protected:
  TMainProgram& Start() {
    Real.SetUserInterface(&UI);
    Program = std::make_unique<TMainProgram>(UI, Config, Real, &Secrets);
    Real.SetOwner(&Program->Window());
    Real.SetSession(&Program->Session());
    Real.SetDrawViews(&Program->DrawViews());
    Real.RunDialog = [this](QDialog& dialog) {
      Opened << dialog.objectName();
      if (OnDialog)
        OnDialog(dialog);
      return int(QDialog::Rejected);
    };
    Program->Window().resize(1200, 760);
    Program->Create(TStartupSwitches{});
    Program->Show({});
    Program->Session().OpenFile(SmallFile(QStringLiteral("tools.jx")), false);
    TTournament& t = Program->Tournament();
    AddDay(t, EncodeDate(2026, 6, 1), {Hm(9, 0), Hm(10, 0), Hm(11, 0)});
    TTournamentBuilder b(t);
    TLocation* park = b.Location();
    park->Name = QStringLiteral("Park");
    for (const char* name : {"Centre", "Two"})
      b.Court(park)->Name = QString::fromLatin1(name);
    t.CourtAvailability = 1;
    return *Program;
  }
  void TearDown() override {
    if (Program) {
      Real.RunDialog = [](QDialog&) { return int(QDialog::Accepted); };
      Program->Window().close();
    }
    Program.reset();
    AppTest::TearDown();
  }

  TProgramDialogs Real;
  std::unique_ptr<TMainProgram> Program;
  QStringList Opened;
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
    Opened.clear();
    ASSERT_TRUE(program.Commands().Exists(QString::fromLatin1(c.Action)));
    program.Commands().Execute(QString::fromLatin1(c.Action));
    EXPECT_EQ(Opened, QStringList{QString::fromLatin1(c.Window)});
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
    dialog.show();
    QApplication::processEvents();
    dialog.grab().save(folder + QStringLiteral("/frmmakealldraws.png"));
  };
  program.Commands().Execute(QStringLiteral("actDrawMakeAllDraws"));
  EXPECT_EQ(capacity, "6");
}

}  // namespace
