#include "foundation/programcontext.h"
#include "model/events/event.h"
#include "model/events/stage.h"
#include "model/formats/scoringformat.h"
#include "model/kernel/tournament.h"
#include "setup/frmstageproperties.h"
#include "setup/stagepropertiesform.h"
#include "tests/support/recordingsink.h"
#include "tests/support/scripteduserinterface.h"
#include "tests/support/tournamentbuilder.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace {

class StagePropertiesTest : public testing::Test {
 protected:
  StagePropertiesTest() {
    FContext->Edition = 0;
    FEvent = FBuild.Event("MS");
  }
  TScoringFormat* Format(const char* name) {
    TScoringFormat* format = T.ScoringFormats().Add();
    format->Name = QString::fromLatin1(name);
    return format;
  }
  static QStringList Texts(const TChoiceField& list) {
    QStringList texts;
    for (const TChoiceItem& item : list.Items)
      texts << item.Text;
    return texts;
  }
  TScopedProgramContext FContext;
  TTournament T;
  TRecordingSink FSink{T};
  TTournamentBuilder FBuild{T};
  TEvent* FEvent = nullptr;
};

const QStringList SelectableTypes = {"Qualifying", "Pre-Qualifying", "Playoff",     "Group Stage",
                                     "Lucky Losers", "Consolation", "Q-Consolation", "Extra"};

TEST_F(StagePropertiesTest, LocksAndFormatsFollowTheStageType) {
  struct TCase {
    int32_t Type;
    bool Locked;
    bool Formats;
    int32_t Selected;  // in the type list
  };
  for (const TCase& c : {TCase{1, true, true, 8}, TCase{9998, true, false, 8}, TCase{9999, true, false, 8},
                         TCase{2, false, true, 0}, TCase{3, false, false, 4}, TCase{99, false, true, 7},
                         TCase{7, false, true, -1}}) {
    TStage* stage = FBuild.Stage(FEvent, c.Type);
    stage->Name = QStringLiteral("Stage");
    TStagePropertiesForm form(T);
    form.SetStage(stage);
    EXPECT_EQ(!form.Name.Enabled, c.Locked) << c.Type;
    EXPECT_EQ(!form.Type.Enabled, c.Locked) << c.Type;
    EXPECT_EQ(form.ScoringFormatMain.Visible, c.Formats) << c.Type;
    EXPECT_EQ(form.ScoringFormatCons.Visible, c.Formats) << c.Type;
    EXPECT_EQ(form.Type.ItemIndex, c.Selected) << c.Type;
    QStringList types = SelectableTypes;
    if (c.Locked)
      types << StageTypeToText(c.Type);
    EXPECT_EQ(Texts(form.Type), types) << c.Type;
  }
}

TEST_F(StagePropertiesTest, ChecksInOrderAndStoresTheNameAsTyped) {
  TStage* stage = FBuild.Stage(FEvent, 7);  // a second draw: no type of the list
  stage->Name = QStringLiteral("Second");
  TStagePropertiesForm form(T);
  form.SetStage(stage);
  form.Name.Text = QStringLiteral("   ");
  TApplyResult result = form.Apply();
  EXPECT_EQ(result.Message, QStringLiteral("Please enter a stage name."));
  EXPECT_EQ(result.Field, &form.Name);
  form.Name.Text = QStringLiteral("  Round two ");
  result = form.Apply();
  EXPECT_EQ(result.Message, QStringLiteral("Please select a stage type."));
  EXPECT_EQ(result.Field, &form.Type);
  EXPECT_EQ(stage->Name, QStringLiteral("Second"));
  EXPECT_EQ(FSink.TakeLines(), QStringList{});
  form.Type.SelectCode(10);
  ASSERT_TRUE(form.Apply());
  EXPECT_EQ(stage->Name, QStringLiteral("  Round two "));
  EXPECT_EQ(stage->StageType, 10);
  EXPECT_EQ(FSink.TakeLines().filter(QStringLiteral("Stage")).size(), 1);
}

