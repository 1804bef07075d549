#include "people/emailplayerdatabaseform.h"
#include "people/frmemailplayerdatabase.h"
#include "people/frmplayerdatabase.h"
#include "people/frmplayerdbproperties.h"
#include "people/playerdatabaseform.h"
#include "people/playerdatabaseview.h"
#include "people/playerdbpropertiesform.h"
#include "storage/playerdatabase.h"
#include "tests/people/playerdbfixture.h"
#include "tests/support/localepin.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>

namespace {

// A player database with a few rows beside a small tournament.
class PlayerDatabaseFormsTest : public PlayerDBTest {
 protected:
  int64_t Row(const QString& name, const QString& first, const QString& memberId, int gender,
              const QString& email = {}, const QString& club = {}) {
    std::vector<std::pair<const char*, QVariant>> values{{"name", name},
                                                         {"firstname", first},
                                                         {"gender", gender},
                                                         {"club", club},
                                                         {"dob", EncodeDate(1990, 1, 1)}};
    if (!memberId.isEmpty())
      values.emplace_back("memberid", memberId);
    if (!email.isEmpty())
      values.emplace_back("email", email);
    return PlayerDBTest::Row(values);
  }
  static QStringList Captions(TPlayerDatabaseForm& form) {
    QStringList captions;
    for (int32_t row = 0; row < form.Count(); ++row)
      captions << form.Row(row).Caption;
    return captions;
  }
};

// ---- the browser ---------------------------------------------------------------------------------

TEST_F(PlayerDatabaseFormsTest, TheBrowsersFiltersAndSearches) {
  Row("O'Hara", "Kim", "K1", 2, "kim@example.com");
  Row("Ab[c", "Ann", "A1", 2);
  Row("Abel", "Bo", "B1", 1);
  Row("Zed", "Zoe", "", 2);
  TPlayer* entered = Person("Abel", "Bo", 1);
  entered->SetMemberID(QStringLiteral("b1"));
  TPlayerDatabaseForm form(T, DB, UI, Clock);
  form.Refresh();
  EXPECT_EQ(form.CountLabel.Text, QStringLiteral("4 Players"));
  EXPECT_EQ(form.Columns(), (QStringList{"Name", "Member ID", "DOB", "Club", "L1", "L2", "Entered"}));
  EXPECT_EQ(form.Row(1).SubItems.last(), QStringLiteral("Yes")) << "Abel has the member ID of a player";
  EXPECT_EQ(form.Row(0).SubItems.last(), QStringLiteral("No"));

  struct TCase {
    const char* What;
    std::function<void(TPlayerDatabaseForm&)> Set;
    QStringList Expected;
  };
  const TCase cases[] = {
      {"both genders ticked is none",
       [](auto& f) { f.Filters.Men.Checked = f.Filters.Women.Checked = true; },
       {"Ab[c, Ann", "Abel, Bo", "O'Hara, Kim", "Zed, Zoe"}},
      {"women", [](auto& f) { f.Filters.Women.Checked = true; }, {"Ab[c, Ann", "O'Hara, Kim", "Zed, Zoe"}},
      {"an apostrophe", [](auto& f) { f.SearchName.Text = "o'h"; }, {"O'Hara, Kim"}},
      {"'[' is ignored", [](auto& f) { f.SearchName.Text = "Ab["; }, {"Ab[c, Ann", "Abel, Bo"}},
      {"member ID", [](auto& f) { f.SearchNr.Text = " k "; }, {"O'Hara, Kim"}},
      {"e-mail both ways is none",
       [](auto& f) { f.WithEmail.Checked = f.WithoutEmail.Checked = true; },
       {"Ab[c, Ann", "Abel, Bo", "O'Hara, Kim", "Zed, Zoe"}},
      {"with e-mail", [](auto& f) { f.WithEmail.Checked = true; }, {"O'Hara, Kim"}},
      {"not entered",
       [](auto& f) { f.Filters.NotEntered.Checked = true; },
       {"Ab[c, Ann", "O'Hara, Kim", "Zed, Zoe"}},
      {"a date box without a date",
       [](auto& f) { f.Filters.MinDob.Text = "someday"; },
       {"Ab[c, Ann", "Abel, Bo", "O'Hara, Kim", "Zed, Zoe"}},
      {"a date bound", [](auto& f) { f.Filters.MinDob.Text = "1/2/1990"; }, {}},
  };
  for (const TCase& c : cases) {
    TPlayerDatabaseForm f(T, DB, UI, Clock);
    c.Set(f);
    f.Refresh();
    EXPECT_EQ(Captions(f), c.Expected) << c.What;
  }
  TPlayerDatabaseForm red(T, DB, UI, Clock);
  red.Filters.MinDob.Text = QStringLiteral("someday");
  red.Refresh();
  EXPECT_TRUE(red.Filters.MinDobRed);
  EXPECT_FALSE(red.Filters.MaxDobRed) << "an empty box is not red";

  // A search selects the first row; Down and Up move it within the list.
  TPlayerDatabaseForm keys(T, DB, UI, Clock);
  EXPECT_FALSE(keys.NameKey(1)) << "without a selected row the key is the box's";
  keys.SearchName.Text = QStringLiteral("a");
  keys.SearchChanged();
  EXPECT_EQ(keys.Selected, std::vector<int32_t>{0});
  EXPECT_TRUE(keys.NameKey(-1));
  EXPECT_EQ(keys.Selected, std::vector<int32_t>{0});
  for (int i = 0; i < 5; ++i)
    keys.NameKey(1);
  EXPECT_EQ(keys.Selected, std::vector<int32_t>{keys.Count() - 1});
  EXPECT_EQ(keys.FindRow(QStringLiteral("k1")), 2);
}

TEST_F(PlayerDatabaseFormsTest, TheAddListTheButtonsAndFinish) {
  Row("Adams", "Al", "A1", 1);
  Row("Brown", "Bea", "B1", 2);
  Row("Clark", "Cy", "C1", 1);
  TEvent* ms = B.Event("MS");
  B.Stage(ms, 1);
  TPlayerDatabaseForm form(T, DB, UI, Clock);
  form.Refresh();

  form.Edit();
  form.DeletePlayer();
  EXPECT_EQ(UI.Messages,
            (QStringList{"Information: Please select a player.", "Information: Please select a player."}));

  form.Select(1);
  form.Add();
  form.Add();
  form.Selected = {0, 2};
  form.Add();
  ASSERT_EQ(form.AddList.size(), 3u) << "a row added twice stays once";
  EXPECT_EQ(form.AddList[0].Caption, QStringLiteral("Brown, Bea"));
  form.AddSelected = 2;
  form.Remove();
  ASSERT_EQ(form.AddList.size(), 2u);

  // An edit that renames the row keeps it selected where its name takes it.
  form.Select(0);
  form.EditRecord = [this](int64_t id) {
    DB.Connection().exec("UPDATE players SET name = 'Zimmer' WHERE id = " + std::to_string(id));
    return true;
  };
  const int64_t edited = form.Row(0).ID;
  form.Edit();
  ASSERT_EQ(form.Selected.size(), 1u);
  EXPECT_EQ(form.Selected[0], 2);
  EXPECT_EQ(form.Row(2).ID, edited);

  UI.ExpectYesNo(QStringLiteral("Delete Zimmer, Al from player database?"), true);
  form.DeletePlayer();
  EXPECT_EQ(form.Count(), 2);
  UI.ExpectYesNo(QStringLiteral("This will delete ALL the players"), false);
  form.ClearDB();
  EXPECT_EQ(form.Count(), 2);

  // Next, then Finish copies the list into the ticked event.
  EXPECT_EQ(form.NextButton.Caption, QStringLiteral("Next >"));
  EXPECT_FALSE(form.BackButton.Enabled);
  form.Next();
  EXPECT_EQ(form.Page, 1);
  EXPECT_EQ(form.NextButton.Caption, QStringLiteral("Finish"));
  EXPECT_FALSE(form.EditButton.Visible);
  ASSERT_EQ(form.Events.size(), 1u);
  form.Events[0].Checked = true;
  form.Next();
  EXPECT_TRUE(form.Finished);
  ASSERT_EQ(form.AddedPlayers.size(), 1u) << "the deleted row is skipped";
  EXPECT_EQ(form.AddedPlayers[0]->LastName, QStringLiteral("Brown"));
  EXPECT_EQ(form.AddedPlayers[0]->Entries().Count(), 1);
  EXPECT_TRUE(UI.AllUsed());
}

TEST_F(PlayerDatabaseFormsTest, FinishWithAnEmptyListCopiesNothing) {
  Row("Adams", "Al", "A1", 1);
  TPlayerDatabaseForm form(T, DB, UI, Clock);
  form.Next();
  form.Next();
  EXPECT_TRUE(form.Finished);
  EXPECT_TRUE(form.AddedPlayers.empty());
  EXPECT_EQ(T.Players().Count(), 0);
}

// ---- the record dialog -------------------------------------------------------------------------

TEST_F(PlayerDatabaseFormsTest, TheRecordDialogChecksBeforeItWrites) {
  const int64_t id = Row("Adams", "Al", "A1", 1, "al@example.com");
  DB.Connection().exec("UPDATE players SET country = 'XXX' WHERE id = " + std::to_string(id));
  TPlayerDBPropertiesForm form(T, DB);
  ASSERT_TRUE(form.SetPlayer(id));
  EXPECT_EQ(form.MemberID.Text, QStringLiteral("A1"));
  EXPECT_EQ(form.Gender.SelectedText(), QStringLiteral("Male"));
  EXPECT_EQ(form.Country.SelectedText(), QStringLiteral("<None>")) << "a code of no country";
  EXPECT_EQ(form.DateOfBirth.Text, PlayerDBDateText(EncodeDate(1990, 1, 1)));
  EXPECT_FALSE(form.SetPlayer(999));

  TPlayerDBPropertiesForm edit(T, DB);
  edit.SetPlayer(id);
  edit.Name.Text.clear();
  edit.City.Text = QStringLiteral("Leeds");
  EXPECT_EQ(edit.ApplyChanges().Message, QStringLiteral("Please enter a name."));
  EXPECT_EQ(Column("name", id), QStringLiteral("Adams")) << "nothing is written before the checks pass";
  EXPECT_EQ(Column("city", id), QStringLiteral("NULL"));
  edit.Name.Text = QStringLiteral("Adamson");
  edit.Email.Text = QStringLiteral("not an address");
  EXPECT_EQ(edit.ApplyChanges().Message, QStringLiteral("not an address is not a valid email address."));
  edit.Email.Text.clear();
  edit.DateOfBirth.Text = QStringLiteral("sometime");
  edit.Gender.ItemIndex = 0;
  EXPECT_EQ(edit.ApplyChanges().Message, QStringLiteral("Please enter a gender."));
  edit.Gender.SelectCode(2);
  ASSERT_TRUE(edit.ApplyChanges());
  EXPECT_EQ(Column("name", id), QStringLiteral("Adamson"));
  EXPECT_EQ(Column("city", id), QStringLiteral("Leeds"));
  EXPECT_EQ(Column("gender", id), QStringLiteral("2"));
  EXPECT_EQ(Column("email", id), QString()) << "an empty address is accepted";
  EXPECT_EQ(Column("dob", id), QStringLiteral("0.0")) << "a word is no date of birth";
  EXPECT_EQ(Column("country", id), QStringLiteral("NULL")) << "<None> clears the code";
  edit.Country.SelectObject(T.Countries().FindCode(QStringLiteral("NED")));
  ASSERT_TRUE(edit.ApplyChanges());
  EXPECT_EQ(Column("country", id), QStringLiteral("NED"));
  edit.DateOfBirth.Text = QStringLiteral("12/30/1899");
  ASSERT_TRUE(edit.ApplyChanges());
  edit.DateOfBirth.Text = QStringLiteral("12/29/1899");
  EXPECT_EQ(edit.ApplyChanges().Message, QStringLiteral("Please enter a valid date of birth."));

  // Organization 31 asks for a first name; a row gone meanwhile is written nowhere.
  Organization(31);
  TPlayerDBPropertiesForm first(T, DB);
  first.SetPlayer(id);
  first.FirstName.Text = QStringLiteral(" ");
  EXPECT_EQ(first.ApplyChanges().Message, QStringLiteral("Please enter a firstname."));
  first.FirstName.Text = QStringLiteral("Al");
  DB.DeletePlayer(id);
  EXPECT_TRUE(first.ApplyChanges());
  EXPECT_EQ(DB.Count(), 0);
}

// The date of birth the record dialog shows reads back as the same date: OK leaves it as it
// was, also where the short date names its month.
TEST_F(PlayerDatabaseFormsTest, TheRecordDialogKeepsTheDateOfBirthItShows) {
  const int64_t id = Row("Adams", "Al", "A1", 1);
  for (const QLocale& locale : {QLocale::c(), QLocale(QLocale::English, QLocale::UnitedKingdom),
                                QLocale(QLocale::German, QLocale::Germany)}) {
    TScopedLocale pin(locale);
    TPlayerDBPropertiesForm form(T, DB);
    ASSERT_TRUE(form.SetPlayer(id));
    ASSERT_TRUE(form.ApplyChanges());
    EXPECT_EQ(Column("dob", id), QString::number(EncodeDate(1990, 1, 1), 'f', 1)) << Std(locale.name());
  }
}

TEST_F(PlayerDatabaseFormsTest, TheFederationRecordDialogHasNoAddressPage) {
  Organization(0, edRERUD);
  TPlayerDBPropertiesForm form(T, DB);
  EXPECT_FALSE(form.AddressPageVisible);
  EXPECT_FALSE(form.MiddleName.Visible);
  EXPECT_EQ(form.Name.Caption, QStringLiteral("Family Name:"));
  EXPECT_EQ(form.Country.Caption, QStringLiteral("Nationality:"));
}

// ---- e-mail --------------------------------------------------------------------------------------

TEST_F(PlayerDatabaseFormsTest, MessagesGoToValidAddressesOnly) {
  Row("Adams", "Al", "A1", 1, " al@example.com ");
  Row("Brown", "Bea", "B1", 2, "bea(at)example");
  Row("Clark", "Cy", "C1", 1, "cy@example.com", "Lakeside");
  Row("Dunn", "Di", "D1", 2);
  QStringList bodies;
  TEmailPlayerDatabaseForm form(T, DB, UI, Clock, [&](const QStringList& lines) {
    bodies = lines;
    return QStringLiteral("<html>") + lines.join(QString()) + QStringLiteral("</html>");
  });
  EXPECT_EQ(form.CountLabel.Text, QStringLiteral("3 players selected")) << "no address, no row";
  form.Activated();
  form.Activated();
  EXPECT_EQ(UI.Messages.size(), 1) << "the notice once per opening";
  EXPECT_TRUE(
      UI.Messages.front().startsWith(QStringLiteral("Information: Attention: You cannot send player DB")));
  EXPECT_TRUE(UI.Messages.front().endsWith(QStringLiteral("SMTP-mailserver."))) << "nothing after it";
  UI.Messages.clear();

  form.Next();
  form.Subject.Text = QStringLiteral(" ");
  form.Next();
  form.Subject.Text = QStringLiteral("News");
  form.Body.Text = QStringLiteral("  \n ");
  form.Next();
  EXPECT_EQ(UI.Messages, (QStringList{"Information: Please enter a subject.",
                                      "Information: You cannot send a blank email."}));
  EXPECT_FALSE(form.Finished);
  UI.Messages.clear();
  form.Body.Text = QStringLiteral("Dear %firstname%,\nsee you");
  form.Next();
  EXPECT_TRUE(form.Finished);
  EXPECT_EQ(UI.Messages, QStringList{"Information: 2 message(s) created."});
  EXPECT_EQ(bodies, (QStringList{"Dear %firstname%,<BR>", "see you<BR>"}));
  ASSERT_EQ(T.TournamentMessages().Count(), 2);
  const TTournamentMessage* first = T.TournamentMessages()[0];
  EXPECT_EQ(first->Email, QStringLiteral(" al@example.com ")) << "stored as stored";
  EXPECT_EQ(first->PlainText, QStringLiteral("Dear %firstname%,\nsee you"));
  EXPECT_EQ(first->HTML, QStringLiteral("<html>Dear %firstname%,<BR>see you<BR></html>"));
  EXPECT_EQ(first->Subject, QStringLiteral("News"));
  EXPECT_EQ(first->Player(), nullptr);
  EXPECT_EQ(first->Created, Noon);
  EXPECT_EQ(first->MessageType, mtEmail);
  EXPECT_EQ(first->EmailType, emailOther);

  // The club filter.
  TEmailPlayerDatabaseForm club(T, DB, UI, Clock, {});
  club.Club.Text = QStringLiteral("lake");
  club.Refresh();
  ASSERT_EQ(club.Count(), 1);
  EXPECT_EQ(club.Row(0).SubItems.at(2), QStringLiteral("cy@example.com"));
}

// ---- the dialogs over the forms ----------------------------------------------------------------------

TEST_F(PlayerDatabaseFormsTest, TheBrowserDialogAddsAndFinishes) {
  Row("Adams", "Al", "A1", 1);
  Row("Brown", "Bea", "B1", 2);
  TfrmPlayerDatabase dialog(T, DB, UI, Clock);
  dialog.show();
  dialog.edtSearchName->setText(QStringLiteral("bro"));
  emit dialog.edtSearchName->textEdited(QStringLiteral("bro"));
  EXPECT_EQ(dialog.lvMember->model()->rowCount(), 1);
  EXPECT_EQ(dialog.lvMember->SelectedRows(), std::vector<int32_t>{0});
  dialog.btnAdd->click();
  EXPECT_EQ(dialog.Form().AddList.size(), 1u);
  dialog.btnNext->click();
  EXPECT_EQ(dialog.btnNext->text(), QStringLiteral("Finish"));
  EXPECT_FALSE(dialog.btnEdit->isVisible());
  dialog.btnNext->click();
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  ASSERT_EQ(dialog.Form().AddedPlayers.size(), 1u);
}

TEST_F(PlayerDatabaseFormsTest, TheRecordAndMailDialogsBindTheirForms) {
  const int64_t id = Row("Adams", "Al", "A1", 1, "al@example.com");
  TfrmPlayerDBProperties record(T, DB, UI);
  ASSERT_TRUE(record.SetPlayer(id));
  EXPECT_EQ(record.edtName->text(), QStringLiteral("Adams"));
  record.edtName->setText(QStringLiteral("Adamson"));
  emit record.edtName->textEdited(QStringLiteral("Adamson"));
  record.findChild<QPushButton*>(QStringLiteral("btnOK"))->click();
  EXPECT_EQ(record.result(), QDialog::Accepted);
  EXPECT_EQ(Column("name", id), QStringLiteral("Adamson"));

  TfrmEmailPlayerDatabase mail(T, DB, UI, Clock, {});
  mail.show();
  EXPECT_EQ(UI.Messages.size(), 1);
  EXPECT_EQ(mail.lvMember->model()->rowCount(), 1);
  mail.btnNext->click();
  mail.edtSubject->setText(QStringLiteral("News"));
  emit mail.edtSubject->textEdited(QStringLiteral("News"));
  mail.MemoBody->setPlainText(QStringLiteral("Hello"));
  mail.btnNext->click();
  EXPECT_EQ(mail.result(), QDialog::Accepted);
  EXPECT_EQ(T.TournamentMessages().Count(), 1);
}

}  // namespace
