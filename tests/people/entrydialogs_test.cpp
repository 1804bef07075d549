#include "controls/rowlist.h"
#include "people/entrypropertiesform.h"
#include "people/federationentryform.h"
#include "people/frmentryproperties.h"
#include "people/frmfederationentryproperties.h"
#include "people/frmstageentryproperties.h"
#include "people/stageentrypropertiesform.h"
#include "tests/people/peoplefixture.h"
#include "tests/support/localepin.h"

#include <QComboBox>
#include <QPushButton>

namespace {

class EntryDialogsTest : public PeopleTest {
 protected:
  EntryDialogsTest() { InitDefaultCountries(T); }
  TEvent* NewEvent(const char* name, bool doubles, int32_t gender = 1) {
    TEvent* event = B.Event(name);
    event->EventType = doubles ? 2 : 1;
    event->Gender = gender;
    Main = B.Stage(event, 1);
    Main->Name = QStringLiteral("Main Draw");
    return event;
  }
  TEntry* Enter(TEvent* event, TPlayer* p1, TPlayer* p2 = nullptr) {
    TEntry* entry = T.Entries().Add();
    entry->SetEvent(event);
    entry->SetPlayer1(p1);
    entry->SetPlayer2(p2);
    entry->AddToStage(Main);
    return entry;
  }
  static void Choose(TChoiceField& field, const QString& text) {
    for (int32_t i = 0; i < field.Count(); ++i)
      if (field.Items[size_t(i)].Text == text)
        field.ItemIndex = i;
  }

