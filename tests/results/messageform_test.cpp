#include "model/kernel/alltournamentkinds.h"
#include "results/frmmessageproperties.h"
#include "results/messageform.h"
#include "controls/messagebrowser.h"
#include "tests/support/scripteduserinterface.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

namespace {

// The list a message was opened from: a row per message, one of them selected.
struct TOpenerList {
  TOpenerList(std::vector<TTournamentMessage*> messages, int selected) : Messages(std::move(messages)) {
    for (const TTournamentMessage* message : Messages)
      new QTreeWidgetItem(&View, {message->Subject});
    View.setCurrentItem(View.topLevelItem(selected));
  }
  QTreeWidget View;
  std::vector<TTournamentMessage*> Messages;
  TViewMessageList List{View, [this](int32_t row) { return Messages[size_t(row)]; }};
};

class MessageFormTest : public testing::Test {
 protected:
  TTournamentMessage* Message(const char* subject, TPlayer* player = nullptr) {
    TTournamentMessage* message = T.TournamentMessages().Add();
    message->Subject = QString::fromLatin1(subject);
    message->SetPlayer(player);
    return message;
  }
  TPlayer* Player() {
    TPlayer* player = T.Players().Add();
    player->LastName = QStringLiteral("Berg");
    player->FirstName = QStringLiteral("Anna");
    player->Email = QStringLiteral("anna@example.org");
    player->Mobile = QStringLiteral("+31 (0)6 12345678");
    return player;
  }
  TTournament T;
};

TEST_F(MessageFormTest, TheBodyFallsBackToThePlainTextEscapedLineByLine) {
  struct TCase {
    const char* Html;
    const char* Plain;
    const char* Body;
  };
  const TCase cases[] = {
      {"", "a\nb", "a<BR>b<BR>"},
      {" \r\n\t ", "a\r\nb", "a<BR>b<BR>"},
      {"", "<b>x</b> & y", "&lt;b&gt;x&lt;/b&gt; &amp; y<BR>"},
      {"<p>Hi</p>", "ignored", "<p>Hi</p>"},
      {"  ", "", "  "},
  };
  for (const TCase& c : cases) {
    TTournamentMessage* message = Message("s");
    message->HTML = QString::fromLatin1(c.Html);
    message->PlainText = QString::fromLatin1(c.Plain);
    EXPECT_EQ(MessageBodyHtml(*message), QString::fromLatin1(c.Body)) << c.Plain;
  }
}

TEST_F(MessageFormTest, ToShowsTheRecipientOfTheKindAndUnsentHasNoSentDate) {
  TPlayer* anna = Player();
  TTournamentMessage* mail = Message("mail", anna);
  mail->Created = EncodeDate(2025, 6, 2) + 0.5;
  TTournamentMessage* sms = Message("sms", anna);
  sms->MessageType = mtSMS;
  TTournamentMessage* loose = Message("loose");
  loose->Email = QStringLiteral("desk@example.org");
  TMessageForm form(QStringLiteral("31"));
  TOpenerList opener({mail, sms, loose}, 0);
  form.SetList(&opener.List, mail);
  EXPECT_EQ(form.To.Text, QStringLiteral("Anna Berg - anna@example.org"));
  EXPECT_FALSE(form.Created.Text.isEmpty());
  EXPECT_TRUE(form.Sent.Text.isEmpty());
  form.Next();
  EXPECT_EQ(form.To.Text, QStringLiteral("Anna Berg - 0031612345678")) << "the mobile normalised";
  form.Next();
  EXPECT_EQ(form.To.Text, QStringLiteral("desk@example.org"));
}

// Stepping moves the opener's own selection; at its ends, without a selected row or without
// a list nothing moves.
TEST_F(MessageFormTest, SteppingMovesTheOpenersSelectionAndStopsAtItsEnds) {
  TTournamentMessage* first = Message("first");
  TTournamentMessage* second = Message("second");
  TMessageForm form;
  TOpenerList opener({first, second}, 1);
  form.SetList(&opener.List, second);
  EXPECT_FALSE(form.NextButton.Enabled);
  form.Next();
  EXPECT_EQ(form.TournamentMessage(), second);
  EXPECT_EQ(opener.List.SelectedRow(), 1);
  form.Previous();
  EXPECT_EQ(form.TournamentMessage(), first);
  EXPECT_EQ(opener.List.SelectedRow(), 0);
  EXPECT_EQ(opener.View.currentItem(), opener.View.topLevelItem(0));
  EXPECT_EQ(opener.View.selectedItems().size(), 1);
  EXPECT_FALSE(form.PreviousButton.Enabled);
  form.Previous();
  EXPECT_EQ(form.TournamentMessage(), first);
  EXPECT_EQ(form.Subject.Text, QStringLiteral("first"));

  opener.View.clearSelection();
  form.Next();
  EXPECT_EQ(form.TournamentMessage(), first) << "no selected row";
  TMessageForm alone;
  alone.SetList(nullptr, second);
  alone.Previous();
  EXPECT_EQ(alone.TournamentMessage(), second) << "no list";
  EXPECT_FALSE(alone.PreviousButton.Enabled);
}

TEST_F(MessageFormTest, TheDialogStepsWithThePageKeysFromTheViewer) {
  TTournamentMessage* first = Message("first");
  first->PlainText = QStringLiteral("one");
  TTournamentMessage* second = Message("second");
  second->HTML = QStringLiteral("<p>two</p>");
  TScriptedUserInterface ui;
  TfrmMessageProperties dialog(ui);
  TOpenerList opener({first, second}, 0);
  dialog.SetList(&opener.List, first);
  dialog.show();
  EXPECT_EQ(dialog.lblSubject->text(), QStringLiteral("first"));
  EXPECT_EQ(dialog.HTMLMessage->toPlainText().trimmed(), QStringLiteral("one"));
  QTest::keyClick(dialog.HTMLMessage, Qt::Key_PageDown);
  EXPECT_EQ(dialog.lblSubject->text(), QStringLiteral("second"));
  EXPECT_EQ(dialog.HTMLMessage->toPlainText().trimmed(), QStringLiteral("two"));
  EXPECT_FALSE(dialog.btnNext->isEnabled());
  dialog.btnPrevious->click();
  EXPECT_EQ(dialog.lblSubject->text(), QStringLiteral("first"));
}

}  // namespace
