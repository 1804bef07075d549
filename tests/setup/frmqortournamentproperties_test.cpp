#include "setup/frmqortournamentproperties.h"

#include "draws/qordrawnames.h"
#include "model/events/draw.h"
#include "model/matches/match.h"
#include "tests/setup/qorpropertiesfixture.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTreeWidget>
#include <QtTest/QTest>

namespace {

template <class T>
T* QorChild(QWidget& dialog, const char* name) {
  T* widget = dialog.findChild<T*>(QLatin1String(name));
  EXPECT_NE(widget, nullptr) << name;
  return widget;
}

// Screens of the dialog, kept for review beside the build.
void KeepQorPicture(QWidget& widget, const QString& name) {
  const QString folder = QDir::tempPath() + QStringLiteral("/jx-screens");
  QDir().mkpath(folder);
  widget.grab().save(folder + u'/' + name + QStringLiteral(".png"));
}

TEST_F(QorPropertiesTest, TheDialogKeepsANameTypedOffscreenInTwoEditions) {
  for (int edition : {edRERUD, edRUREDI}) {
    SCOPED_TRACE(edition);
    UseEdition(edition);
    {
      TfrmQORTournamentProperties dialog(Context());
      dialog.show();
      auto* menu = QorChild<QListWidget>(dialog, "lvMenu");
      auto* pages = QorChild<QStackedWidget>(dialog, "PageControl1");
      ASSERT_TRUE(menu && pages);
      EXPECT_EQ(menu->count(), 9);
      EXPECT_EQ(QorChild<QLabel>(dialog, "lblCaption")->text(), QStringLiteral("Info"));
      EXPECT_EQ(QorChild<QLabel>(dialog, "lblReferee")->text(),
                edition == edRERUD ? QStringLiteral("QOR Supervisor:") : QStringLiteral("QOR Referee:"));
      EXPECT_EQ(QorChild<QComboBox>(dialog, "cbRegion")->isVisible(), edition == edRERUD);
      auto* name = QorChild<QLineEdit>(dialog, "edtToernooi");
      name->clear();
      QTest::keyClicks(name, QStringLiteral("Spring: Open"));
      emit name->editingFinished();  // leaving the field
      EXPECT_EQ(dialog.Form().TournamentName.Text, QStringLiteral("Spring  Open"));
      KeepQorPicture(dialog, QStringLiteral("qorproperties-%1-info").arg(edition));
      for (int row = 1; row < menu->count(); ++row) {
        menu->setCurrentRow(row);
        EXPECT_EQ(pages->currentIndex(), dialog.Form().ActivePage);
        KeepQorPicture(dialog, QStringLiteral("qorproperties-%1-page%2").arg(edition).arg(dialog.Form().ActivePage));
      }
      QorChild<QPushButton>(dialog, "Button1")->click();
      EXPECT_EQ(dialog.result(), int(QDialog::Accepted));
      EXPECT_TRUE(UI.Messages.isEmpty()) << UI.Messages.join(u'\n').toStdString();
    }
    TfrmQORTournamentProperties reopened(Context());
    EXPECT_EQ(QorChild<QLineEdit>(reopened, "edtToernooi")->text(), QStringLiteral("Spring  Open"));
  }
}

// Every picture of the menu is drawn at the style's small size in the middle of its square, so
// none of them (the style has some only small, others also large) stands out.
TEST_F(QorPropertiesTest, TheMenuPicturesAreAllOneSize) {
  UseEdition(edRERUD);
  TfrmQORTournamentProperties dialog(Context());
  auto* menu = QorChild<QListWidget>(dialog, "lvMenu");
  ASSERT_NE(menu, nullptr);
  const int glyph = menu->style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, menu);
  const QSize square = menu->iconSize();
  ASSERT_LT(glyph, square.width());
  const QRect middle(QPoint((square.width() - glyph) / 2, (square.height() - glyph) / 2), QSize(glyph, glyph));
  for (int row = 0; row < menu->count(); ++row) {
    const QImage image = menu->item(row)->icon().pixmap(square).toImage();
    SCOPED_TRACE(menu->item(row)->text().toStdString());
    ASSERT_EQ(image.deviceIndependentSize().toSize(), square);
    int outside = 0, inside = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x)
        if (qAlpha(image.pixel(x, y)) > 0)
          ++(middle.contains(QPoint(x, y)) ? inside : outside);
    EXPECT_EQ(outside, 0);
    EXPECT_GT(inside, 0);
  }
}

TEST_F(QorPropertiesTest, ARefusedRateShowsThePrizeMoneyPage) {
  UseEdition(edDEZURA);
  TfrmQORTournamentProperties dialog(Context());
  dialog.show();
  // The Prize Money page is not in this edition's menu; its rate is still checked.
  dialog.Form().ExchangeRate.Text = QStringLiteral("0");
  dialog.RefreshControls();
  QorChild<QPushButton>(dialog, "Button1")->click();
  EXPECT_EQ(UI.Messages, QStringList{"Error: Please enter a valid exchange rate."});
  EXPECT_EQ(QorChild<QStackedWidget>(dialog, "PageControl1")->currentIndex(), int(qpPrizeMoney));
  EXPECT_EQ(QorChild<QLabel>(dialog, "lblCaption")->text(), QStringLiteral("Prize Money"));
  EXPECT_NE(dialog.result(), int(QDialog::Accepted));
}

TEST_F(QorPropertiesTest, TheListsShowAndTickOffscreen) {
  UseEdition(edZIVOVA);
  TEvent* event = NewEvent("MS");
  event->QualDrawSize = 0;
  event->MainDrawSize = event->MainMaxEntries = 4;
  AssignQorDrawNames(DM, event);
  TfrmQORTournamentProperties dialog(Context());
  dialog.show();
  dialog.ShowPage(qpLivescore);
  auto* rounds = QorChild<QTreeWidget>(dialog, "lvRound");
  ASSERT_EQ(rounds->topLevelItemCount(), 2);
  QorChild<QPushButton>(dialog, "Button9")->click();
  EXPECT_EQ(rounds->topLevelItem(1)->checkState(0), Qt::Checked);
  rounds->topLevelItem(0)->setCheckState(0, Qt::Unchecked);
  EXPECT_FALSE(dialog.Form().Lists[qlRounds].Rows[0].Checked);
  QorChild<QPushButton>(dialog, "btnLivescoreOn")->click();
  EXPECT_EQ(static_cast<TMatch*>(dialog.Form().Lists[qlRounds].Rows[1].Entity)->Livescore(), 1);
  EXPECT_EQ(static_cast<TMatch*>(dialog.Form().Lists[qlRounds].Rows[0].Entity)->Livescore(), 0);
  KeepQorPicture(dialog, QStringLiteral("qorproperties-livescore"));
  dialog.ShowPage(qpEvents);
  auto* events = QorChild<QTreeWidget>(dialog, "lvEvent");
  ASSERT_EQ(events->topLevelItemCount(), 1);
  EXPECT_EQ(events->topLevelItem(0)->text(3), QStringLiteral("4"));
  // The Delete key deletes here too, after its question.
  events->setCurrentItem(events->topLevelItem(0));
  UI.ExpectYesNo(QStringLiteral("delete event MS"), true);
  QTest::keyClick(events, Qt::Key_Delete);
  EXPECT_EQ(events->topLevelItemCount(), 0);
  EXPECT_EQ(Tournament.Events().Count(), 0);
}

}  // namespace