  TScopedLocale Locale{EnglishUS()};
  TStage* Main = nullptr;
};

// ---- the general entry dialog ---------------------------------------------------------------

TEST_F(EntryDialogsTest, NoneBreaksATeamAndPartnerWantedOnlySetsTheWish) {
  TEvent* doubles = NewEvent("MD", true);
  TPlayer* anna = Person("Anders", "Al", 1);
  TPlayer* bert = Person("Berg", "Bo", 1);
  TPlayer* carl = Person("Cole", "Cy", 1);
  TEntry* team = Enter(doubles, anna, bert);
  TEntry* single = Enter(doubles, carl);
  TEntryPropertiesForm form(T, UI, Clock);
  form.SetEntry(team);
  EXPECT_TRUE(form.Partner.Enabled);
  EXPECT_EQ(form.Partner.SelectedObject<TPlayer>(), bert);
  EXPECT_EQ(Texts(form.Partner.Items), (QStringList{"<None>", "<Partner Wanted>", "Berg, Bo", "Cole, Cy"}));
  form.Partner.ItemIndex = 0;
  ASSERT_TRUE(form.ApplyEntry());
  EXPECT_EQ(team->Player2(), nullptr);
  ASSERT_EQ(bert->Entries().Count(), 1);
  EXPECT_NE(bert->Entries()[0], team);
  EXPECT_EQ(bert->Entries()[0]->StageEntries()[0]->Stage(), Main) << "in the same stages";

  TEntryPropertiesForm wish(T, UI, Clock);
  wish.SetEntry(single);
  Choose(wish.Partner, QStringLiteral("<Partner Wanted>"));
  ASSERT_TRUE(wish.ApplyEntry());
  EXPECT_TRUE(single->PartnerWanted);
  EXPECT_EQ(single->Player2(), nullptr);
  EXPECT_EQ(carl->Entries().Count(), 1);
  TEntryPropertiesForm again(T, UI, Clock);
  again.SetEntry(single);
  EXPECT_EQ(again.Partner.SelectedText(), QStringLiteral("<Partner Wanted>"));
}

TEST_F(EntryDialogsTest, WithdrawalAcceptanceAndStepping) {
  TEvent* singles = NewEvent("MS", false);
  TEntry* first = Enter(singles, Person("Anders", "Al", 1));
  TEntry* last = Enter(singles, Person("Berg", "Bo", 1));
  first->AcceptType = 4;  // set by a federation dialog: not one of the five
  TEntryPropertiesForm form(T, UI, Clock);
  form.SetEntry(first);
  EXPECT_FALSE(form.Partner.Enabled) << "a singles event";
  EXPECT_FALSE(form.Accept.HasSelection());
  EXPECT_EQ(form.WithdrawDate.Date, DateOf(Noon)) << "the pickers show now";
  EXPECT_EQ(form.WithdrawTime.Text, QStringLiteral("12:00"));
  form.WithdrawReason.Text = QStringLiteral("ill");
  ASSERT_TRUE(form.ApplyEntry());
  EXPECT_EQ(first->AcceptType, 4) << "kept when nothing is chosen";
  EXPECT_EQ(first->WithdrawDate, 0) << "no withdrawal unless the pickers were used";
  EXPECT_EQ(first->WithdrawReason, QStringLiteral("ill"));
  Clock.Set(Noon + 0.25);
  form.Now();
  Choose(form.Accept, QStringLiteral("PreQ"));
  form.Position.SetValue(7);
  ASSERT_TRUE(form.ApplyEntry());
  EXPECT_EQ(first->WithdrawDate, Noon + 0.25);
  EXPECT_EQ(first->AcceptType, 12);
  EXPECT_EQ(first->AcceptPosition, 7);

  // Next on the last row applies and stays.
  struct TList final : IEntryStepper {
    std::vector<TEntry*> Rows;
    int32_t Current = 0;
    TEntry* StepEntry(int32_t delta) override {
      const int32_t next = Current + delta;
      if (next < 0 || next >= int32_t(Rows.size()))
        return nullptr;
      Current = next;
      return Rows[size_t(next)];
    }
  } list;
  list.Rows = {first, last};
  TEntryPropertiesForm stepping(T, UI, Clock);
  stepping.Stepper = &list;
  stepping.SetEntry(first);
  ASSERT_TRUE(stepping.Step(1));
  EXPECT_EQ(stepping.Entry(), last);
  stepping.Position.SetValue(3);
  ASSERT_TRUE(stepping.Step(1));
  EXPECT_EQ(stepping.Entry(), last);
  EXPECT_EQ(last->AcceptPosition, 3);
}

TEST_F(EntryDialogsTest, OrganizationSeventeenKeepsTheRecentForm) {
  Organization(17);
  TEvent* singles = NewEvent("MS", false);
  TEntry* entry = Enter(singles, Person("Anders", "Al", 1));
  entry->RecentForm = 5;
  TEntryPropertiesForm form(T, UI, Clock);
  EXPECT_FALSE(form.WithdrawalPageVisible);
  form.SetEntry(entry);
  EXPECT_EQ(form.RecentForm.Text, QStringLiteral("5"));
  form.RecentForm.Text = QStringLiteral("x");
  ASSERT_TRUE(form.ApplyEntry());
  EXPECT_EQ(entry->RecentForm, 0);
}

TEST_F(EntryDialogsTest, APartnerBoxIsDisabledForAnEntryWithMatches) {
  TEvent* doubles = NewEvent("MD", true);
  TEntry* entry = Enter(doubles, Person("Anders", "Al", 1));
  TMatch* match = T.Matches().Add();
  entry->Matches().Add(match);
  TEntryPropertiesForm general(T, UI, Clock);
  general.SetEntry(entry);
  EXPECT_FALSE(general.Partner.Enabled);
  for (const TFederationMember member : {TFederationMember::Professional, TFederationMember::Juniors,
                                         TFederationMember::Seniors, TFederationMember::Regional}) {
    TFederationEntryForm form(T, UI, member);
    form.SetEntry(entry);
    EXPECT_FALSE(form.Partner.Enabled) << int(member);
  }
  entry->Matches().Remove(match);
}

// ---- the stage entry dialog --------------------------------------------------------------------

TEST_F(EntryDialogsTest, TheStatusesOffered) {
  const QStringList qualifying{"<None>", "Qualifying Acceptance", "Alternate", "Wild Card"};
  for (const int edition : {edRERUD, edDEZURA, edMVJX, edRUREDI, edZIVOVA, edRURODE}) {
    Context->Edition = edition;
    TEvent* event = NewEvent("MS", false);
    TStage* qual = B.Stage(event, 2);
    TEntry* entry = Enter(event, Person("Q", "", 1));
    TStageEntryPropertiesForm form(T);
    form.SetStageEntry(entry->AddToStage(qual));
    EXPECT_EQ(Texts(form.Status.Items), qualifying) << edition;
    EXPECT_FALSE(form.Seed2.Visible);
    EXPECT_TRUE(form.SeedTB.Visible);
  }
  Context->Edition = edRERUD;
  T.WomensInformation = T.TournamentInformations().Add();
  T.WomensInformation->SetPrizeMoney(15000);
  TEvent* women = NewEvent("WS", false, 2);
  TEntry* entry = Enter(women, Person("W", "", 2));
  TStageEntryPropertiesForm form(T);
  form.SetStageEntry(entry->StageEntries()[0]);
  const QStringList offered = Texts(form.Status.Items);
  EXPECT_TRUE(offered.contains(QStringLiteral("Special Ranking")));
  EXPECT_TRUE(offered.contains(QStringLiteral("Junior Reserved")));
  EXPECT_FALSE(offered.contains(QStringLiteral("Protected Ranking")));
}

TEST_F(EntryDialogsTest, AStatusNotOfferedIsKeptAndSeedsAreRead) {
  Context->Edition = edRUREDI;
  TEvent* event = NewEvent("MS", false);
  TEntry* entry = Enter(event, Person("A", "", 1));
  TStageEntry* stageEntry = entry->StageEntries()[0];
  stageEntry->Status = 34;  // a juniors' status
  stageEntry->Seed1 = 2;
  TStageEntryPropertiesForm form(T);
  form.SetStageEntry(stageEntry);
  EXPECT_FALSE(form.Status.HasSelection());
  EXPECT_EQ(form.Seed1.Text, QStringLiteral("2"));
  form.Seed1.Text = QStringLiteral("x");
  form.SeedTB.SetValue(4);
  ASSERT_TRUE(form.ApplyStageEntry());
  EXPECT_EQ(stageEntry->Status, 34);
  EXPECT_EQ(stageEntry->Seed1, 0);
  EXPECT_EQ(stageEntry->SeedTB, 4);

  // Alternates and lucky losers.
  TStage* alternates = B.Stage(event, 9998);
  TStageEntryPropertiesForm alternate(T);
  alternate.SetStageEntry(entry->AddToStage(alternates));
  EXPECT_FALSE(alternate.SeedLabel.Visible);
  EXPECT_FALSE(alternate.Seed1.Visible);
  EXPECT_FALSE(alternate.Status.Visible);
  EXPECT_FALSE(alternate.SeedTB.Visible);
  TStage* luckyLosers = B.Stage(event, 3);
  TStageEntryPropertiesForm lucky(T);
  lucky.SetStageEntry(entry->AddToStage(luckyLosers));
  EXPECT_EQ(lucky.SeedTB.Caption, QStringLiteral("LL TB:"));
  EXPECT_TRUE(lucky.Status.Visible);
  EXPECT_FALSE(lucky.Seed1.Visible);

  // The general edition offers the tournament's set.
  Context->Edition = edJX;
  T.MainStatus = {0, 1, 4};
  TStageEntryPropertiesForm general(T);
  general.SetStageEntry(stageEntry);
  EXPECT_EQ(Texts(general.Status.Items), (QStringList{"<None>", "Wild Card", "Direct Acceptance"}));
  EXPECT_TRUE(general.Seed2.Visible);
  EXPECT_FALSE(general.SeedTB.Visible);
}

// ---- the federation entry dialogs ---------------------------------------------------------------

TEST_F(EntryDialogsTest, TheMembersListsOfAcceptanceAndSignIn) {
  struct TCase {
    int Edition;
    TFederationMember Member;
    bool Doubles;
    QStringList Accept, SignIn;
  };
  const TCase cases[] = {
      {edRERUD,
       TFederationMember::Professional,
       false,
       {"<None>", "Main", "Qual", "Alt", "OSA", "OSWC", "Q WCM", "A WCM", "A WCQ", "Do"},
       {"<None>", "Not Req.", "Signed-in", "Online", "Phone", "Phone+Email", "Email", "Pres Elig", "Pres/SE",
        "Pres/SE/Q", "SupRef"}},
      {edDEZURA,
       TFederationMember::Juniors,
       false,
       {"<None>", "Main", "Qual", "Alt", "OSA", "Q WCM", "A WCM", "A WCQ", "Do"},
       {"<None>", "Signed-in", "Online", "Phone", "SupRef", "TmCoach", "Pres Elig", "Apply SE"}},
      {edRUREDI,
       TFederationMember::Seniors,
       true,
       {"<None>", "Main", "Qual", "Alt", "OSA", "Q WCM", "A WCM", "A WCQ", "Do"},
       {"<None>", "Not Req.", "Signed-in", "Phone", "SupRef"}},
      {edZIVOVA,
       TFederationMember::Seniors,
       false,
       {"<None>", "Main", "Qual", "Alt", "OSA", "Q WCM", "A WCM", "A WCQ"},
       {"<None>", "Signed-in", "Phone", "SupRef"}},
      {edRURODE,
       TFederationMember::Seniors,
       true,
       {"<None>", "Main", "Qual", "Alt", "OSA", "OSWC"},
       {"<None>", "Signed-in", "Phone", "SupRef"}},
      {edMVJX,
       TFederationMember::Regional,
       false,
       {"<None>", "Main", "Qual", "Alt", "OSA", "Q WCM", "A WCM", "A WCQ", "Do"},
       {"<None>", "Signed-in", "Not Req.", "Online", "Phone", "SupRef", "TmCoach"}},
  };
  for (const TCase& c : cases) {
    Context->Edition = c.Edition;
    EXPECT_EQ(FederationMemberOfEdition(), c.Member);
    TEntry* entry = Enter(NewEvent("E", c.Doubles), Person("A", "", 1));
    TFederationEntryForm form(T, UI, c.Member);
    form.SetEntry(entry);
    EXPECT_EQ(Texts(form.Accept.Items), c.Accept) << c.Edition;
    EXPECT_EQ(Texts(form.SignIn.Items), c.SignIn) << c.Edition;
  }
}

TEST_F(EntryDialogsTest, TheProfessionalDialogWritesRankingsButNoAcceptType) {
  Context->Edition = edRERUD;
  TEvent* doubles = NewEvent("MD", true);
  TPlayer* anna = Person("Anders", "Al", 1);
  TPlayer* bert = Person("Berg", "Bo", 1);
  TPlayer* carl = Person("Cole", "Cy", 1);
  anna->ProRanking1 = 120;
  anna->PlayerZRP()->ZRPSinglesPoints = 7.5;
  bert->Ranking2 = 40;
  carl->Ranking2 = 9;
  TEntry* team = Enter(doubles, anna, bert);
  Enter(doubles, carl);
  team->AcceptType = 3;
  TFederationEntryForm form(T, UI, TFederationMember::Professional);
  form.SetEntry(team);
  EXPECT_FALSE(form.Accept.Enabled);
  EXPECT_EQ(form.Accept.SelectedText(), QStringLiteral("Alt"));
  ASSERT_TRUE(form.Players[1].Group.Visible);
  EXPECT_EQ(form.Players[1].Group.Caption, QStringLiteral("Bo Berg"));
  const auto field = [](TFederationPlayerGroup& group, int32_t TPlayer::*property) -> TTextField& {
    const std::vector<TRankingFieldDef>& fields = RankingFields(TFederationMember::Professional);
    for (size_t i = 0; i < fields.size(); ++i)
      if (fields[i].Field == property)
        return group.Numbers[i];
    return group.Numbers.front();
  };
  EXPECT_EQ(field(form.Players[0], &TPlayer::ProRanking1).Text, QStringLiteral("120"));
  EXPECT_EQ(field(form.Players[0], &TPlayer::Ranking1).Text, QString()) << "0 shows empty";
  field(form.Players[0], &TPlayer::ProRanking1).Text = QStringLiteral("12a");
  form.Players[0].ZRPSingles.Text = QStringLiteral("abc");
  form.Accept.ItemIndex = 1;
  form.Players[0].ProtectedSingles.Checked = true;
  // Choosing another partner shows his values; they are written into him, not the old one.
  Choose(form.Partner, QStringLiteral("Cole, Cy"));
  form.PartnerChanged();
  EXPECT_TRUE(UI.Questions.isEmpty()) << "only the seniors ask";
  EXPECT_EQ(form.Players[1].Group.Caption, QStringLiteral("Cy Cole"));
  EXPECT_EQ(field(form.Players[1], &TPlayer::Ranking2).Text, QStringLiteral("9"));
  field(form.Players[1], &TPlayer::Ranking2).Text = QStringLiteral("10");
  ASSERT_TRUE(form.Apply());
  EXPECT_EQ(team->AcceptType, 3) << "the professional dialog never writes it";
  EXPECT_TRUE(team->ProtectedRanking1);
  EXPECT_EQ(anna->ProRanking1, 0) << "letters are 0";
  EXPECT_EQ(anna->PlayerZRP()->ZRPSinglesPoints, 7.5) << "no number keeps the ZRP";
  EXPECT_EQ(team->Player2(), carl);
  EXPECT_EQ(carl->Ranking2, 10);
  EXPECT_EQ(bert->Ranking2, 40);
  EXPECT_EQ(bert->Entries().Count(), 1) << "the former partner has an entry of his own";
}

TEST_F(EntryDialogsTest, PartnerWantedBreaksUpAPairAndASingleHasNoSecondGroup) {
  Context->Edition = edRUREDI;
  TEvent* doubles = NewEvent("MD", true);
  TPlayer* anna = Person("Anders", "Al", 1);
  TPlayer* bert = Person("Berg", "Bo", 1);
  TEntry* team = Enter(doubles, anna, bert);
  team->Entered = true;
  team->AcceptType = 4;
  TFederationEntryForm form(T, UI, TFederationMember::Seniors);
  form.SetEntry(team);
  Choose(form.Partner, QStringLiteral("<Partner Wanted>"));
  UI.ExpectYesNo(QStringLiteral("Are you sure you want to break up this team?"), false);
  form.PartnerChanged();
  EXPECT_EQ(form.Partner.SelectedObject<TPlayer>(), bert) << "No selects him again";
  EXPECT_TRUE(form.Entered.Checked);
  Choose(form.Partner, QStringLiteral("<Partner Wanted>"));
  UI.ExpectYesNo(QStringLiteral("break up"), true);
  form.PartnerChanged();
  EXPECT_FALSE(form.Entered.Checked);
  EXPECT_EQ(form.Accept.ItemIndex, 0);
  EXPECT_FALSE(form.Players[1].Group.Visible);
  ASSERT_TRUE(form.Apply());
  EXPECT_EQ(team->Player2(), nullptr);
  EXPECT_TRUE(team->PartnerWanted);
  EXPECT_EQ(team->AcceptType, 0);
  EXPECT_EQ(bert->Entries().Count(), 1);
  EXPECT_TRUE(UI.AllUsed());

  TFederationEntryForm single(T, UI, TFederationMember::Seniors);
  single.SetEntry(team);
  EXPECT_TRUE(single.Players[0].Group.Visible);
  EXPECT_FALSE(single.Players[1].Group.Visible);
  single.Players[0].ZRPDoubles.Text = QStringLiteral("3.25");
  ASSERT_TRUE(single.Apply());
  EXPECT_EQ(anna->PlayerZRP()->ZRPDoublesPoints, 3.25);
}

TEST_F(EntryDialogsTest, TheSeniorsRankingListAndCodesNotOffered) {
  Context->Edition = edRUREDI;
  TPlayer* anna = Person("Anders", "Al", 1);
  TEntry* entry = Enter(NewEvent("MS", false), anna);
  TRankingCategory* category = T.RankingCategories().Add();
  category->Name = QStringLiteral("M45");
  TRankingEntry* kept = T.RankingEntries().Add();
  kept->SetPlayer(anna);
  kept->SetRankingCategory(category);
  kept->Rank = 3;
  entry->SignedIn = 13;  // "TmCoach": not a seniors' item
  TFederationEntryForm form(T, UI, TFederationMember::Seniors);
  int32_t asked = 0;
  form.EditRankingEntry = [&](TRankingEntry*) {
    ++asked;
    return false;
  };
  form.SetEntry(entry);
  EXPECT_FALSE(form.SignIn.HasSelection());
  ASSERT_EQ(form.Players[0].RankingList.size(), 1u);
  form.AddRanking(0);
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(form.Players[0].RankingList.size(), 1u) << "a cancelled new ranking is gone again";
  EXPECT_EQ(anna->RankingEntries().Count(), 1);
  form.DeleteRanking(0);
  EXPECT_EQ(anna->RankingEntries().Count(), 1) << "nothing without a selection";
  form.Players[0].RankingSelected = 0;
  form.DeleteRanking(0);
  EXPECT_TRUE(form.Players[0].RankingList.empty());
  ASSERT_TRUE(form.Apply());
  EXPECT_EQ(entry->SignedIn, 13) << "kept when nothing is chosen";
}

// ---- the dialogs over the forms -------------------------------------------------------------------

TEST_F(EntryDialogsTest, TheEntryDialogsOpenTheStageEntryDialog) {
  TEvent* singles = NewEvent("MS", false);
  TEntry* entry = Enter(singles, Person("Anders", "Al", 1));
  QStringList opened;
  const auto answer = [&](QDialog& dialog) {
    opened << dialog.windowTitle();
    auto& stage = dynamic_cast<TfrmStageEntryProperties&>(dialog);
    stage.Form().Seed1.Text = QStringLiteral("5");
    return stage.Form().ApplyStageEntry() ? int(QDialog::Accepted) : int(QDialog::Rejected);
  };
  TfrmEntryProperties general(T, UI, Clock);
  general.RunDialog = answer;
  general.SetEntry(entry);
  EXPECT_FALSE(general.btnNext->isVisibleTo(&general));
  emit general.lvStageEntries->itemDoubleClicked(general.lvStageEntries->topLevelItem(0), 0);
  EXPECT_EQ(opened, QStringList{"Stage Entry Properties"});
  EXPECT_EQ(entry->StageEntries()[0]->Seed1, 5);
  EXPECT_EQ(general.lvStageEntries->topLevelItem(0)->text(2), QStringLiteral("5"));
  general.findChild<QPushButton*>(QStringLiteral("btnOK"))->click();
  EXPECT_EQ(general.result(), QDialog::Accepted);

  Context->Edition = edDEZURA;
  TfrmQORJuniorsEntryProperties juniors(T, UI);
  juniors.RunDialog = answer;
  juniors.SetEntry(entry);
  EXPECT_FALSE(juniors.cbPartner->isEnabled());
  juniors.cbAccept->setCurrentIndex(4);
  emit juniors.cbAccept->activated(4);
  juniors.findChild<QPushButton*>(QStringLiteral("btnOK"))->click();
  EXPECT_EQ(juniors.result(), QDialog::Accepted);
  EXPECT_EQ(entry->AcceptType, 4);
}

}  // namespace
