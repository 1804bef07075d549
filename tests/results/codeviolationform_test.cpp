#include "foundation/programcontext.h"
#include "model/kernel/alltournamentkinds.h"
#include "results/codeviolationform.h"
#include "results/frmcodeviolationproperties.h"
#include "tests/support/fakes.h"
#include "tests/support/localepin.h"
#include "tests/support/recordingsink.h"
#include "tests/support/scripteduserinterface.h"
#include "tests/support/tournamentbuilder.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace {

class TFakePrint final : public ICodeViolationPrint {
 public:
  int Previews = 0;
  void PreviewCodeViolation(TCodeViolation*) override { ++Previews; }
};

// A singles knock-out of four; Match is the first semi-final. Violations are made as the
// match and player dialogs make them.
class CodeViolationFormTest : public testing::Test {
 protected:
  void Build(int edition, int32_t organization) {
    Context->Edition = edition;
    T.SetOrganization(organization);
    TTournamentBuilder b(T);
    Draw = b.KnockOut(b.Event("MS"), 4);
    const char* names[] = {"Ash", "Birch", "Cedar", "Dogwood"};
    int next = 0;
    for (TEntry* entry : T.Entries())
      entry->SetPlayer1(b.Person(names[next++]));
    Match = Draw->MatchByPlanning(2001);
    for (const char* name : {"Zeta", "Alpha"}) {
      TOfficial* official = T.Officials().Add();
      official->Name = QString::fromLatin1(name);
    }
  }
  TCodeViolation* NewViolation(TMatch* match, TPlayer* player = nullptr) {
    TCodeViolation* violation = T.CodeViolations().Add();
    violation->SetMatch(match);
    if (!match)
      violation->SetPlayer(player);
    return violation;
  }
  static QStringList Texts(const TChoiceField& field) {
    QStringList texts;
    for (const TChoiceItem& item : field.Items)
      texts << item.Text;
    return texts;
  }
  static QList<int64_t> Codes(const TChoiceField& field) {
    QList<int64_t> codes;
    for (const TChoiceItem& item : field.Items)
      codes << item.Code;
    return codes;
  }

  TScopedProgramContext Context;
  TTournament T;
  TScriptedUserInterface UI;
  TFakeClock Clock{EncodeDate(2025, 6, 2) + 0.4};
  TFakePrint Printer;
  TDraw* Draw = nullptr;
  TMatch* Match = nullptr;
};

