#include "foundation/programcontext.h"
#include "model/kernel/alltournamentkinds.h"
#include "results/entryoffenceform.h"
#include "results/frmentryoffenceproperties.h"
#include "tests/support/fakes.h"
#include "tests/support/recordingsink.h"
#include "tests/support/scripteduserinterface.h"
#include "tests/support/tournamentbuilder.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QPushButton>

namespace {

// A player with the entries a case asks for, and a new entry offence of him alone.
class EntryOffenceTest : public testing::Test {
 protected:
  void Build(int edition, int32_t organization, bool singles, bool doubles, int32_t singlesAcceptType = 1) {
    Context->Edition = edition;
    T.SetOrganization(organization);
    TTournamentBuilder b(T);
    Player = b.Person("Ash");
    if (singles) {
      TEntry* entry = b.Entry(b.Event("MS"));
      entry->SetPlayer1(Player);
      entry->AcceptType = singlesAcceptType;
    }
    if (doubles) {
      TEvent* md = b.Event("MD");
      md->EventType = 2;
      b.Entry(md)->SetPlayer1(Player);
    }
    Offence = NewOffence();
  }
  TCodeViolation* NewOffence() {
    TCodeViolation* v = T.CodeViolations().Add();
    v->SetMatch(nullptr);
    v->SetPlayer(Player);
    v->OffenceType = otEntryOffence;
    return v;
  }
  static QList<int64_t> Codes(const TChoiceField& field) {
    QList<int64_t> codes;
    for (const TChoiceItem& item : field.Items)
      codes << item.Code;
    return codes;
  }
  // A form on the offence with kind, method and reason chosen.
  void Choose(TEntryOffenceForm& form, int32_t kind, int32_t method, int32_t reason) {
    ASSERT_TRUE(form.Offence.SelectCode(kind)) << kind;
    form.OffenceChanged();
    ASSERT_TRUE(form.Method.SelectCode(method)) << method;
    if (reason) {
      ASSERT_TRUE(form.Reason.SelectCode(reason)) << reason;
    }
    form.ReasonChanged();
  }

