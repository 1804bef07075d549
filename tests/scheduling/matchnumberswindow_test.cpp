#include "scheduling/gui/frmmatchnumbers.h"

#include "model/kernel/alltournamentkinds.h"
#include "tests/model/venue/venuefixture.h"
#include "tests/scheduling/openedfile.h"
#include "tests/support/fakes.h"
#include "tests/support/files/tournamentfile.h"
#include "tests/support/scripteduserinterface.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>

// The window numbers the chosen day's matches from its start value, in the order they are
// played, and the numbers are in the file when it is opened again.
TEST(MatchNumbersWindow, NumbersTheDayFromTheStartValue) {
  QTemporaryDir dir;
  const QString fileName = dir.filePath(QStringLiteral("numbers.jx"));
  WriteOpenedLargeTournamentFile(fileName, 32);
  const TDateTime date = EncodeDate(2025, 6, 2);
  std::vector<int32_t> ids;  // in playing order
  {
    TOpenedFile file(fileName);
    TTournament& t = file.Tournament;
    TTournamentDay* past = t.TournamentDays().Add();
    past->Date = date - 7;
    past->Save();
    TTournamentDay* day = t.TournamentDays().Add();
    day->Date = date;
    day->Save();
    // 10:00, then 09:00 second and first in its slot: played as the reverse of this order.
    const struct {
      int32_t Hour;
      int32_t Order;
    } times[] = {{10, 1}, {9, 2}, {9, 1}};
    for (TMatch* match : t.Matches()) {
      if (ids.size() == 3)
        break;
      if (!match->IsMatch() || !match->IsPlayable() || match->Winner() != 0 || match->PlayTime() != 0)
        continue;
      const auto& slot = times[ids.size()];
      match->SetPlayTime(date + Hm(slot.Hour, 0));
      match->matchOrder = slot.Order;
      match->Save();
      ids.insert(ids.begin(), match->ID());
    }
    ASSERT_EQ(ids.size(), 3u);
    TFakeClock clock(date - 1);
    TScriptedUserInterface ui;
    TfrmMatchNumbers dialog(t, clock, ui);
    ASSERT_EQ(dialog.lvDay->count(), 2);
    EXPECT_EQ(dialog.lvDay->currentRow(), 1);
    EXPECT_EQ(dialog.lblMatches->text(), "3");
    EXPECT_EQ(dialog.cbLocation->itemText(0), "<All>");
    dialog.lvDay->setCurrentRow(0);
    EXPECT_EQ(dialog.lblMatches->text(), "0");
    dialog.lvDay->setCurrentRow(1);
    dialog.udStartValue->setValue(101);
    dialog.btnOK->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
  }
  TOpenedFile again(fileName);
  int32_t expected = 101;
  for (int32_t id : ids) {
    const TMatch* match = again.Tournament.Matches().ItemByID(id);
    ASSERT_NE(match, nullptr);
    EXPECT_EQ(match->matchNr, expected) << id;
    EXPECT_EQ(match->FixtureMatchNr, expected) << id;
    ++expected;
  }
}
