#include "setup/frmtournamentproperties.h"
#include "setup/frmcopydays.h"
#include "tests/setup/propertiesfixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTreeWidget>
#include <QtTest/QTest>

namespace {

template <class T>
T* Child(QWidget& dialog, const char* name) {
  T* widget = dialog.findChild<T*>(QLatin1String(name));
  EXPECT_NE(widget, nullptr) << name;
  return widget;
}

// Screens of the dialogs, kept for review beside the build.
void KeepPicture(QWidget& widget, const QString& name) {
  const QString folder = QDir::tempPath() + QStringLiteral("/jx-screens");
  QDir().mkpath(folder);
  widget.grab().save(folder + u'/' + name + QStringLiteral(".png"));
}

TEST_F(PropertiesTest, TheDialogBindsThePagesOffscreen) {
  Tournament.TournamentDays().SetNrOfTimesPerDay(3);
  Day(2025, 5, 10, {"09:00", "10:30"});
  TfrmTournamentProperties dialog(Context());
  dialog.show();
  auto* menu = Child<QListWidget>(dialog, "lvMenu");
  auto* pages = Child<QStackedWidget>(dialog, "PageControl1");
  ASSERT_TRUE(menu && pages);
  EXPECT_EQ(menu->count(), 12);
  EXPECT_EQ(Child<QLabel>(dialog, "lblCaption")->text(), QStringLiteral("Info"));
  KeepPicture(dialog, QStringLiteral("tournamentproperties-info"));
  menu->setCurrentRow(4);  // Times
  EXPECT_EQ(pages->currentIndex(), int(ppTimes));
  EXPECT_EQ(Child<QLabel>(dialog, "lblCaption")->text(), QStringLiteral("Times"));
  auto* grid = Child<QTableWidget>(dialog, "sgTimes");
  ASSERT_EQ(grid->columnCount(), 3);
  EXPECT_EQ(grid->item(0, 1)->text(), QStringLiteral("10:30"));
  grid->item(0, 2)->setText(QStringLiteral("12:00"));
  EXPECT_EQ(dialog.Form().DaysAndTimes().Cell(3, 1), QStringLiteral("12:00"));
  KeepPicture(dialog, QStringLiteral("tournamentproperties-times"));

  // OK without a name: the error, the Info page and the dialog stays open.
  auto* ok = Child<QPushButton>(dialog, "Button1");
  ok->click();
  EXPECT_EQ(UI.Messages, QStringList{"Error: Please enter a name for this tournament."});
  EXPECT_EQ(pages->currentIndex(), int(ppInfo));
  EXPECT_TRUE(dialog.isVisible());
  QTest::keyClicks(Child<QLineEdit>(dialog, "edtTournamentName"), QStringLiteral("Club: Open"));
  ok->click();
  EXPECT_EQ(UI.Messages.size(), 1) << UI.Messages.join(u'\n').toStdString();
  EXPECT_EQ(dialog.result(), int(QDialog::Accepted));
  EXPECT_EQ(Settings().GetSettingString(QStringLiteral("Tournament"), QString()),
            QStringLiteral("Club: Open"));
  EXPECT_EQ(Tournament.TournamentDays()[0]->TournamentTimes()[2]->Time, EncodeTime(12, 0, 0, 0));
}

TEST_F(PropertiesTest, EveryPageShowsOffscreen) {
  Use(sportTennis, 17);
  Dialogs.Present = {TSetupDialog::ScoreFormatProperties, TSetupDialog::StartTimes};
  TfrmTournamentProperties dialog(Context());
  dialog.show();
  auto* menu = Child<QListWidget>(dialog, "lvMenu");
  for (int row = 0; row < menu->count(); ++row) {
    menu->setCurrentRow(row);
    KeepPicture(dialog, QStringLiteral("tournamentproperties-page%1").arg(dialog.Form().ActivePage));
  }
  EXPECT_TRUE(Child<QPushButton>(dialog, "lvScoreAdd")->isEnabled());
  EXPECT_FALSE(Child<QPushButton>(dialog, "lvEventAdd")->isEnabled());
  EXPECT_TRUE(Child<QPushButton>(dialog, "Button11")->isEnabled());
  EXPECT_FALSE(Child<QPushButton>(dialog, "Button26")->isEnabled());
  EXPECT_TRUE(Child<QCheckBox>(dialog, "chkShowMatchNrs")->isChecked());
  EXPECT_EQ(Child<QCheckBox>(dialog, "chkShowCourtInDraws")->text(), QStringLiteral("Show court in draws"));
  EXPECT_FALSE(Child<QComboBox>(dialog, "cbGrading")->isHidden());
  EXPECT_FALSE(Child<QComboBox>(dialog, "cbGrading")->isEnabled());
  EXPECT_FALSE(Child<QPushButton>(dialog, "Button14")->isEnabled());  // no import wizard yet
}

TEST_F(PropertiesTest, SelectDaysOffscreen) {
  Tournament.TournamentDays().SetNrOfTimesPerDay(1);
  Day(2025, 5, 10);
  TTournamentDay* second = Day(2025, 5, 11);
  TfrmCopyDays dialog(Tournament);
  dialog.SetDay(second);
  dialog.show();
  auto* to = Child<QListWidget>(dialog, "lbTo");
  ASSERT_EQ(to->count(), 2);
  EXPECT_EQ(to->item(0)->checkState(), Qt::Checked);
  KeepPicture(dialog, QStringLiteral("copydays"));
  Child<QPushButton>(dialog, "btnNone")->click();
  EXPECT_EQ(to->item(1)->checkState(), Qt::Unchecked);
  to->item(0)->setCheckState(Qt::Checked);
  Child<QListWidget>(dialog, "lbFrom")->clearSelection();
  Child<QPushButton>(dialog, "btnOK")->click();
  EXPECT_TRUE(dialog.isVisible());  // no source: OK does nothing
  Child<QListWidget>(dialog, "lbFrom")->item(1)->setSelected(true);
  Child<QPushButton>(dialog, "btnOK")->click();
  EXPECT_EQ(dialog.result(), int(QDialog::Accepted));
  const TCopyDaysResult result = dialog.Form().Result();
  EXPECT_EQ(result.Source, second);
  ASSERT_EQ(result.Targets.size(), 1u);
  EXPECT_EQ(result.Targets[0], Tournament.TournamentDays()[0]);
}

}  // namespace