TEST_F(StagePropertiesTest, FormatsDefaultToNoneAndAHiddenOrUnknownFormatIsKept) {
  TScoringFormat* bestOf3 = Format("Best of 3");
  TScoringFormat* proSet = Format("Pro set");
  TStage* stage = FBuild.Stage(FEvent, 2);
  stage->Name = QStringLiteral("Q");
  stage->SetScoringFormat(bestOf3);
  {
    TStagePropertiesForm form(T);
    form.SetStage(stage);
    EXPECT_EQ(Texts(form.ScoringFormatMain), (QStringList{"<Use tournament default>", "Best of 3", "Pro set"}));
    EXPECT_EQ(form.ScoringFormatMain.ItemIndex, 1);
    EXPECT_EQ(form.ScoringFormatCons.ItemIndex, 0);
    form.ScoringFormatMain.ItemIndex = 0;
    form.ScoringFormatCons.ItemIndex = 2;
    ASSERT_TRUE(form.Apply());
    EXPECT_EQ(stage->ScoringFormat(), nullptr);
    EXPECT_EQ(stage->ScoringFormatCons(), proSet);
  }
  // A lucky-loser stage shows no formats and keeps what it had.
  stage->StageType = 3;
  stage->SetScoringFormat(bestOf3);
  {
    TStagePropertiesForm form(T);
    form.SetStage(stage);
    ASSERT_TRUE(form.Apply());
    EXPECT_EQ(stage->ScoringFormat(), bestOf3);
    EXPECT_EQ(stage->ScoringFormatCons(), proSet);
  }
  // A format that is not the tournament's leaves the list without a selection: it stays.
  TScoringFormats others(nullptr);
  TScoringFormat* foreign = others.Add();
  stage->StageType = 2;
  stage->SetScoringFormat(foreign);
  {
    TStagePropertiesForm form(T);
    form.SetStage(stage);
    EXPECT_FALSE(form.ScoringFormatMain.HasSelection());
    ASSERT_TRUE(form.Apply());
    EXPECT_EQ(stage->ScoringFormat(), foreign);
  }
  stage->SetScoringFormat(nullptr);
}

TEST_F(StagePropertiesTest, FederationEditionsHideTheConsolationFormatAndKeepIt) {
  FContext->Edition = 2;
  TScoringFormat* format = Format("Short sets");
  TStage* stage = FBuild.Stage(FEvent, 5);
  stage->Name = QStringLiteral("Cons");
  stage->SetScoringFormatCons(format);
  TStagePropertiesForm form(T);
  form.SetStage(stage);
  EXPECT_FALSE(form.ScoringFormatCons.Visible);
  EXPECT_TRUE(form.ScoringFormatMain.Visible);
  ASSERT_TRUE(form.Apply());
  EXPECT_EQ(stage->ScoringFormatCons(), format);
}

TEST_F(StagePropertiesTest, DialogBindsTheFormAndApplyThenCancelKeepsTheApplied) {
  TStage* stage = FBuild.Stage(FEvent, 1);
  stage->Name = QStringLiteral("Main Draw");
  TScriptedUserInterface ui;
  TfrmStageProperties dialog(T, ui);
  dialog.SetStage(stage);
  dialog.show();
  EXPECT_FALSE(dialog.edtName->isEnabled());
  EXPECT_FALSE(dialog.cbType->isEnabled());
  EXPECT_EQ(dialog.cbType->currentText(), QStringLiteral("Main Draw"));
  EXPECT_TRUE(dialog.cbScoringFormatCons->isVisible());

  TStage* qualifying = FBuild.Stage(FEvent, 2);
  qualifying->Name = QStringLiteral("Q");
  TfrmStageProperties second(T, ui);
  second.SetStage(qualifying);
  second.show();
  second.edtName->setText(QStringLiteral("Qualifying A"));
  emit second.edtName->textEdited(second.edtName->text());
  second.findChild<QPushButton*>(QStringLiteral("btnApply"))->click();
  second.findChild<QPushButton*>(QStringLiteral("btnCancel"))->click();
  EXPECT_EQ(second.result(), QDialog::Rejected);
  EXPECT_EQ(qualifying->Name, QStringLiteral("Qualifying A"));
  EXPECT_EQ(ui.Messages, QStringList{});
}

}  // namespace
