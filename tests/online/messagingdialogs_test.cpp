// One offscreen run per messaging window: the widgets show the form's state and hand the
// desk's choices back to it. JX_GRAB_DIR=<folder> saves a picture of each for review.
#include "foundation/configuration.h"
#include "foundation/secretstore.h"
#include "model/matches/match.h"
#include "model/messages/mailtemplate.h"
#include "model/messages/matchwarning.h"
#include "model/messages/tournamentmessage.h"
#include "model/people/player.h"
#include "online/gui/messagingdialogs.h"
#include "online/mailplayersform.h"
#include "online/matchmailforms.h"
#include "online/messageconfirmations.h"
#include "online/messagewizardform.h"
#include "online/playernotwarnedform.h"
#include "tests/online/messagingfixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <QToolBar>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

class MessagingDialogs : public TMessagingFixture, public testing::Test {
 protected:
  // The program folder holds the system archive, whose mail pictures the previews show.
  MessagingDialogs() {
    Schedule(KOMatch(3001), Day1 + 10.0 / 24);
    QFile::copy(QStringLiteral(JX_SYSARCHIVE_FILE), Dir.filePath(QStringLiteral("JXSYS.DAT")));
    scope->ProgramFolder = Dir.path() + u'/';
  }
  QTemporaryDir Dir;
  static void Grab(QWidget& widget, const char* name) {
    widget.show();
    const QString folder = qEnvironmentVariable("JX_GRAB_DIR");
    if (!folder.isEmpty())
      widget.grab().save(folder + u'/' + QLatin1String(name) + QStringLiteral(".png"));
  }
  template <class T>
  static T* Child(QWidget& parent, const char* name) {
    T* child = parent.findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(child, nullptr) << name;
    return child;
  }
  static QPushButton* Button(QWidget& parent, const QString& text) {
    for (QPushButton* button : parent.findChildren<QPushButton*>())
      if (button->text().remove(u'&') == text)
        return button;
    ADD_FAILURE() << "no button " << text.toStdString();
    return nullptr;
  }
  TMatchMailServices MatchMailServices() { return {&T, &Settings, &UI, [this] { return Now(); }, ShippedMailPage}; }
};

