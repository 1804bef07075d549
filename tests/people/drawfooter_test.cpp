#include "foundation/programcontext.h"
#include "model/information/replacement.h"
#include "model/kernel/alltournamentkinds.h"
#include "people/drawfooterform.h"
#include "people/frmdrawfooterproperties.h"
#include "tests/support/fakes.h"
#include "tests/support/scripteduserinterface.h"
#include "tests/support/tournamentbuilder.h"

#include <gtest/gtest.h>

#include <QLineEdit>

namespace {

class DrawFooter : public ::testing::Test {
 protected:
  void SetUp() override {
    Draw = B.KnockOut(B.Event("MS"), 4);
    Draw->Event()->Entries()[0]->SetPlayer1(Anders);
    Anders->FirstName = QStringLiteral("Al");
    Berg->FirstName = QStringLiteral("Bo");
  }
  TDrawFooterServices Services() {
    TDrawFooterServices services;
    services.SelectPlayer = [this] { return Chosen; };
    services.EditReplacement = [this](TReplacement* replacement) {
      replacement->Player1 = Anders;
      replacement->Player2 = Berg;
      replacement->Replacing1 = Berg;
      return ReplacementOk;
    };
    return services;
  }

  TScopedProgramContext FContext;
  TTournament T;
  TTournamentBuilder B{T};
  TScriptedUserInterface UI;
  TFakeClock Clock{45000.5};
  TDraw* Draw = nullptr;
  TPlayer* Anders = B.Person("Anders");
  TPlayer* Berg = B.Person("Berg");
  TPlayer* Chosen = nullptr;
  bool ReplacementOk = true;
};

TEST_F(DrawFooter, TheDefaultDateStaysInTheFormUntilApplied) {
  TDrawFooterForm form(T, UI, Clock, Services());
  form.SetDraw(Draw);
  EXPECT_EQ(form.DrawDate, 45000.5);
  EXPECT_EQ(Draw->DrawDate, 0);
  Chosen = Berg;
  form.ChooseRepresentative(1);
  EXPECT_EQ(form.RepresentativeText(1), Berg->LFName());
  form.Apply();
  EXPECT_EQ(Draw->DrawDate, 45000.5);
  EXPECT_EQ(Draw->Representative2, Berg);
  // A draw with its own date keeps it.
  Clock.Set(46000);
  form.SetDraw(Draw);
  EXPECT_EQ(form.DrawDate, 45000.5);
}

TEST_F(DrawFooter, LastDirectAcceptanceFromThePlayersEntry) {
  TDrawFooterForm form(T, UI, Clock, Services());
  form.SetDraw(Draw);
  Chosen = Anders;
  form.ChooseLastDirectAcceptance();
  EXPECT_EQ(form.LastDirectAcceptance, Draw->Event()->Entries()[0]->Caption(false));
  Chosen = Berg;
  form.ChooseLastDirectAcceptance();
  EXPECT_TRUE(form.LastDirectAcceptance.isEmpty());
  EXPECT_EQ(UI.Messages, QStringList{"Error: Player " + Berg->LFName() + " is not found in event " +
                                     Draw->Event()->FullName() + "."});
}

TEST_F(DrawFooter, ReplacementsAreAddedJoinedAndDeleted) {
  TDrawFooterForm form(T, UI, Clock, Services());
  form.SetDraw(Draw);
  ReplacementOk = false;
  EXPECT_EQ(form.AddReplacement(), -1);
  EXPECT_EQ(T.Replacements().Count(), 0);
  ReplacementOk = true;
  EXPECT_EQ(form.AddReplacement(), 0);
  ASSERT_EQ(form.ReplacementRows().size(), 1u);
  EXPECT_EQ(form.ReplacementRows()[0].LuckyLoser, Anders->LFName() + "/" + Berg->LFName());
  EXPECT_EQ(form.ReplacementRows()[0].Replacing, Berg->LFName());
  UI.ExpectYesNo(QStringLiteral("delete this replacement"), false);
  EXPECT_FALSE(form.DeleteReplacement(0));
  UI.ExpectYesNo(QStringLiteral("delete this replacement"), true);
  EXPECT_TRUE(form.DeleteReplacement(0));
  EXPECT_TRUE(form.ReplacementRows().empty());
}

TEST_F(DrawFooter, TheReplacementDialogShowsPartnersOnlyInDoubles) {
  TReplacement* replacement = T.Replacements().Add();
  replacement->SetDraw(Draw);
  replacement->Player1 = Anders;
  TfrmReplacementProperties dialog([this] { return Berg; });
  dialog.SetReplacement(Draw, replacement);
  EXPECT_TRUE(dialog.edtPlayers[1]->parentWidget()->isHidden());
  EXPECT_EQ(dialog.edtPlayers[0]->text(), Anders->LFName());
  Draw->Event()->EventType = 2;
  dialog.SetReplacement(Draw, replacement);
  EXPECT_FALSE(dialog.edtPlayers[1]->parentWidget()->isHidden());
  dialog.Form().Choose(2);
  dialog.Form().Apply();
  EXPECT_EQ(replacement->Replacing1, Berg);
}

}  // namespace
