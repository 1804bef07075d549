#include "draws/gui/frmdrawproperties.h"
#include "draws/gui/frmdrawwizard.h"

#include "foundation/programcontext.h"
#include "model/events/stage.h"
#include "tests/storage/drawfixture.h"
#include "tests/support/scripteduserinterface.h"

#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>

namespace {

// The draw wizard's and the draw properties' windows on a real tournament file.
// JX_GRAB_DIR=<folder> saves a picture of each page for review.
class DrawWizardWindows : public DrawStorageTest {
 protected:
  void SetUp() override {
    DrawStorageTest::SetUp();
    // The wizard's pictures come from the system archive the build packs.
    FContext->ProgramFolder = QFileInfo(QStringLiteral(JX_SYSARCHIVE_FILE)).absolutePath() + u'/';
  }
  static void Grab(QWidget& widget, const QString& name) {
    const QString folder = qEnvironmentVariable("JX_GRAB_DIR");
    if (!folder.isEmpty())
      widget.grab().save(folder + u'/' + name + QStringLiteral(".png"));
  }
  TScopedProgramContext FContext;
  TScriptedUserInterface FUI;
};

TEST_F(DrawWizardWindows, WizardDrivenWithNextMakesTheDraws) {
  TEvent* event = Event("MS");
  TfrmDrawWizard window(FTournament, FUI, FDM.get());
  window.SetEvent(event);
  window.show();
  auto* structures = window.findChild<QListWidget*>(QStringLiteral("lbStructures"));
  ASSERT_NE(structures, nullptr);
  structures->setCurrentRow(window.Form().Structures.size() > 2 ? 2 : 0);
  ASSERT_EQ(window.Form().MyDrawSelection, 2);
  // The structure picture carries the captions of its two boxes.
  EXPECT_FALSE(window.imgStructure->pixmap().isNull());
  auto* next = window.findChild<QPushButton*>(QStringLiteral("btnNext"));
  ASSERT_NE(next, nullptr);
  Grab(window, QStringLiteral("drawwizard_page0"));
  for (int guard = 0; window.Form().Page() != 7 && guard < 10; ++guard) {
    next->click();
    Grab(window, QStringLiteral("drawwizard_page%1").arg(window.Form().Page()));
  }
  ASSERT_EQ(window.Form().Page(), 7);
  EXPECT_EQ(next->text(), "Finish");
  EXPECT_EQ(window.lvDraws->topLevelItemCount(), 9);
  next->click();
  EXPECT_EQ(window.result(), QDialog::Accepted);
  EXPECT_EQ(event->Draws().Count(), 9);
  EXPECT_TRUE(FUI.Messages.isEmpty()) << FUI.Messages.join(u'\n').toStdString();
}

TEST_F(DrawWizardWindows, ConsolationPageFollowsTheChoice) {
  TfrmDrawWizard window(FTournament, FUI, FDM.get());
  window.SetEvent(Event("MS"));
  window.show();
  auto* next = window.findChild<QPushButton*>(QStringLiteral("btnNext"));
  next->click();
  ASSERT_EQ(window.Form().Page(), 4);
  window.cbMainSize->setCurrentIndex(window.cbMainSize->findText(QStringLiteral("32")));
  next->click();
  ASSERT_EQ(window.Form().Page(), 5);
  window.rbConsolation[TDrawWizardForm::ccFullFeedIn]->click();
  EXPECT_TRUE(window.cbLastFeedIn->isEnabled());
  EXPECT_TRUE(window.cbConsPlayOff->isEnabled());
  EXPECT_EQ(window.cbLastFeedIn->currentText(), "R32");
  Grab(window, QStringLiteral("drawwizard_consolation"));
  window.rbConsolation[TDrawWizardForm::ccTriplePlate]->click();
  EXPECT_FALSE(window.cbConsPlayOff->isEnabled());
  EXPECT_FALSE(window.cbLastFeedIn->isEnabled());
}

TEST_F(DrawWizardWindows, StructurePicturesExistForEveryStructure) {
  FTournament.SetSport(sportBadminton);
  TfrmDrawWizard window(FTournament, FUI, FDM.get());
  for (const TDrawWizardForm::TItem& item : window.Form().Structures) {
    SCOPED_TRACE(item.Text.toStdString());
    const QImage picture = TfrmDrawWizard::StructurePicture(
        QStringLiteral("wizard\\draw%1.bmp").arg(item.Value), {"Group Stage", "Playoff"});
    EXPECT_GE(picture.width(), 404);
  }
  const QString folder = qEnvironmentVariable("JX_GRAB_DIR");
  if (!folder.isEmpty())
    TfrmDrawWizard::StructurePicture(QStringLiteral("wizard\\draw4.bmp"), {"Qualifying Stage", "Main Draw"})
        .save(folder + QStringLiteral("/drawwizard_picture4.png"));
}

TEST_F(DrawWizardWindows, PropertiesWindowAppliesOnOK) {
  TEvent* event = Event("MS");
  TStage* stage = event->AddStageType(stageMainDraw);
  stage->Save();
  TDraw* draw = MakeDraw(event, {1, 16});
  draw->SetStage(stage);
  draw->Save();
  TfrmDrawProperties window(FTournament, FUI, FDM.get());
  window.SetDraw(draw);
  window.show();
  Grab(window, QStringLiteral("drawproperties"));
  auto* name = window.findChild<QLineEdit*>(QStringLiteral("edtName"));
  ASSERT_NE(name, nullptr);
  EXPECT_EQ(name->text(), "Main");
  EXPECT_EQ(window.cbSize->currentText(), "16");
  window.cbConsolation->setCurrentIndex(window.cbConsolation->findText(ConsolationTypeToText(3)));
  EXPECT_TRUE(window.cbLastFeedIn->isEnabled());
  EXPECT_EQ(window.cbLastFeedIn->currentText(), "QF");
  name->setText(QStringLiteral(""));
  window.btnOK->click();
  EXPECT_TRUE(window.isVisible());
  EXPECT_EQ(FUI.Messages, QStringList({"Error: Please enter a name for this draw"}));
  name->setText(QStringLiteral("Feed-in"));
  window.btnOK->click();
  EXPECT_EQ(window.result(), QDialog::Accepted);
  EXPECT_EQ(draw->Name, "Feed-in");
  EXPECT_EQ(draw->Consolation, 3);
  EXPECT_TRUE(window.Form().ConsolationChanged);
}

}  // namespace
