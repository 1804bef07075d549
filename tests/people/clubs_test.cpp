#include "controls/rowlist.h"
#include "foundation/displayformat.h"
#include "people/clubform.h"
#include "people/clubpropertiesform.h"
#include "people/frmclub.h"
#include "tests/people/peoplefixture.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

namespace {

// The sub-dialogs of the clubs dialog as a test answers them.
class TFakeClubDialogs final : public IClubDialogs {
 public:
  bool Answer = true;
  std::function<void(TClub*)> Fill;
  TClub* Chosen = nullptr;
  QStringList Calls;
  bool EditClub(TClub* club) override {
    Calls << QStringLiteral("club");
    if (Fill)
      Fill(club);
    return Answer;
  }
  bool EditDistrict(TDistrict*) override {
    Calls << QStringLiteral("district");
    return Answer;
  }
  TClub* SelectClub() override { return Chosen; }
};

class ClubsTest : public PeopleTest {
 protected:
  static QStringList Names(const TClubForm& form) {
    QStringList names;
    for (const auto& row : form.ClubRows)
      names << row.Captions.value(0);
    return names;
  }
  void Select(TClubForm& form, const TClub* club) {
    for (size_t i = 0; i < form.ClubRows.size(); ++i)
      if (form.ClubRows[i].Object == club)
        form.SelectedClub = int32_t(i);
  }
  TFakeClubDialogs Dialogs;
};

TEST_F(ClubsTest, FindListsTheClubsWhoseNameHoldsTheTextWithoutCaseOrAccents) {
  Club("Münchener TC");
  Club("TC Emden");
  Club("TC Mumbai");
  TClubForm form(T, UI, Dialogs);
  EXPECT_EQ(Names(form), (QStringList{"Münchener TC", "TC Emden", "TC Mumbai"}));
  form.ClubFind.Text = QStringLiteral(" mu");
  form.ClubFindChanged();
  EXPECT_EQ(Names(form), (QStringList{"Münchener TC", "TC Mumbai"}));
  form.SortClubs(0);
  EXPECT_EQ(Names(form), (QStringList{"TC Mumbai", "Münchener TC"})) << "the same column again reverses";
}

TEST_F(ClubsTest, AClubWithAPlayerIsKeptAndAnEmptyOneGoesAfterTheQuestion) {
  TClub* busy = Club("Busy");
  TClub* empty = Club("Empty");
  Person("Berg")->SetClub(busy);
  TClubForm form(T, UI, Dialogs);
  Select(form, busy);
  form.DeleteClub();
  EXPECT_EQ(UI.Messages, QStringList{QStringLiteral("Error: This club still has players assigned")});
  EXPECT_EQ(T.Clubs().Count(), 2);
  Select(form, empty);
  UI.ExpectYesNo(QStringLiteral("Are you sure you want to delete club Empty?"), false);
  form.DeleteClub();
  EXPECT_EQ(T.Clubs().Count(), 2);
  UI.ExpectYesNo(QStringLiteral("delete club Empty"), true);
  form.DeleteClub();
  EXPECT_EQ(T.Clubs().Count(), 1);
  EXPECT_EQ(Names(form), QStringList{"Busy"});
}

TEST_F(ClubsTest, MergingMovesPlayersTeamsAndPaymentsThenDeletesTheChosenClub) {
  TClub* kept = Club("Kept");
  TClub* removed = Club("Removed");
  TPlayer* anna = Person("Berg");
  anna->SetClub(removed);
  TPlayer* team = B.Team("Team 1");
  team->SetClub(removed);
  TPayment* payment = T.Payments().Add();
  payment->SetClub(removed);
  payment->Amount = Currency::FromInt(30);
  TClubForm form(T, UI, Dialogs);

  Dialogs.Chosen = kept;
  Select(form, kept);
  form.MergeClubs();
  EXPECT_EQ(T.Clubs().Count(), 2) << "a club merged with itself stays";

  Dialogs.Chosen = removed;
  Sink.TakeLines();
  form.MergeClubs();
  EXPECT_EQ(T.Clubs().Count(), 1);
  EXPECT_EQ(anna->Club(), kept);
  EXPECT_EQ(team->Club(), kept);
  EXPECT_EQ(payment->Club(), kept);
  EXPECT_EQ(kept->Payments().Total(), Currency::FromInt(30));
  EXPECT_TRUE(Sink.Lines.filter(QStringLiteral("delete Club")).size() == 1) << Sink.Lines.join(u',').toStdString();

  form.SelectedClub = -1;
  form.MergeClubs();
  EXPECT_EQ(UI.Messages, QStringList{QStringLiteral("Information: Please select a club")});
}

TEST_F(ClubsTest, ANewClubCancelledLeavesNothingAndOkNeedsASelection) {
  TClubForm form(T, UI, Dialogs);
  Dialogs.Answer = false;
  form.NewClub();
  EXPECT_EQ(T.Clubs().Count(), 0);
  EXPECT_FALSE(form.NewClubs);
  EXPECT_FALSE(form.Ok());
  EXPECT_EQ(UI.Messages, QStringList{QStringLiteral("Information: Please select a club")});
  Dialogs.Answer = true;
  Dialogs.Fill = [](TClub* club) { club->Name = QStringLiteral("New TC"); };
  form.NewClub();
  EXPECT_TRUE(form.NewClubs);
  ASSERT_TRUE(form.Ok());
  EXPECT_EQ(form.Club->Name, QStringLiteral("New TC"));
}

TEST_F(ClubsTest, OnlyJudoShowsFeesAndDue) {
  for (int32_t sport : {sportTennis, sportJudo}) {
    T.InitSport(sport, ttRacquet);
    TClubForm form(T, UI, Dialogs);
    TClubPropertiesForm properties(T, UI, Clock);
    const bool judo = sport == sportJudo;
    EXPECT_EQ(form.ClubColumns().size(), judo ? 6 : 4);
    EXPECT_EQ(properties.FeePageVisible, judo);
  }
}

TEST_F(ClubsTest, DistrictsAreFoundByTheStartOfTheirNameAndKeptWhileTheyHaveClubs) {
  TDistrict* north = T.Districts().Add();
  north->Name = QStringLiteral("North");
  TDistrict* south = T.Districts().Add();
  south->Name = QStringLiteral("South");
  Club("Holm")->SetDistrict(south);
  TClubForm form(T, UI, Dialogs);
  form.DistrictFind.Text = QStringLiteral("so");
  form.DistrictFindChanged();
  EXPECT_EQ(form.SelectedDistrict, 1);
  EXPECT_EQ(form.DistrictRows.size(), 2u) << "the list is not filtered";
  form.DeleteDistrict();
  EXPECT_EQ(UI.Messages, QStringList{QStringLiteral("Error: This district still has clubs assigned")});
  form.DistrictFind.Text = QStringLiteral("n");
  form.DistrictFindChanged();
  UI.ExpectYesNo(QStringLiteral("delete district North"), true);
  form.DeleteDistrict();
  EXPECT_EQ(T.Districts().Count(), 1);
}

TEST_F(ClubsTest, AClubNeedsANameAndItsPaymentsAreWrittenAtOnce) {
  T.InitSport(sportJudo, ttRacquet);
  T.SetOrganization(17);
  TClub* club = Club("Holm");
  TFakePaymentDialog payments;
  TClubPropertiesForm form(T, UI, Clock, &payments);
  EXPECT_EQ(form.StateCaption, QStringLiteral("County:"));
  form.SetClub(club);
  form.Name.Text = QStringLiteral("   ");
  const TApplyResult result = form.Apply();
  EXPECT_EQ(result.Message, QStringLiteral("Please enter a name for this club."));
  EXPECT_EQ(result.Page, cpGeneral);
  EXPECT_EQ(club->Name, QStringLiteral("Holm"));
  form.Name.Text = QStringLiteral(" Holm TC ");
  form.Abbreviation.Text = QStringLiteral(" HTC ");
  ASSERT_TRUE(form.Apply());
  EXPECT_EQ(club->Name, QStringLiteral("Holm TC"));
  EXPECT_EQ(club->Abbreviation, QStringLiteral("HTC"));

  payments.Answer = false;
  form.AddPayment();
  EXPECT_TRUE(club->Payments().IsEmpty()) << "a cancelled payment is deleted again";
  payments.Answer = true;
  payments.Edit = [](TPayment* payment) { payment->Amount = Currency::FromInt(12); };
  form.AddPayment();
  ASSERT_EQ(form.Payments.size(), 1u);
  EXPECT_EQ(form.SelectedPayment, 0);
  EXPECT_EQ(form.Paid.Text, FormatCurrencyAmount(Currency::FromInt(12)));
  UI.ExpectYesNo(QStringLiteral("delete this payment"), true);
  form.DeletePayment();
  EXPECT_TRUE(club->Payments().IsEmpty());
  EXPECT_TRUE(form.Payments.empty());
}

TEST_F(ClubsTest, TheClubsDialogCreatesAClubThroughItsPropertiesDialog) {
  TfrmClub dialog(T, UI, Clock);
  dialog.RunDialog = [](QDialog& sub) {
    auto* name = sub.findChild<QLineEdit*>(QStringLiteral("edtName"));
    name->setText(QStringLiteral("Holm TC"));
    emit name->textEdited(name->text());
    sub.findChild<QPushButton*>(QStringLiteral("btnOK"))->click();
    return sub.result();
  };
  dialog.show();
  dialog.findChild<QPushButton*>(QStringLiteral("btnNewClub"))->click();
  ASSERT_EQ(T.Clubs().Count(), 1);
  EXPECT_EQ(T.Clubs()[0]->Name, QStringLiteral("Holm TC"));
  EXPECT_EQ(dialog.lvClubs->topLevelItemCount(), 1);
  dialog.findChild<QPushButton*>(QStringLiteral("btnOK"))->click();
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_EQ(dialog.Club(), T.Clubs()[0]);
}

}  // namespace
