#include "controls/korvellistview.h"
#include "people/frmselectplayers.h"
#include "people/selectplayersform.h"
#include "tests/people/peoplefixture.h"

#include <QLabel>
#include <QPushButton>

namespace {

// Six players: a man and a woman of a club, a man without club but with e-mail and mobile,
// an online woman, and a doubles pair with a lone player in a doubles event.
class SelectPlayersTest : public PeopleTest {
 protected:
  SelectPlayersTest() {
    Holm = Club("Holm");
    Adam = Person("Adam", "A", 1);
    Adam->SetClub(Holm);
    Adam->DateOfBirth = EncodeDate(2000, 1, 1);
    Bea = Person("Bea", "B", 2);
    Bea->SetClub(Holm);
    Cas = Person("Cas", "C", 1);
    Cas->Email = QStringLiteral("cas@example.org");
    Cas->Mobile = QStringLiteral("0612345678");
    Cas->DateOfBirth = EncodeDate(2010, 1, 1);
    Dee = Person("Dee", "D", 2);
    Dee->EntryMethod = 1;
    Eli = Person("Eli", "E", 1);
    Fay = Person("Fay", "F", 2);
    TEvent* xd = B.Event("XD");
    xd->EventType = 2;
    Main = B.Stage(xd, 1);
    TEntry* pair = B.Entry(xd);
    pair->SetPlayer1(Eli);
    pair->SetPlayer2(Fay);
    pair->AddToStage(Main);
    TEntry* lone = B.Entry(xd);
    lone->SetPlayer1(Dee);
    lone->AddToStage(Main);
  }
  static QStringList Ticked(const TSelectPlayersForm& form) {
    QStringList names;
    for (size_t i = 0; i < form.Players.size(); ++i)
      if (form.Checked[i])
        names << form.Players[i]->LastName;
    return names;
  }
  TClub* Holm = nullptr;
  TStage* Main = nullptr;
  TPlayer *Adam = nullptr, *Bea = nullptr, *Cas = nullptr, *Dee = nullptr, *Eli = nullptr, *Fay = nullptr;
};

TEST_F(SelectPlayersTest, SelectWithNothingChosenTicksNobody) {
  TSelectPlayersForm form(T, UI);
  form.Select();
  EXPECT_TRUE(Ticked(form).isEmpty());
  EXPECT_EQ(form.CountLabel.Text, QStringLiteral("0 players selected"));
}

TEST_F(SelectPlayersTest, ThePropertiesPageTicksThePlayersWhoPassEveryTickedGroup) {
  struct TCase {
    const char* Name;
    std::function<void(TSelectPlayersForm&)> Choose;
    QStringList Expected;
  };
  const TCase cases[] = {
      {"men", [](TSelectPlayersForm& f) { f.Men.Checked = true; }, {"Adam", "Cas", "Eli"}},
      {"men and women: every player",
       [](TSelectPlayersForm& f) { f.Men.Checked = f.Women.Checked = true; },
       {"Adam", "Bea", "Cas", "Dee", "Eli", "Fay"}},
      {"age from 18: no date of birth is age 0",
       [](TSelectPlayersForm& f) { f.MinAge.Text = QStringLiteral("18"); },
       {"Adam"}},
      {"age to wrong text keeps 200", [](TSelectPlayersForm& f) { f.MaxAge.Text = QStringLiteral("x"); }, {}},
      {"with e-mail", [](TSelectPlayersForm& f) { f.WithEmail.Checked = true; }, {"Cas"}},
      {"men without mobile",
       [](TSelectPlayersForm& f) { f.Men.Checked = f.WithoutMobile.Checked = true; },
       {"Adam", "Eli"}},
      {"internet entries", [](TSelectPlayersForm& f) { f.InternetEntries.Checked = true; }, {"Dee"}},
      {"not paid: nothing is due", [](TSelectPlayersForm& f) { f.NotPaid.Checked = true; }, {}},
      {"paid", [](TSelectPlayersForm& f) { f.Paid.Checked = true; }, {"Adam", "Bea", "Cas", "Dee", "Eli", "Fay"}},
  };
  for (const TCase& c : cases) {
    TSelectPlayersForm form(T, UI);
    c.Choose(form);
    form.Select();
    EXPECT_EQ(Ticked(form), c.Expected) << c.Name;
  }
}

TEST_F(SelectPlayersTest, NoneInTheClubListIsThePlayersWithoutAClub) {
  TSelectPlayersForm form(T, UI);
  EXPECT_EQ(form.Clubs.size(), 2u);
  form.Clubs[0].Checked = true;
  form.Select();
  EXPECT_EQ(Ticked(form), (QStringList{"Cas", "Dee", "Eli", "Fay"}));
}

TEST_F(SelectPlayersTest, OnlyWithoutPartnerTicksTheLoneFirstPlayersOfDoubles) {
  TSelectPlayersForm form(T, UI);
  ASSERT_EQ(form.Events.size(), 1u);
  form.Events[0].Checked = true;
  form.OnlyWithoutPartner.Checked = true;
  form.Select();
  EXPECT_EQ(Ticked(form), QStringList{"Dee"});
  form.OnlyWithoutPartner.Checked = false;
  form.Select();
  EXPECT_EQ(Ticked(form), (QStringList{"Dee", "Eli", "Fay"}));
}

TEST_F(SelectPlayersTest, ASecondSelectAddsToTheFirstAndOkNeedsATick) {
  TSelectPlayersForm form(T, UI);
  EXPECT_FALSE(form.Ok());
  EXPECT_EQ(UI.Messages, QStringList{QStringLiteral("Information: You have not selected any players")});
  form.WithEmail.Checked = true;
  form.Select();
  form.WithEmail.Checked = false;
  form.InternetEntries.Checked = true;
  form.Select();
  EXPECT_EQ(Ticked(form), (QStringList{"Cas", "Dee"}));
  EXPECT_EQ(form.CountLabel.Text, QStringLiteral("2 players selected"));
  ASSERT_TRUE(form.Ok());
  EXPECT_EQ(form.PlayerList, (std::vector<TPlayer*>{Cas, Dee}));
}

TEST_F(SelectPlayersTest, TheLevelListsTickThePlayersOfACheckedLevelOrWithoutOne) {
  TPlayerLevel* a = T.PlayerLevels().Add();
  a->Name = QStringLiteral("A");
  a->SetLevelType(1);
  TPlayerLevelEntry* level = T.PlayerLevelEntries().Add();
  level->SetPlayer(Adam);
  level->LevelType = 1;
  level->Level1 = a;
  TSelectPlayersForm form(T, UI);
  ASSERT_EQ(form.Levels[0].size(), 2u);
  form.Levels[0][1].Checked = true;
  form.Select();
  EXPECT_EQ(Ticked(form), QStringList{"Adam"});
  TSelectPlayersForm none(T, UI);
  none.Levels[1][0].Checked = true;
  none.Select();
  EXPECT_EQ(Ticked(none).size(), 6) << "nobody has a doubles level";
}

TEST_F(SelectPlayersTest, ADayTicksThePlayersOfItsMatchesAndNotWarnedLeavesTheDecidedOnes) {
  const TDateTime day = EncodeDate(2025, 6, 2);
  T.TournamentDays().Add()->Date = day;
  TDraw* draw = B.KnockOut(B.Event("MS"), 4);
  TMatch* open = draw->MatchByPlanning(2001);
  TMatch* played = draw->MatchByPlanning(2002);
  open->Entry1()->SetPlayer1(Adam);
  open->Entry2()->SetPlayer1(Cas);
  played->Entry1()->SetPlayer1(Bea);
  played->Entry2()->SetPlayer1(Dee);
  for (TMatch* match : {open, played})
    match->SetPlayTime(day + 0.5);
  played->SetWinner(1);
  T.ClassifyAllMatches();
  TSelectPlayersForm both(T, UI);
  ASSERT_EQ(both.Days.size(), 1u);
  both.Days[0].Checked = true;
  both.Select();
  EXPECT_EQ(Ticked(both), (QStringList{"Adam", "Bea", "Cas", "Dee"}));
  TSelectPlayersForm notWarned(T, UI);
  notWarned.Days[0].Checked = true;
  notWarned.NotWarnedNotPlayed.Checked = true;
  notWarned.Select();
  EXPECT_EQ(Ticked(notWarned), (QStringList{"Adam", "Cas"})) << "the decided match's players are left out";
  TSelectPlayersForm warned(T, UI);
  warned.Days[0].Checked = true;
  warned.Warned.Checked = true;
  warned.Select();
  EXPECT_TRUE(Ticked(warned).isEmpty()) << "nobody was warned";
}

TEST_F(SelectPlayersTest, TheDialogTicksAllAndHandsTheListOnOk) {
  TfrmSelectPlayers dialog(T, UI);
  dialog.show();
  dialog.findChild<QPushButton*>(QStringLiteral("btnAll"))->click();
  EXPECT_EQ(dialog.lblCount->text(), QStringLiteral("6 players selected"));
  EXPECT_TRUE(dialog.findChild<TKorvelListview*>(QStringLiteral("lvPlayer"))->Item(3).Checked);
  dialog.findChild<QPushButton*>(QStringLiteral("btnOK"))->click();
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_EQ(dialog.PlayerList().size(), 6u);
}

}  // namespace