  TScopedProgramContext Context;
  TTournament T;
  TScriptedUserInterface UI;
  TFakeClock Clock{EncodeDate(2025, 6, 2)};
  TPlayer* Player = nullptr;
  TCodeViolation* Offence = nullptr;
};

TEST_F(EntryOffenceTest, TheKindsFollowTheEditionAndThePlayersEntries) {
  struct TCase {
    const char* Name;
    int Edition;
    int32_t Organization;
    bool Singles, Doubles;
    int32_t AcceptType;
    QList<int64_t> Kinds;
  };
  const TCase cases[] = {
      {"juniors, doubles only", edDEZURA, 0, false, true, 1, {}},
      {"juniors, singles in qualifying and doubles", edDEZURA, 0, true, true, 2, {1, 3, 4, 5}},
      {"juniors, singles in the main draw", edDEZURA, 0, true, false, 1, {1, 3, 4}},
      {"professional circuit, doubles", edRERUD, 0, false, true, 1, {7, 5}},
      {"seniors, both", edRUREDI, 0, true, true, 1, {1, 3, 4, 6, 5}},
      {"beach, singles", edRURODE, 0, true, false, 1, {1, 4}},
      {"general edition, organization 17", edJX, 17, true, true, 1, {51, 52, 53}},
      {"general edition, organization 85", edJX, 85, true, false, 1, {4, 8, 9}},
      {"general edition", edJX, 0, true, true, 1, {}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    T.Clear();
    Build(c.Edition, c.Organization, c.Singles, c.Doubles, c.AcceptType);
    TEntryOffenceForm form(T, UI, Clock);
    form.SetCodeViolation(Offence);
    EXPECT_EQ(Codes(form.Offence), c.Kinds);
  }
}

TEST_F(EntryOffenceTest, TheProfessionalCircuitNamesItsDoublesKinds) {
  Build(edRERUD, 0, false, true);
  TEntryOffenceForm form(T, UI, Clock);
  form.SetCodeViolation(Offence);
  ASSERT_EQ(form.Offence.Count(), 2);
  EXPECT_EQ(form.Offence.Items[0].Text, QStringLiteral("ADE Withdrawal bef. Do Sign-in"));
  EXPECT_EQ(form.Offence.Items[1].Text, QStringLiteral("Do withdrawal after Do Sign-in"));
}

TEST_F(EntryOffenceTest, AnEmptyListStopsAtTheOffence) {
  Build(edDEZURA, 0, false, true);
  TEntryOffenceForm form(T, UI, Clock);
  form.SetCodeViolation(Offence);
  const TApplyResult result = form.Apply();
  EXPECT_EQ(result.Message, QStringLiteral("Please select a offence."));
  EXPECT_EQ(result.Kind, TMessageKind::Information);
}

TEST_F(EntryOffenceTest, MethodsAndReasonsFollowTheKind) {
  Build(edDEZURA, 0, true, false, 2);
  TEntryOffenceForm form(T, UI, Clock);
  form.SetCodeViolation(Offence);
  EXPECT_TRUE(form.QualAccept);
  form.Offence.SelectCode(1);
  form.OffenceChanged();
  EXPECT_EQ(Codes(form.Method), (QList<int64_t>{1, 13, 14, 2, 4, 5, 9}));
  EXPECT_EQ(Codes(form.Reason), (QList<int64_t>{1, 2, 3, 5, 6, 7, 8}));
  form.Offence.SelectCode(4);
  form.OffenceChanged();
  EXPECT_EQ(Codes(form.Method), (QList<int64_t>{7, 8, 10}));
  EXPECT_EQ(Codes(form.Reason), (QList<int64_t>{1, 5, 9, 7, 8}));
}

TEST_F(EntryOffenceTest, OneSinglesAndOneDoublesOffencePerPlayer) {
  Build(edRUREDI, 0, true, true);
  TCodeViolation* earlier = NewOffence();
  earlier->EntryOffence = 1;
  struct TCase {
    int32_t Kind;
    bool Refused;
  };
  for (const TCase& c : {TCase{3, true}, TCase{6, true}, TCase{4, true}, TCase{5, false}}) {
    SCOPED_TRACE(c.Kind);
    TEntryOffenceForm form(T, UI, Clock);
    form.SetCodeViolation(Offence);
    Choose(form, c.Kind, c.Kind == 4 || c.Kind == 6 ? 7 : 1, 1);
    const TApplyResult result = form.Apply();
    EXPECT_EQ(!result, c.Refused);
    if (c.Refused) {
      EXPECT_EQ(result.Message, QStringLiteral("You can only have 1 entry offence per event per player."));
      EXPECT_EQ(Offence->EntryOffence, 0) << "nothing written";
    }
  }
  // The offence itself does not count against itself.
  TEntryOffenceForm again(T, UI, Clock);
  again.SetCodeViolation(earlier);
  Choose(again, 3, 1, 1);
  EXPECT_TRUE(again.Apply());
}

TEST_F(EntryOffenceTest, ReasonsDecideTheTournamentKey) {
  Build(edRUREDI, 0, true, false);
  struct TCase {
    int32_t Reason;
    bool KeyEnabled;
    const char* Key;
    const char* Message;
    const char* Stored;
  };
  const TCase cases[] = {
      {2, true, "  ", "Please specify the relevant tournament key.", ""},
      {2, true, "T-1", "", "T-1"},
      {5, true, "", "Please specify the relevant tournament key.", ""},
      {3, false, "T-9", "", ""},
      {1, false, "T-9", "", "T-9"},
      {7, true, "", "", ""},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Reason);
    Offence->TournamentKey.clear();
    TEntryOffenceForm form(T, UI, Clock);
    form.SetCodeViolation(Offence);
    Choose(form, 1, 1, c.Reason);
    EXPECT_EQ(form.TournamentKey.Enabled, c.KeyEnabled);
    form.TournamentKey.Text = QString::fromLatin1(c.Key);
    form.Description.Text = QStringLiteral("noted");
    const TApplyResult result = form.Apply();
    EXPECT_EQ(result.Message, QString::fromLatin1(c.Message));
    if (result) {
      EXPECT_EQ(Offence->TournamentKey, QString::fromLatin1(c.Stored));
    }
  }
}

TEST_F(EntryOffenceTest, EmptyNotesWithMethodFiveOrReasonSevenOrEightNeedFollowUp) {
  Build(edRUREDI, 0, true, false);
  struct TCase {
    int32_t Method, Reason;
    const char* Notes;
    bool FollowUp;
  };
  for (const TCase& c : {TCase{5, 1, "", true}, TCase{1, 7, "", true}, TCase{1, 8, "", true},
                         TCase{5, 1, "called", false}, TCase{1, 1, "", false}}) {
    SCOPED_TRACE(c.Method * 100 + c.Reason);
    TEntryOffenceForm form(T, UI, Clock);
    form.SetCodeViolation(Offence);
    Choose(form, 1, c.Method, c.Reason);
    form.FollowUp.Checked = false;
    form.Description.Text = QString::fromLatin1(c.Notes);
    ASSERT_TRUE(form.Apply());
    EXPECT_EQ(Offence->FollowUp, c.FollowUp);
  }
}

TEST_F(EntryOffenceTest, Organization17InTheGeneralEditionHasNoReasonKeyOrFollowUp) {
  Build(edJX, 17, true, false);
  TEntryOffenceForm form(T, UI, Clock);
  EXPECT_FALSE(form.Reason.Visible);
  EXPECT_FALSE(form.TournamentKey.Visible);
  EXPECT_FALSE(form.FollowUp.Visible);
  form.SetCodeViolation(Offence);
  Choose(form, 52, 53, 0);
  EXPECT_EQ(Codes(form.Method), (QList<int64_t>{51, 52, 53, 54, 55}));
  EXPECT_TRUE(form.Reason.Items.empty());
  ASSERT_TRUE(form.Apply());
  EXPECT_EQ(Offence->EntryOffence, 52);
  EXPECT_EQ(Offence->WithdrawalMethod, 53);
}

TEST_F(EntryOffenceTest, TheDialogLoadsAndAppliesThroughItsLists) {
  Build(edRUREDI, 0, true, false);
  TRecordingSink sink(T);
  TfrmEntryOffenceProperties dialog(T, UI, Clock);
  dialog.SetCodeViolation(Offence);
  dialog.show();
  EXPECT_EQ(dialog.cbPlayer->currentText(), QStringLiteral("Ash"));
  dialog.cbOffence->setCurrentIndex(0);
  ASSERT_GT(dialog.cbMethod->count(), 0) << "choosing the kind filled the methods";
  dialog.cbMethod->setCurrentIndex(0);
  dialog.cbReason->setCurrentIndex(0);
  dialog.findChild<QPushButton*>(QStringLiteral("btnOK"))->click();
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_EQ(Offence->EntryOffence, 1);
  EXPECT_EQ(Offence->Reason, 1);
}

}  // namespace
