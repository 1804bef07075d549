#include "exchange/fixturesform.h"
#include "exchange/fixturetemplateform.h"
#include "exchange/frmfixtures.h"
#include "exchange/frmfixturetemplateproperties.h"
#include "exchange/frmimportfixtures.h"
#include "exchange/importfixturesform.h"
#include "foundation/programcontext.h"
#include "model/events/draw.h"
#include "model/events/event.h"
#include "model/formats/fixture.h"
#include "model/formats/fixturetemplate.h"
#include "model/formats/fixturetemplateitem.h"
#include "model/kernel/tournament.h"
#include "tests/support/recordingsink.h"
#include "tests/support/scripteduserinterface.h"
#include "tests/support/tournamentbuilder.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTreeWidget>

namespace {

TEST(FixtureGridTest, RoundsAndStagesOfTheGrid) {
  const struct {
    int32_t Size, Stages;
    std::vector<int32_t> Rounds, StageOf;
    int32_t TotalRounds;
  } cases[] = {
      {4, 2, {1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6}, {1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2}, 6},
      {5, 1, {1, 1, 2, 2, 3, 3, 4, 4, 5, 5}, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, 5},
      {1, 1, {}, {}, 0},
  };
  for (const auto& c : cases) {
    const TFixtureGrid grid = FixtureGrid(c.Size, c.Stages);
    std::vector<int32_t> rounds, stages;
    for (const TFixtureGridRow& row : grid.Rows) {
      rounds.push_back(row.Round);
      stages.push_back(row.Stage);
    }
    EXPECT_EQ(rounds, c.Rounds) << c.Size << "/" << c.Stages;
    EXPECT_EQ(stages, c.StageOf) << c.Size << "/" << c.Stages;
    EXPECT_EQ(grid.TotalRounds, c.TotalRounds) << c.Size << "/" << c.Stages;
  }
}

class FixturesTest : public testing::Test {
 protected:
  FixturesTest() : Sink(T), B(T) {}
  TFixtureTemplate* Template(const char* name, int32_t size, int32_t stages, bool isDefault = false) {
    TFixtureTemplate* t = T.FixtureTemplates().Add();
    t->Name = QString::fromUtf8(name);
    t->DrawSize = size;
    t->Stages = stages;
    t->IsDefault = isDefault;
    return t;
  }
  TScopedProgramContext Context;
  TTournament T;
  TRecordingSink Sink;
  TTournamentBuilder B;
  TScriptedUserInterface UI;
};

TEST_F(FixturesTest, AttachingChecksSizeAndStages) {
  TDraw* single = B.RoundRobin(B.Event("A"), 6);
  TDraw* twice = B.RoundRobin(B.Event("B"), 6);
  twice->DrawType = 4;
  TFixtureTemplate* t = Template("Six", 6, 2);
  TFixturesForm form(T, UI);
  ASSERT_EQ(form.Draws.size(), 2u);
  EXPECT_FALSE(form.Attach(t, single));
  EXPECT_TRUE(form.Attach(t, twice));
  EXPECT_EQ(twice->FixtureTemplate, t);
  EXPECT_EQ(
      UI.Messages,
      QStringList{"Error: The number of stages(2) for the fixture does not match the type of the draw(1)."});
  UI.Messages.clear();
  EXPECT_FALSE(form.Attach(Template("Four", 4, 2), twice));
  EXPECT_EQ(UI.Messages,
            QStringList{"Error: The drawsize for the fixture(4) does not match the size of the draw(6)."});
  form.Clear(twice);
  EXPECT_EQ(twice->FixtureTemplate, nullptr);
}

TEST_F(FixturesTest, SetDefaultClearsOnlyTheSameSizeAndStages) {
  TFixtureTemplate* a = Template("A", 8, 2, true);
  TFixtureTemplate* b = Template("B", 8, 2);
  TFixtureTemplate* c = Template("C", 8, 1, true);
  TFixturesForm(T, UI).SetDefault(b);
  EXPECT_FALSE(a->IsDefault);
  EXPECT_TRUE(b->IsDefault);
  EXPECT_TRUE(c->IsDefault);
}

TEST_F(FixturesTest, ATemplateUsedInAFixtureIsNotDeleted) {
  TFixtureTemplate* used = Template("Used", 4, 1);
  T.Fixtures().Add()->FixtureTemplate = used;
  TFixturesForm form(T, UI);
  EXPECT_FALSE(form.DeleteTemplate(used));
  EXPECT_EQ(UI.Messages,
            QStringList{"Information: This fixture template is used in a fixture. It can not be deleted."});
  TFixtureTemplate* free = Template("Free", 4, 1);
  UI.ExpectYesNo(QStringLiteral("delete this fixture template"), true);
  EXPECT_TRUE(form.DeleteTemplate(free));
  EXPECT_EQ(T.FixtureTemplates().Count(), 1);
}

TEST_F(FixturesTest, TheWorkbookReadsBackAsItWasWritten) {
  TFixtureTemplate* t = Template("Four", 4, 1, true);
  for (const auto& [home, away, round] : {std::tuple{1, 2, 1}, std::tuple{3, 4, 1}, std::tuple{1, 3, 2}}) {
    TFixtureTemplateItem* item = T.FixtureTemplateItems().Add();
    item->SetFixtureTemplate(t);
    item->Team1 = home;
    item->Team2 = away;
    item->Round = round;
    item->Stage = 1;
  }
  Template("Empty", 6, 2);
  QTemporaryDir dir;
  const QString file = dir.filePath(QStringLiteral("fixtures.xlsx"));
  ExportFixtureTemplates(T, file);
  std::vector<TFixtureTemplateRecord> read;
  ASSERT_TRUE(ReadFixtureTemplates(file, UI, read));
  ASSERT_EQ(read.size(), 2u);
  EXPECT_EQ(read[0].Name, QStringLiteral("Four"));
  EXPECT_TRUE(read[0].IsDefault);
  ASSERT_EQ(read[0].Rows.size(), 3u);
  EXPECT_EQ(read[0].Rows[2].Home, 1);
  EXPECT_EQ(read[0].Rows[2].Away, 3);
  EXPECT_EQ(read[0].Rows[2].Round, 2);
  EXPECT_EQ(read[1].Stages, 2);
  EXPECT_FALSE(read[1].IsDefault);
  // Nothing reaches the tournament before the import proper; unticked templates never do.
  EXPECT_EQ(T.FixtureTemplates().Count(), 2);
  read[1].Ticked = false;
  ImportFixtureTemplates(T, read);
  ASSERT_EQ(T.FixtureTemplates().Count(), 3);
  EXPECT_EQ(T.FixtureTemplates()[2]->FixtureTemplateItems().Count(), 3);
}

TEST_F(FixturesTest, TheWindowAttachesTheSelectedTemplate) {
  TDraw* draw = B.RoundRobin(B.Event("A"), 4);
  Template("Four", 4, 1);
  TFixturesForm form(T, UI);
  TfrmFixtures dialog(T, form, UI, nullptr);
  dialog.show();
  ASSERT_EQ(dialog.lvDraw->topLevelItemCount(), 1);
  dialog.findChild<QPushButton*>(QStringLiteral("btnAttach"))->click();
  EXPECT_NE(draw->FixtureTemplate, nullptr);
  EXPECT_EQ(dialog.lvDraw->topLevelItem(0)->text(2), QStringLiteral("Four"));
  const QString folder = QDir::temp().filePath(QStringLiteral("palvento-import-dialog"));
  QDir().mkpath(folder);
  dialog.grab().save(folder + QStringLiteral("/fixtures.png"));
}

TEST_F(FixturesTest, TheTemplateDialogRebuildsAppliesAndCancels) {
  TFixtureTemplate* t = Template("Four", 4, 1);
  for (const auto& [home, away] : {std::pair{1, 2}, std::pair{3, 4}}) {
    TFixtureTemplateItem* item = T.FixtureTemplateItems().Add();
    item->SetFixtureTemplate(t);
    item->Team1 = home;
    item->Team2 = away;
    item->Round = 1;
    item->Stage = 1;
  }
  TFixtureTemplateForm form(T, UI);
  form.SetFixtureTemplate(t);
  ASSERT_EQ(form.Grid.size(), 6u);
  EXPECT_EQ(form.Grid[1][TFixtureTemplateForm::gcAway], QStringLiteral("4"));
  // Two stages: twelve rows, the pairings kept, rounds through both stages.
  form.Stages = 2;
  form.RebuildGrid();
  ASSERT_EQ(form.Grid.size(), 12u);
  EXPECT_EQ(form.Grid[0][TFixtureTemplateForm::gcHome], QStringLiteral("1"));
  EXPECT_EQ(form.Grid[11][TFixtureTemplateForm::gcRound], QStringLiteral("6"));
  EXPECT_EQ(form.Grid[6][TFixtureTemplateForm::gcStage], QStringLiteral("2"));
  form.Grid[2][TFixtureTemplateForm::gcRound] = QStringLiteral("7");
  EXPECT_TRUE(form.Warns(2, TFixtureTemplateForm::gcRound));
  EXPECT_FALSE(form.Warns(3, TFixtureTemplateForm::gcRound));
  // No name: refused; an invalid grid asks, and No keeps the dialog open.
  form.Name = QStringLiteral("  ");
  EXPECT_FALSE(form.Apply());
  EXPECT_TRUE(form.NameFocused);
  EXPECT_EQ(UI.Messages.last(), QStringLiteral("Error: Please enter a name."));
  form.Name = QStringLiteral("Four twice");
  UI.ExpectYesNo(QStringLiteral("Errors have been found"), false);
  EXPECT_FALSE(form.Apply());
  EXPECT_EQ(t->FixtureTemplateItems().Count(), 12);
  EXPECT_EQ(t->Name, QStringLiteral("Four twice"));
  // Cancel puts back what the dialog was opened with.
  form.Cancel();
  EXPECT_EQ(t->Name, QStringLiteral("Four"));
  EXPECT_EQ(t->Stages, 1);
  ASSERT_EQ(t->FixtureTemplateItems().Count(), 6);
  EXPECT_EQ(t->FixtureTemplateItems()[1]->Team2, 4);
}

TEST_F(FixturesTest, TheWindowAddsATemplateOnlyWithOK) {
  TFixturesForm form(T, UI);
  TfrmFixtures dialog(T, form, UI, nullptr);
  bool ok = false;
  dialog.RunDialog = [&ok](QDialog& d) {
    auto* properties = qobject_cast<TfrmFixtureTemplateProperties*>(&d);
    EXPECT_NE(properties, nullptr);
    if (!ok) {
      d.reject();
      return int(QDialog::Rejected);
    }
    properties->edtName->setText(QStringLiteral("Mine"));
    properties->udDrawSize->setValue(2);
    properties->udStages->setValue(1);
    EXPECT_EQ(properties->Grid->rowCount(), 1);
    properties->Grid->item(0, 0)->setText(QStringLiteral("1"));
    properties->Grid->item(0, 1)->setText(QStringLiteral("2"));
    // One pairing of two teams is a valid template: no question.
    properties->findChild<QPushButton*>(QStringLiteral("btnOK"))->click();
    return properties->result();
  };
  dialog.findChild<QPushButton*>(QStringLiteral("btnAddFixtureTemplate"))->click();
  EXPECT_EQ(T.FixtureTemplates().Count(), 0);
  ok = true;
  dialog.findChild<QPushButton*>(QStringLiteral("btnAddFixtureTemplate"))->click();
  ASSERT_EQ(T.FixtureTemplates().Count(), 1);
  EXPECT_EQ(T.FixtureTemplates()[0]->Name, QStringLiteral("Mine"));
  EXPECT_EQ(T.FixtureTemplates()[0]->FixtureTemplateItems().Count(), 1);
  EXPECT_EQ(dialog.lvFixtureTemplates->currentItem()->text(0), QStringLiteral("Mine"));
}

TEST_F(FixturesTest, TheImportWizardReadsLinksTicksAndAsksFirst) {
  TFixtureTemplate* t = Template("Two", 2, 1, true);
  TFixtureTemplateItem* item = T.FixtureTemplateItems().Add();
  item->SetFixtureTemplate(t);
  item->Team1 = 1;
  item->Team2 = 2;
  item->Round = 1;
  item->Stage = 1;
  Template("Other", 4, 1);
  QTemporaryDir dir;
  const QString file = dir.filePath(QStringLiteral("fixtures.xlsx"));
  ExportFixtureTemplates(T, file);
  T.FixtureTemplates().Clear();
  T.FixtureTemplateItems().Clear();
  Sink.Lines.clear();
  TImportFixturesForm form(T, UI);
  TfrmImportFixtures wizard(form, nullptr);
  wizard.show();
  auto* next = wizard.findChild<QPushButton*>(QStringLiteral("btnNext"));
  UI.ExpectOpenFile(file);
  wizard.findChild<QPushButton*>(QStringLiteral("btnBrowse"))->click();
  next->click();
  // Every box found its column by name.
  for (const TFieldLink& box : form.Boxes)
    EXPECT_TRUE(box.Linked());
  next->click();
  ASSERT_EQ(form.Records.size(), 2u);
  EXPECT_EQ(form.ResultRow(0), (QStringList{"Two", "2", "1", "Yes"}));
  EXPECT_EQ(form.ResultRow(1).at(3), QStringLiteral("No"));
  form.Records[1].Ticked = false;
  EXPECT_EQ(T.FixtureTemplates().Count(), 0);
  UI.ExpectYesNo(QStringLiteral("import the fixtures"), false);
  next->click();
  EXPECT_EQ(T.FixtureTemplates().Count(), 0);
  EXPECT_TRUE(Sink.Lines.isEmpty());
  UI.ExpectYesNo(QStringLiteral("import the fixtures"), true);
  next->click();
  ASSERT_EQ(T.FixtureTemplates().Count(), 1);
  EXPECT_TRUE(T.FixtureTemplates()[0]->IsDefault);
  next->click();
  EXPECT_EQ(wizard.result(), QDialog::Accepted);
}

TEST_F(FixturesTest, TheImportWizardWantsAllEightFields) {
  QTemporaryDir dir;
  const QString file = dir.filePath(QStringLiteral("fixtures.xlsx"));
  ExportFixtureTemplates(T, file);
  TImportFixturesForm form(T, UI);
  ASSERT_TRUE(form.OpenFile(file));
  form.Next();
  form.Boxes[TImportFixturesForm::fbRound].ItemIndex = 0;
  form.Next();
  EXPECT_EQ(form.Page(), TImportFixturesForm::pgFields);
  EXPECT_EQ(UI.Messages.last(), QStringLiteral("Error: Please make sure all fields are assigned."));
}

}  // namespace