TEST_F(CodeViolationFormTest, StepsAndCodesFollowTheOrganizationThenTheFederation) {
  struct TCase {
    const char* Name;
    int Edition;
    int32_t Organization;
    QStringList Steps;
    QList<int64_t> Codes;
    QString FirstCodeText;
  };
  const TCase cases[] = {
      {"general edition without a row", edJX, 0, {}, {}, {}},
      {"LTA",
       edJX,
       17,
       {"WARNING", "POINT", "GAME", "DEFAULT", "OFF COURT", "IMMEDIATE DEFAULT (Excl Failure to complete match)",
        "IMMEDIATE DEFAULT (Failure to complete match)"},
       {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 41, 29},
       "Unreasonable delay"},
      {"organization 31",
       edJX,
       31,
       {"CODE VIOLATION", "POINT PENALTY", "GAME PENALTY", "MATCH DEFAULT", "IMMEDIATE DEFAULT",
        "POST MATCH AND ON SITE"},
       {1, 2, 3, 4, 27, 6, 7, 8, 9, 10, 21, 49, 50, 23, 24, 25, 28, 29, 48},
       "Delay of Game"},
      {"professional circuit",
       edRERUD,
       0,
       {"<None>", "WARNING", "POINT", "GAME", "DEFAULT", "IMMEDIATE DEFAULT", "AFTER MATCH", "OFF COURT"},
       {34, 35, 4, 5, 2, 3, 6, 7, 8, 10, 21, 9, 28, 29, 32, 33, 39, 1, 42},
       "Punctuality 10 min"},
      {"beach", edRURODE, 0, {"<None>", "WARNING", "POINT", "GAME", "DEFAULT", "IMMEDIATE DEFAULT", "AFTER MATCH", "OFF COURT"},
       {35, 4, 5, 2, 3, 6, 7, 8, 10, 9, 28, 1, 42}, "Punctuality 15 min"},
      {"juniors", edDEZURA, 0, {"<None>", "WARNING", "POINT", "GAME", "DEFAULT", "IMMEDIATE DEFAULT", "AFTER MATCH", "OFF COURT"},
       {35, 4, 5, 2, 3, 6, 7, 8, 10, 43, 21, 9, 28, 29, 32, 33, 1, 42}, "Punctuality 15 min"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TScopedProgramContext scope;
    scope->Edition = c.Edition;
    TTournament t;
    t.SetOrganization(c.Organization);
    TCodeViolationForm form(t, UI, Clock, &Printer);
    EXPECT_EQ(Texts(form.Step), c.Steps);
    EXPECT_EQ(Codes(form.Code), c.Codes);
    EXPECT_EQ(form.Code.Count() ? form.Code.Items[0].Text : QString(), c.FirstCodeText);
    EXPECT_EQ(form.Fine.Visible, c.Edition == edRERUD);
    EXPECT_EQ(form.PrintButton.Visible, c.Edition != edJX);
    EXPECT_EQ(form.FollowUp.Visible, c.Organization != 17);
  }
  // A federation edition with an organization row has both rows, the organization's first.
  TScopedProgramContext scope;
  scope->Edition = edDEZURA;
  TTournament t;
  t.SetOrganization(98);
  TCodeViolationForm form(t, UI, Clock);
  EXPECT_EQ(form.Step.Count(), 8 + 8);
  EXPECT_EQ(form.Code.Items.front().Code, 1);
  EXPECT_EQ(form.Code.Items.back().Code, 42);
  EXPECT_EQ(form.Code.Items[0].Text, QStringLiteral("Delay of Game"));
}

TEST_F(CodeViolationFormTest, WithoutARowEveryApplyEndsAtTheCode) {
  Build(edJX, 0);
  TCodeViolation* v = NewViolation(Match);
  TCodeViolationForm form(T, UI, Clock);
  form.SetCodeViolation(v);
  EXPECT_EQ(Texts(form.Player), (QStringList{"Ash", "Birch"})) << "a singles match offers its two players";
  EXPECT_FALSE(form.Player.HasSelection());
  const TApplyResult none = form.Apply();
  EXPECT_EQ(none.Message, QStringLiteral("Please select a player."));
  EXPECT_EQ(none.Kind, TMessageKind::Information);
  form.Player.ItemIndex = 1;
  const TApplyResult result = form.Apply();
  EXPECT_EQ(result.Message, QStringLiteral("Please select a code."));
  EXPECT_EQ(result.Field, &form.Code);
  EXPECT_EQ(v->Player(), nullptr) << "nothing written";
}

TEST_F(CodeViolationFormTest, AViolationOfAPlayerAloneSelectsHimAndTheStepNoneWhereListed) {
  Build(edDEZURA, 0);
  TPlayer* ash = T.Entries()[0]->Player1();
  TCodeViolation* v = NewViolation(nullptr, ash);
  v->Date = Clock.Today();
  TCodeViolationForm form(T, UI, Clock);
  form.SetCodeViolation(v);
  EXPECT_EQ(Texts(form.Player), QStringList{"Ash"});
  EXPECT_EQ(form.Player.SelectedObject<TPlayer>(), ash);
  EXPECT_EQ(form.Step.SelectedText(), QStringLiteral("<None>")) << "a new violation's step 0";
  EXPECT_EQ(Texts(form.Official), (QStringList{"<None>", "Alpha", "Zeta"})) << "sorted, <None> first";
  EXPECT_EQ(form.Official.SelectedText(), QStringLiteral("<None>"));
  form.Code.SelectCode(28);
  form.Official.SelectObject(T.Officials()[0]);
  form.SetScore.Text = QStringLiteral("6-4");
  ASSERT_TRUE(form.Apply());
  EXPECT_EQ(v->Code, 28);
  EXPECT_EQ(v->Step, 0);
  EXPECT_EQ(v->Official, T.Officials()[0]);
  EXPECT_EQ(v->SetScore, QStringLiteral("6-4"));
  EXPECT_EQ(v->Player(), ash);
}

TEST_F(CodeViolationFormTest, CodesWithoutAStepKeepTheStoredStep) {
  Build(edRERUD, 0);
  TCodeViolation* v = NewViolation(Match);
  v->Step = 2;
  v->Fine = Currency::FromInt(50);
  TCodeViolationForm form(T, UI, Clock);
  form.SetCodeViolation(v);
  form.Player.ItemIndex = 0;
  form.Code.SelectCode(34);
  form.Step.SelectCode(4);
  ASSERT_TRUE(form.Apply());
  EXPECT_EQ(v->Step, 2) << "punctuality 10 min keeps the step";
  form.Code.SelectCode(35);
  form.Step.ItemIndex = -1;
  EXPECT_EQ(form.Apply().Message, QStringLiteral("Please select a step."));
  form.Step.SelectCode(4);
  ASSERT_TRUE(form.Apply());
  EXPECT_EQ(v->Step, 4);
}

TEST_F(CodeViolationFormTest, TheProfessionalCircuitAsksAboutAViolationWithoutAFine) {
  TScopedLocale locale(EnglishUS());
  Build(edRERUD, 0);
  TCodeViolation* v = NewViolation(Match);
  TCodeViolationForm form(T, UI, Clock);
  form.SetCodeViolation(v);
  form.Player.ItemIndex = 0;
  form.Code.SelectCode(5);
  form.Step.SelectCode(1);
  struct TCase {
    const char* Typed;
    bool Asked;
    bool Yes;
    bool Applied;
    int64_t Raw;
  };
  for (const TCase& c : {TCase{"", true, false, false, 0}, TCase{"abc", true, true, true, 0},
                         TCase{"0.00", true, true, true, 0}, TCase{"1.00015", false, false, true, 10002},
                         TCase{"1.00025", false, false, true, 10002}, TCase{"-12.5", false, false, true, -125000}}) {
    SCOPED_TRACE(c.Typed);
    v->Fine = Currency::FromRaw(99);
    form.Fine.Text = QString::fromLatin1(c.Typed);
    if (c.Asked)
      UI.ExpectYesNo(QStringLiteral("without a fine"), c.Yes);
    const TApplyResult result = form.Apply();
    EXPECT_EQ(bool(result), c.Applied);
    EXPECT_TRUE(result.Message.isEmpty());
    EXPECT_EQ(v->Fine.Raw(), c.Applied ? c.Raw : 99);
    EXPECT_TRUE(UI.AllUsed());
  }
}

TEST_F(CodeViolationFormTest, OtherEditionsKeepTheStoredFineAsItWas) {
  Build(edDEZURA, 0);
  TCodeViolation* v = NewViolation(Match);
  v->Fine = Currency::FromRaw(123456);  // 12.3456, shown as 12.35
  TCodeViolationForm form(T, UI, Clock);
  form.SetCodeViolation(v);
  EXPECT_FALSE(form.Fine.Visible);
  form.Player.ItemIndex = 0;
  form.Code.SelectCode(5);
  form.Step.SelectCode(1);
  ASSERT_TRUE(form.Apply());
  EXPECT_EQ(v->Fine.Raw(), 123456);
}

TEST_F(CodeViolationFormTest, Organization31NeedsAnOfficial) {
  Build(edJX, 31);
  TCodeViolation* v = NewViolation(Match);
  TCodeViolationForm form(T, UI, Clock);
  form.SetCodeViolation(v);
  form.Player.ItemIndex = 0;
  form.Code.SelectCode(6);
  form.Step.SelectCode(5);
  EXPECT_EQ(form.Apply().Message, QStringLiteral("Please select an official."));
  form.Official.SelectObject(T.Officials()[1]);
  EXPECT_TRUE(form.Apply());
}

// A refused check is told first; the record is previewed all the same, as last stored.
TEST_F(CodeViolationFormTest, PrintAppliesFirstAndARefusalStillPreviewsTheStoredRecord) {
  Build(edDEZURA, 0);
  TCodeViolation* v = NewViolation(Match);
  TCodeViolationForm form(T, UI, Clock, &Printer);
  form.SetCodeViolation(v);
  form.Player.ItemIndex = 0;
  form.Code.SelectCode(5);
  form.Step.SelectCode(1);
  EXPECT_TRUE(form.Print());
  EXPECT_EQ(Printer.Previews, 1);
  EXPECT_EQ(v->Code, 5);

  form.Player.ItemIndex = -1;
  form.Code.SelectCode(6);
  QStringList told;
  const TApplyResult refused = form.Print([&](const TApplyResult& result) {
    told << result.Message;
    EXPECT_EQ(Printer.Previews, 1) << "told before the preview";
  });
  EXPECT_EQ(refused.Message, QStringLiteral("Please select a player."));
  EXPECT_EQ(told, QStringList{QStringLiteral("Please select a player.")});
  EXPECT_EQ(Printer.Previews, 2);
  EXPECT_EQ(v->Code, 5) << "the record keeps what was stored";
}

TEST_F(CodeViolationFormTest, TheDialogAppliesOnOk) {
  Build(edDEZURA, 0);
  TRecordingSink sink(T);
  TCodeViolation* v = NewViolation(Match);
  TfrmCodeViolationProperties dialog(T, UI, Clock, &Printer);
  dialog.SetCodeViolation(v);
  dialog.show();
  EXPECT_FALSE(dialog.edtFine->isVisibleTo(&dialog));
  EXPECT_TRUE(dialog.btnPrint->isVisibleTo(&dialog));
  dialog.cbPlayer->setCurrentIndex(1);
  dialog.cbCode->setCurrentIndex(dialog.cbCode->findText(QStringLiteral("Verbal abuse")));
  dialog.cbStep->setCurrentIndex(dialog.cbStep->findText(QStringLiteral("POINT")));
  sink.TakeLines();
  dialog.findChild<QPushButton*>(QStringLiteral("btnOK"))->click();
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_EQ(v->Code, 6);
  EXPECT_EQ(v->Step, 2);
  EXPECT_EQ(v->Player()->LastName, QStringLiteral("Birch"));
  EXPECT_EQ(sink.Lines.size(), 1);
}

}  // namespace