TEST_F(MessagingDialogs, SelectVariableTakesTheChosenRow) {
  TfrmSelectMailVariable dialog;
  Grab(dialog, "selectvariable");
  QListWidget* list = dialog.List();
  QStringList items;
  for (int i = 0; i < list->count(); ++i)
    items << list->item(i)->text();
  EXPECT_EQ(items, (QStringList{"%tournament%", "%firstname%", "%fullname%", "%matches%", "%availability%",
                                "%entered%"}));
  Button(dialog, QStringLiteral("OK"))->click();
  EXPECT_EQ(dialog.result(), QDialog::Rejected) << "nothing without a selected row";
  list->setCurrentRow(3);
  emit list->itemDoubleClicked(list->item(3));
  EXPECT_EQ(dialog.Variable, QStringLiteral("%matches%"));
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

TEST_F(MessagingDialogs, MailPlayersComposesPreviewsAndSends) {
  TMailPlayersForm form(ComposerServices());
  TPlayerList players;
  for (int k : {0, 1, 2})
    players.Add(P[k]);
  form.SetPlayerList(players);
  TfrmMailPlayers dialog(form);
  dialog.show();
  QPlainTextEdit* body = dialog.MemoBody();
  ASSERT_NE(body, nullptr);
  body->setPlainText(QStringLiteral("Dear %firstname%,\n"));
  body->moveCursor(QTextCursor::End);
  // "Variable" puts the chosen variable at the caret.
  QTimer::singleShot(0, [] {
    auto* select = qobject_cast<TfrmSelectMailVariable*>(QApplication::activeModalWidget());
    ASSERT_NE(select, nullptr);
    select->List()->setCurrentRow(3);
    emit select->List()->itemDoubleClicked(select->List()->currentItem());
  });
  Button(dialog, QStringLiteral("Variable"))->click();
  EXPECT_EQ(form.Body(), QStringLiteral("Dear %firstname%,\n%matches%"));
  auto* preview = Child<QTextBrowser>(dialog, "HTMLMessage");
  EXPECT_TRUE(preview->toPlainText().contains(QStringLiteral("Dear First0,"))) << preview->toPlainText().toStdString();
  EXPECT_TRUE(preview->toPlainText().contains(QStringLiteral("Matches First0 Last0")));

  // The search field filters the player list; choosing a row previews that player.
  auto* search = Child<QLineEdit>(dialog, "edtName");
  auto* list = Child<QTreeWidget>(dialog, "lvPlayer");
  EXPECT_EQ(list->topLevelItemCount(), 3);
  search->setText(QStringLiteral("last2"));
  ASSERT_EQ(list->topLevelItemCount(), 1);
  EXPECT_TRUE(preview->toPlainText().contains(QStringLiteral("Dear First2,")));
  search->clear();
  Grab(dialog, "mailplayers");
  dialog.findChild<QTabWidget*>()->setCurrentIndex(1);
  Grab(dialog, "mailplayers_options");
  dialog.findChild<QTabWidget*>()->setCurrentIndex(0);

  UI.Messages.clear();
  Button(dialog, QStringLiteral("Send"))->click();
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_TRUE(form.Created());
  // Only the two players of the listed match: the body is about matches.
  EXPECT_EQ(UI.Messages, QStringList{QStringLiteral("Information: 2 message(s) created.")});
}

TEST_F(MessagingDialogs, MailPlayersAsSMSCountsItsCharacters) {
  TMailPlayersForm form(ComposerServices());
  TPlayerList players;
  players.Add(P[0]);
  form.SetPlayerList(players);
  form.SetMessageType(mtSMS);
  TfrmMailPlayers dialog(form);
  dialog.show();
  dialog.MemoBody()->setPlainText(QStringLiteral("ab\ncd"));
  EXPECT_EQ(dialog.windowTitle(), QStringLiteral("SMS Players (6 characters)"));
  EXPECT_FALSE(Child<QLineEdit>(dialog, "edtSubject")->isEnabled());
  Grab(dialog, "mailplayers_sms");

  // Save As makes the text a template; an edit is kept in it when the dialog is closed.
  Button(dialog, QStringLiteral("Save As"))->click();
  ASSERT_EQ(T.MailTemplates().Count(), 1);
  EXPECT_EQ(T.MailTemplates()[0]->Name, QStringLiteral("Template 1"));
  EXPECT_EQ(Child<QComboBox>(dialog, "cbTemplate")->currentText(), QStringLiteral("Template 1"));
  dialog.MemoBody()->setPlainText(QStringLiteral("edited"));
  Button(dialog, QStringLiteral("Close"))->click();
  EXPECT_EQ(dialog.result(), QDialog::Rejected);
  EXPECT_EQ(T.MailTemplates()[0]->Body, QStringLiteral("edited"));
}

TEST_F(MessagingDialogs, MessageWizardWalksItsPagesToTheSummary) {
  QTemporaryDir dir;
  TMemorySecretStore secrets;
  TConfiguration config{secrets, {dir.filePath(QStringLiteral("options.ini")), QSettings::IniFormat}};
  config.FromEmail = QStringLiteral("desk@example.org");
  Settings.Values[QStringLiteral("DirectorEmail")] = QStringLiteral("director@example.org");
  for (int k : {0, 1}) {
    TTournamentMessage* message = T.TournamentMessages().Add();
    message->SetPlayer(P[k]);
    message->Subject = QStringLiteral("Hello");
    message->HTML = QStringLiteral("<html><body>Hi</body></html>");
  }
  QStringList sent;
  TMessageWizardForm::TServices s;
  s.Tournament = &T;
  s.Settings = &Settings;
  s.UI = &UI;
  s.Configuration = &config;
  s.Now = [this] { return Now(); };
  s.SendMail = [&sent](const QStringList& to, const QStringList&, const QStringList&, const QString&,
                       const QString&) {
    sent << to;
    return true;
  };
  TMessageWizardForm form(s);
  TfrmMessageWizard dialog(form);
  Grab(dialog, "messagewizard_email");
  EXPECT_EQ(form.Page(), TMessageWizardForm::pgEmail);
  const QString count = LoadStr(str::messagewizard::EmailCount).replace(QStringLiteral("%d"), QStringLiteral("2"));
  bool shown = false;
  for (QLabel* label : dialog.findChildren<QLabel*>())
    shown = shown || label->text().startsWith(count);
  EXPECT_TRUE(shown) << "the count of e-mails";
  // No confirmation: sent straight through the mail server; the sender stays the organizer.
  QRadioButton* organizer = nullptr;
  for (QRadioButton* radio : dialog.findChildren<QRadioButton*>()) {
    if (radio->text() == QStringLiteral("No confirmation"))
      radio->setChecked(true);
    if (radio->text().startsWith(QStringLiteral("Organizer E-mail")))
      organizer = radio;
  }
  ASSERT_NE(organizer, nullptr);
  EXPECT_TRUE(organizer->isChecked()) << "the default sender, whatever the confirmation choice";
  EXPECT_FALSE(form.WebConfirmation());
  dialog.NextButton()->click();
  EXPECT_EQ(sent, (QStringList{"p0@example.org", "p1@example.org"}));
  EXPECT_EQ(form.Page(), TMessageWizardForm::pgSummary);
  EXPECT_EQ(dialog.NextButton()->text(), QStringLiteral("Close"));
  Grab(dialog, "messagewizard_summary");
  QTest::keyClick(&dialog, Qt::Key_L, Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier);
  EXPECT_EQ(UI.Messages.last(), QStringLiteral("Information: The mail log has been copied to your clipboard"));
  dialog.NextButton()->click();
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  for (TTournamentMessage* message : T.TournamentMessages())
    EXPECT_EQ(message->Status, msgSentEmail);

  // The SMS page, and the e-mail page of a mail account, for review.
  form.ShowPage(TMessageWizardForm::pgSMS);
  Grab(dialog, "messagewizard_sms");
  config.EmailMethod = 1;
  TMessageWizardForm account(s);
  TfrmMessageWizard gmail(account);
  Grab(gmail, "messagewizard_gmail");
}

TEST_F(MessagingDialogs, MatchMailsTakeTheirFieldsAndSend) {
  {
    TMailAllMatchesForm form(MatchMailServices());
    TPlayerList players;
    players.Add(P[0]);
    form.SetPlayerList(players);
    TfrmMailAllMatches dialog(form);
    Grab(dialog, "mailallmatches");
    auto* days = Child<QComboBox>(dialog, "cbDays");
    EXPECT_EQ(days->count(), 3) << "<All> and the two days";
    days->setCurrentIndex(1);
    EXPECT_EQ(form.DayIndex, 1);
    for (QCheckBox* box : dialog.findChildren<QCheckBox*>())
      if (box->text() == QStringLiteral("Show court"))
        box->setChecked(true);
    EXPECT_TRUE(form.ShowCourt);
    Button(dialog, QStringLiteral("Send"))->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(P[0]->TournamentMessages().Count(), 1);
  }
  {
    T.MakeFirstMatchList(T.PlayersList(), false, true);
    TEersteTijdenMailForm form(MatchMailServices());
    TfrmEersteTijdenMail dialog(form);
    Grab(dialog, "firstmatchmail");
    Child<QCheckBox>(dialog, "chkNextMatch")->setChecked(true);
    EXPECT_TRUE(form.NextMatch);
    Button(dialog, QStringLiteral("Cancel"))->click();
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_EQ(P[1]->TournamentMessages().Count(), 0) << "Cancel creates nothing";
  }
}

TEST_F(MessagingDialogs, NotWarnedShowsItsRowsAndActsOnTheSelection) {
  SetMatchPlayerWarned(KOMatch(3001), P[0]);
  Schedule(KOMatch(3001), Day1 + 11.5 / 24);
  QStringList shown;
  T.OnMatchProperties = [&shown](TMatch* match) { shown << QStringLiteral("properties %1").arg(match->Planning()); };
  T.OnShowMatch = [&shown](TMatch* match) { shown << QStringLiteral("match %1").arg(match->Planning()); };
  TPlayerNotWarnedForm form({&T, &UI, QStringLiteral("31"), nullptr});
  TfrmPlayerNotWarned dialog(form);
  form.Activate();
  dialog.FillRows();
  Grab(dialog, "notwarned");
  QTreeWidget* list = dialog.List();
  ASSERT_EQ(list->topLevelItemCount(), 2);
  int32_t moved = -1;
  for (int i = 0; i < 2; ++i)
    if (list->topLevelItem(i)->text(1) == P[0]->FLName())
      moved = i;
  ASSERT_GE(moved, 0);
  EXPECT_FALSE(list->topLevelItem(moved)->icon(0).isNull()) << "the time-changed picture";
  EXPECT_EQ(list->topLevelItem(moved)->text(4), FormatDateTimeDisplay(Day1 + 10.0 / 24));

  list->setCurrentItem(list->topLevelItem(moved));
  emit list->itemDoubleClicked(list->topLevelItem(moved), 1);
  EXPECT_EQ(shown, QStringList{QStringLiteral("properties 3001")});

  // Set Warned on the one selected row: the warned picture, the row stays.
  const QIcon before = list->topLevelItem(moved)->icon(0);
  Child<QToolBar>(dialog, "dxBarMatch");
  for (QAction* action : dialog.findChildren<QAction*>())
    if (action->objectName() == QStringLiteral("btnSetWarned"))
      action->trigger();
  EXPECT_EQ(list->topLevelItemCount(), 2);
  EXPECT_EQ(list->topLevelItem(moved)->data(0, Qt::UserRole).toInt(), int(TPlayerNotWarnedForm::iconWarned));
  EXPECT_TRUE(list->topLevelItem(moved)->isSelected());

  // The search narrows the rows; Enter shows the match and closes.
  Child<QLineEdit>(dialog, "edtSearch")->setText(QStringLiteral("last1"));
  ASSERT_EQ(list->topLevelItemCount(), 1);
  list->setCurrentItem(list->topLevelItem(0));
  QTest::keyClick(&dialog, Qt::Key_Return);
  EXPECT_EQ(shown.last(), QStringLiteral("match 3001"));
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

}  // namespace
