#include "draws/gui/frmautoloot.h"
#include "draws/gui/frmmakedrawqor.h"
#include "draws/gui/frmmakedrawqualifiers.h"
#include "model/events/link.h"
#include "tests/draws/drawmakerfixture.h"
#include "tests/support/scripteduserinterface.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTreeWidget>

namespace {

// The three wizards offscreen, driven with their buttons. JX_GRAB_DIR=<folder> saves a picture
// of each page for review.
struct LotteryWizardWindows : TDrawMakerFixture {
  TScriptedUserInterface UI;

  static void Grab(QWidget& widget, const QString& name) {
    const QString folder = qEnvironmentVariable("JX_GRAB_DIR");
    if (folder.isEmpty())
      return;
    widget.show();
    QApplication::processEvents();
    widget.grab().save(folder + u'/' + name + QStringLiteral(".png"));
  }
  static void Click(QWidget& window, const char* name) {
    auto* button = window.findChild<QPushButton*>(QLatin1String(name));
    ASSERT_NE(button, nullptr) << name;
    ASSERT_TRUE(button->isEnabled()) << name;
    button->click();
  }
  static QString Title(QWidget& window) {
    return window.findChild<QLabel*>(QStringLiteral("lblPageTitle"))->text();
  }
};

TEST_F(LotteryWizardWindows, TheAutomaticWizardRunsToItsResult) {
  Sport(2);  // badminton: the doubles-pairs box shows
  Draw(1, 8);
  Entries(6, 2);
  TfrmAutoLoot window(T, Random, UI, nullptr);
  window.SetStage(Stage);
  EXPECT_EQ(window.lvEvents->currentItem()->text(0), QStringLiteral("MS"));
  EXPECT_EQ(window.lvDraws->topLevelItemCount(), 1);
  int32_t topic = 0;
  window.SetPageHelp([&topic](int32_t context) { topic = context; });
  Click(window, "btnHelp");
  EXPECT_EQ(topic, 4120);
  Grab(window, QStringLiteral("frmautoloot-0"));
  Click(window, "btnNext");
  EXPECT_EQ(Title(window), QStringLiteral("Separation"));
  Click(window, "btnHelp");
  EXPECT_EQ(topic, 4150);
  EXPECT_TRUE(window.cbOddCouples->isVisibleTo(&window));
  window.rbSeparation[TAutoLootForm::sbClub]->click();
  EXPECT_TRUE(window.cbTopX->isEnabled());
  EXPECT_EQ(window.cbTopX->itemText(1), QStringLiteral("Separate top 2 from each Club"));
  window.rbSeparation[TAutoLootForm::sbNone]->click();
  EXPECT_FALSE(window.cbTopX->isEnabled());
  EXPECT_FALSE(window.rbFirstRound->isEnabled());
  window.rbSeparation[TAutoLootForm::sbClub]->click();
  Grab(window, QStringLiteral("frmautoloot-3"));
  Click(window, "btnNext");
  EXPECT_EQ(window.Form().Page, 4);
  EXPECT_EQ(window.Form().Maker().SeparationType, 1);
  EXPECT_EQ(window.lvLottery->topLevelItemCount(), 9);  // the draw's header and eight lines
  EXPECT_EQ(window.findChild<QPushButton*>(QStringLiteral("btnNext"))->text(), QStringLiteral("Finish"));
  Grab(window, QStringLiteral("frmautoloot-4"));
  Click(window, "btnBack");
  EXPECT_EQ(window.Form().Page, 3);
}

TEST_F(LotteryWizardWindows, TheFederationWizardShowsItsSeedsAndResult) {
  Context->Edition = edRUREDI;
  Event->MainDrawSize = 8;
  Draw(1, 8);
  Entries(6);
  TfrmMakeDrawQOR window(T, Random, UI, nullptr);
  window.SetStage(Stage);
  EXPECT_EQ(window.lblIntro->text(), QStringLiteral("You will now make the Main Draw"));
  EXPECT_EQ(window.lvEntries->headerItem()->text(4), QStringLiteral("Points"));
  Grab(window, QStringLiteral("frmmakedrawqor-0"));
  Click(window, "btnNext");
  EXPECT_EQ(Title(window), QStringLiteral("Make the Draw"));
  EXPECT_EQ(window.lblDrawSize->text(), QStringLiteral("8"));
  EXPECT_EQ(window.lblByes->text(), QStringLiteral("2"));
  Grab(window, QStringLiteral("frmmakedrawqor-1"));
  Click(window, "btnNext");
  EXPECT_EQ(Title(window), QStringLiteral("Seeds"));  // the masters edition may change seeds
  EXPECT_EQ(window.lvEntries->topLevelItemCount(), 6);
  Grab(window, QStringLiteral("frmmakedrawqor-2"));
  Click(window, "btnNext");
  EXPECT_EQ(Title(window), QStringLiteral("Result"));
  EXPECT_EQ(window.lvLottery->topLevelItemCount(), 9);
  EXPECT_FALSE(window.btnRemake->isVisibleTo(&window));
  Grab(window, QStringLiteral("frmmakedrawqor-3"));
}

TEST_F(LotteryWizardWindows, TheQualifiersWizardDealsTheTickedEntries) {
  TDraw* main = Draw(1, 8);
  TStage* qualifying = B.Stage(Event, 2);
  TDraw* qual = B.Generated(Event, 6, 8, qualifying, 2);
  for (TMatch* match : qual->Matches())
    if (!match->WinnerTo() && match->Planning() < 100000)
      match->SetEntry(Entry(QStringLiteral("Qualifier %1").arg(match->Planning()), {}, 0, {}, Event));
  for (int32_t line : {1, 8}) {
    TLink* link = T.Links().Add();
    link->SetSourceDraw(qual);
    main->EntryMatchByLineNr(line)->SetLink(link);
  }
  TfrmMakeDrawQualifiers window(T, Random, UI);
  window.SetDraw(main);
  EXPECT_EQ(window.lblMatches->text(), QStringLiteral("2 matches available for Q/LL"));
  Grab(window, QStringLiteral("frmmakedrawqualifiers-0"));
  Click(window, "btnNext");
  EXPECT_EQ(window.lvQualifiers->topLevelItemCount(), 2);
  window.lvQualifiers->topLevelItem(0)->setCheckState(0, Qt::Unchecked);
  EXPECT_EQ(window.Form().NumSelectedEntries, 1);
  Grab(window, QStringLiteral("frmmakedrawqualifiers-1"));
  Click(window, "btnNext");
  ASSERT_EQ(window.lvLottery->topLevelItemCount(), 2);
  QStringList teams;
  for (int i = 0; i < 2; ++i)
    teams << window.lvLottery->topLevelItem(i)->text(2);
  EXPECT_EQ(teams.filter(QStringLiteral("Bye")).size(), 1);
  Grab(window, QStringLiteral("frmmakedrawqualifiers-2"));
}

}  // namespace
