#include "exchange/frmimportschedule.h"
#include "exchange/importscheduleform.h"
#include "foundation/programcontext.h"
#include "model/kernel/alltournamentkinds.h"
#include "tests/model/venue/venuefixture.h"
#include "tests/scheduling/openedfile.h"
#include "tests/scheduling/planningdayfile.h"
#include "tests/support/fakes.h"
#include "tests/support/scripteduserinterface.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTreeWidget>

namespace {

constexpr TDateTime Day = 45820;

TMatch* UnscheduledMatch(TTournament& t, int32_t skip) {
  for (TMatch* match : t.Matches())
    if (match->IsMatch() && match->PlayTime() == 0 && skip-- == 0)
      return match;
  return nullptr;
}

class ImportSchedule : public testing::Test {
 protected:
  ImportSchedule() { Context->Clock = &Clock; }
  void SetUp() override {
    Open = Dir.filePath(QStringLiteral("open.jx"));
    Copy = Dir.filePath(QStringLiteral("copy.jx"));
    WritePlanningDayFile(Open, Day, 4);
    {
      TOpenedFile open(Open);
      open.DM.Settings().TournamentIdentity();
      TLocation* hall = open.Tournament.Locations().Add();
      hall->Name = QStringLiteral("Hall");
      hall->Save();
      TCourt* court = open.Tournament.Courts().Add();
      court->Name = QStringLiteral("3");
      court->SetLocation(hall);
      court->Save();
    }
    ASSERT_TRUE(QFile::copy(Open, Copy));
    TOpenedFile copy(Copy);
    TTournament& t = copy.Tournament;
    // One match on a court of the park, one on the hall's court.
    TMatch* park = UnscheduledMatch(t, 0);
    TMatch* hall = UnscheduledMatch(t, 1);
    ASSERT_TRUE(park && hall);
    ParkMatch = park->ID();
    HallMatch = hall->ID();
    for (TCourt* court : t.Courts()) {
      if (court->Name == u"1") {
        park->SetCourt(court);
        park->SetLocation(court->Location());
      }
      if (court->Name == u"3") {
        hall->SetCourt(court);
        hall->SetLocation(court->Location());
      }
    }
    park->SetPlayTime(Day + 10.0 / 24);
    park->matchOrder = 1;
    hall->SetPlayTime(Day + 11.0 / 24);
    park->Save();
    hall->Save();
  }
  TScopedProgramContext Context;
  TFakeClock Clock{Day - 3};
  TScriptedUserInterface UI;
  QTemporaryDir Dir;
  QString Open, Copy;
  int32_t ParkMatch = 0, HallMatch = 0;
};

TEST_F(ImportSchedule, TheDaysMatchesOfTickedLocationsAreScheduled) {
  const struct {
    const char* Name;
    bool Schedule;
    bool Yes;
    bool HallTicked;
    bool Park, Hall;
    int32_t Lines;
  } cases[] = {
      {"park only", true, true, false, true, false, 1},
      {"both", true, true, true, true, true, 2},
      {"No", true, false, true, false, false, 0},
      {"schedule unticked", false, true, true, false, false, 0},
  };
  for (const auto& c : cases) {
    const QString open = Dir.filePath(QStringLiteral("%1.jx").arg(QLatin1String(c.Name)));
    ASSERT_TRUE(QFile::copy(Open, open));
    TOpenedFile file(open);
    TImportScheduleForm form(file.Tournament, UI, open, file.DM.Settings().TournamentIdentity());
    ASSERT_EQ(form.DayIndex, 0) << c.Name;
    ASSERT_TRUE(form.ChooseFile(Copy)) << UI.Messages.join(u'\n').toStdString();
    form.Next();
    ASSERT_EQ(form.Page(), TImportScheduleForm::pgDay);
    for (auto& location : form.Locations)
      if (location.Caption == u"Hall")
        location.Checked = c.HallTicked;
    form.ImportSchedule = c.Schedule;
    if (c.Schedule)
      UI.ExpectYesNo(QStringLiteral("import the schedule"), c.Yes);
    form.Next();
    const TMatch* park = file.Tournament.Matches().ItemByID(ParkMatch);
    const TMatch* hall = file.Tournament.Matches().ItemByID(HallMatch);
    EXPECT_EQ(park->PlayTime() != 0, c.Park) << c.Name;
    EXPECT_EQ(hall->PlayTime() != 0, c.Hall) << c.Name;
    if (c.Park) {
      ASSERT_NE(park->Court(), nullptr);
      EXPECT_EQ(park->Court()->Name, QStringLiteral("1"));
      EXPECT_EQ(park->matchOrder, 1);
    }
    EXPECT_EQ(int32_t(form.Lines.size()), c.Lines) << c.Name;
  }
}

TEST_F(ImportSchedule, TheWizardWindowImports) {
  TOpenedFile file(Open);
  TImportScheduleForm form(file.Tournament, UI, Open, file.DM.Settings().TournamentIdentity());
  TfrmImportSchedule dialog(form, nullptr);
  dialog.show();
  auto* next = dialog.findChild<QPushButton*>(QStringLiteral("btnNext"));
  UI.ExpectOpenFile(Copy);
  dialog.findChild<QPushButton*>(QStringLiteral("Button3"))->click();
  ASSERT_TRUE(next->isEnabled());
  next->click();
  EXPECT_EQ(dialog.lvDay->currentRow(), 0);
  EXPECT_EQ(dialog.lvLocation->count(), 3);
  UI.ExpectYesNo(QStringLiteral("import the schedule"), true);
  next->click();
  EXPECT_EQ(dialog.lvMatch->topLevelItemCount(), 2);
  EXPECT_EQ(next->text(), QStringLiteral("Close"));
  next->click();
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_NE(file.Tournament.Matches().ItemByID(ParkMatch)->PlayTime(), 0);
}

}  // namespace
