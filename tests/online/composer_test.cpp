#include "model/matches/match.h"
#include "model/messages/mailtemplate.h"
#include "model/messages/matchwarning.h"
#include "model/messages/messagematch.h"
#include "model/messages/tournamentmessage.h"
#include "model/people/player.h"
#include "online/mailplayersform.h"
#include "online/messageconfirmations.h"
#include "tests/online/messagingfixture.h"
#include "tests/online/syncfakes.h"

#include <gtest/gtest.h>
#include <optional>

namespace {

class Composer : public TMessagingFixture, public testing::Test {
 protected:
  Composer() {
    Schedule(KOMatch(3001), Day1 + 10.0 / 24);
    for (int k : {0, 1, 2})
      Chosen.Add(P[k]);
  }
  std::unique_ptr<TMailPlayersForm> Form() {
    TMailPlayersForm::TServices s = ComposerServices();
    s.InputQuery = [this](const QString&, const QString&, const QString& proposal) -> std::optional<QString> {
      Proposals << proposal;
      return Answer;
    };
    auto form = std::make_unique<TMailPlayersForm>(s);
    form->SetPlayerList(Chosen);
    return form;
  }
  TPlayerList Chosen;
  QStringList Proposals;
  std::optional<QString> Answer;
};

TEST_F(Composer, SMSLengthAndEmptyBodies) {
  struct Case {
    QString body;
    TMessageType type;
    const char* error;  // empty: accepted
  } cases[] = {
      {QString(160, u'a'), mtSMS, ""},
      {QString(161, u'a'), mtSMS, "Error: An SMS message can have a maximum of 160 characters."},
      {QString(79, u'a') + u'\n' + QString(80, u'a'), mtSMS, "Error: An SMS message can have a maximum of 160 characters."},
      {QString(79, u'a') + u'\n' + QString(79, u'a'), mtSMS, ""},
      {QString(200, u'a'), mtEmail, ""},
      {QStringLiteral("  \n "), mtEmail, "Error: You cannot send an empty message."},
  };
  for (const Case& c : cases) {
    UI.Messages.clear();
    auto form = Form();
    form->ShowSummary = false;
    form->SetMessageType(c.type);
    form->SetBody(c.body);
    const bool accepted = form->Send();
    EXPECT_EQ(accepted, !*c.error) << c.body.size();
    if (*c.error) {
      EXPECT_EQ(UI.Messages, QStringList{QString::fromLatin1(c.error)});
    }
  }
  auto form = Form();
  form->SetMessageType(mtSMS);
  form->SetBody(QStringLiteral("ab\ncd"));
  EXPECT_EQ(form->Caption(), QStringLiteral("SMS Players (6 characters)"));
}

TEST_F(Composer, MatchesVariableDecidesTypeAndSkipping) {
  struct Case {
    const char* name;
    const char* body;
    int32_t messages;
    TEmailType type;
  } cases[] = {
      {"match-related: only players with listed matches", "%matches%", 2, emailMatch},
      {"in capitals it lists but neither types nor skips", "%MATCHES%", 3, emailOther},
      {"without the variable everyone with an address", "Hello", 3, emailOther},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    T.TournamentMessages().Clear();
    UI.Messages.clear();
    auto form = Form();
    form->SetBody(QString::fromLatin1(c.body));
    ASSERT_TRUE(form->Send());
    EXPECT_EQ(T.TournamentMessages().Count(), c.messages);
    for (TTournamentMessage* m : T.TournamentMessages())
      EXPECT_EQ(m->EmailType, c.type);
    EXPECT_EQ(UI.Messages, QStringList{QStringLiteral("Information: %1 message(s) created.").arg(c.messages)});
    EXPECT_EQ(T.TournamentMessages()[0]->HTML.contains(QStringLiteral("Matches First0 Last0")), c.messages < 3 || c.body[1] == 'M') << T.TournamentMessages()[0]->HTML.toStdString();
  }
}

TEST_F(Composer, TheCallersMatchIsLinkedForItsPlayerOnly) {
  // Three players, and a match that only the second of them plays.
  Chosen.Clear();
  for (int k : {0, 2, 4})
    Chosen.Add(P[k]);
  Schedule(KOMatch(3002), Day1 + 11.0 / 24);
  auto form = Form();
  form->Match = KOMatch(3002);  // P2 and P3
  form->ShowSummary = false;
  form->SetBody(QStringLiteral("Your match"));
  ASSERT_EQ(form->CreateMessages(), 3);
  for (int k : {0, 2, 4}) {
    const TTournamentMessage* m = P[k]->TournamentMessages().First();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->MessageMatches().Count(), k == 2 ? 1 : 0) << k;
  }
  TMatchWarning* warning = KOMatch(3002)->CheckMatchPlayerWarnings(P[2]);
  ASSERT_NE(warning, nullptr);
  EXPECT_EQ(warning->Status, mwSentEmail);
  EXPECT_EQ(form->Match, KOMatch(3002));
}

TEST_F(Composer, ListLinesGetNoBreak) {
  EXPECT_EQ(HtmlBodyLines(QStringLiteral("Hi\n<ul>\n<li>One</li>\n</ul>\nBye")),
            (QStringList{QStringLiteral("Hi<BR>"), QStringLiteral("<ul>"), QStringLiteral("<li>One</li>"),
                         QStringLiteral("</ul>"), QStringLiteral("Bye<BR>")}));
  EXPECT_EQ(HtmlBodyLines(QStringLiteral("<UL>")), QStringList{QStringLiteral("<UL><BR>")}) << "exact case";
}

TEST_F(Composer, Templates) {
  auto form = Form();
  form->SetBody(QStringLiteral("first text"));
  Answer = QStringLiteral("  Weekly ");
  form->SaveAs();
  EXPECT_EQ(Proposals, QStringList{QStringLiteral("Template 1")});
  ASSERT_EQ(T.MailTemplates().Count(), 1);
  TMailTemplate* weekly = T.MailTemplates()[0];
  EXPECT_EQ(weekly->Name, QStringLiteral("Weekly"));
  EXPECT_EQ(form->CurrentMailTemplate, weekly);
  EXPECT_EQ(form->TemplateIndex, 1);

  // The same name in other capitals asks before it overwrites.
  form->SetBody(QStringLiteral("second text"));
  Answer = QStringLiteral("WEEKLY");
  UI.ExpectYesNo(QStringLiteral("overwrite the template Weekly"), true);
  form->SaveAs();
  EXPECT_EQ(T.MailTemplates().Count(), 1);
  EXPECT_EQ(weekly->Body, QStringLiteral("second text"));

  // Switching templates stores the edited text into the current one first.
  form->SetBody(QStringLiteral("edited"));
  form->ChooseTemplate(0);
  EXPECT_EQ(weekly->Body, QStringLiteral("edited"));
  EXPECT_EQ(form->Body(), QString());
  form->ChooseTemplate(1);
  EXPECT_EQ(form->Body(), QStringLiteral("edited"));

  UI.ExpectYesNo(QStringLiteral("delete template [Weekly]"), true);
  EXPECT_TRUE(form->DeleteTemplate(weekly));
  EXPECT_EQ(T.MailTemplates().Count(), 0);
  EXPECT_EQ(form->CurrentMailTemplate, nullptr);
  EXPECT_TRUE(UI.AllUsed());
}

TEST_F(Composer, FilterIgnoresAccentsAndCase) {
  P[1]->LastName = QStringLiteral("Müller");
  auto form = Form();
  form->SetSearchText(QStringLiteral(" muller "));
  ASSERT_EQ(form->FilteredPlayerList().Count(), 1);
  EXPECT_EQ(form->FilteredPlayerList()[0], P[1]);
  EXPECT_EQ(form->SelectedPlayer, P[1]);
}

// ---- confirmations, warned bits and the first-match SMS ----------------------------------------

class Confirmations : public TMessagingFixture, public testing::Test {
 protected:
  TScriptedTransport Transport;
};

TEST_F(Confirmations, PickingUpTwiceConfirmsOnce) {
  Settings.Values[QStringLiteral("SiteCode")] = QStringLiteral("SITE1");
  TTournamentMessage* m = T.TournamentMessages().Add();
  m->SetPlayer(P[0]);
  m->Status = msgSentWebConfirm;
  Transport.SetScript([m](const QString&) {
    return TSyncReply{0, TScriptedTransport::Reply(
                             QStringLiteral("<GROUP ID=\"Result\"><GROUP ID=\"R\"><ITEM ID=\"ID\" TYPE=\"String\">%1"
                                            "</ITEM></GROUP><GROUP ID=\"R\"><ITEM ID=\"ID\" TYPE=\"String\">%2</ITEM>"
                                            "</GROUP></GROUP>")
                                 .arg(m->GUID, m->GUID.mid(1, 8)))};
  });
  PickUpMessageConfirmations(T, Settings, UI, &Transport);
  PickUpMessageConfirmations(T, Settings, UI, &Transport);
  EXPECT_EQ(m->Status, msgConfirmed);
  EXPECT_EQ(UI.Messages, (QStringList{QStringLiteral("Information: 1 messages have been confirmed."),
                                      QStringLiteral("Information: There are no new confirmations.")}));
  EXPECT_TRUE(Transport.Requests()[0].contains(QStringLiteral("GETMESSAGEREPLIES")));
}

TEST_F(Confirmations, UnpublishedAsksNothing) {
  PickUpMessageConfirmations(T, Settings, UI, &Transport);
  EXPECT_TRUE(Transport.Requests().empty());
  EXPECT_EQ(UI.Messages, QStringList{QStringLiteral(
                             "Error: Your tournament has not been published. You can not pickup confirmations.")});
}

TEST_F(Confirmations, OnlyUnmovedMatchesAreWarned) {
  Schedule(KOMatch(3001), Day1 + 10.0 / 24);
  Schedule(KOMatch(2001), Day1 + 14.0 / 24);
  TTournamentMessage* m = T.TournamentMessages().Add();
  m->SetPlayer(P[0]);
  for (TMatch* match : {KOMatch(3001), KOMatch(2001)}) {
    TMessageMatch* link = T.MessageMatches().Add();
    link->SetTournamentMessage(m);
    link->SetMatch(match);
    link->PlayTime = match->PlayTime();
  }
  Schedule(KOMatch(2001), Day1 + 15.0 / 24);
  ConfirmTournamentMessage(m);
  EXPECT_EQ(KOMatch(3001)->Status & 16, 16);
  EXPECT_EQ(KOMatch(2001)->Status & (16 | 32 | 64 | 128), 0) << "rescheduled since the message";
}

TEST_F(Confirmations, ThePlayersPositionBitIsSetAndSavedOnce) {
  Schedule(KOMatch(3001), Day1 + 10.0 / 24);
  int32_t saves = 0;
  T.OnSaveMatch = [&saves](TMatch*) { ++saves; };
  TMatch* match = KOMatch(3001);
  ASSERT_EQ(match->Player3(), P[1]);
  SetMatchPlayerWarned(match, P[1]);
  EXPECT_EQ(match->Status & 64, 64);
  EXPECT_EQ(saves, 1);
  SetMatchPlayerWarned(match, P[1]);
  EXPECT_EQ(saves, 1) << "no change, no save";
  SetMatchPlayerWarned(nullptr, P[1]);
  SetMatchPlayerWarned(match, nullptr);
}

TEST_F(Confirmations, FirstMatchSMS) {
  Schedule(KOMatch(3001), Day1 + 10.0 / 24);
  TEvent* ws = B.Event("XD");
  TEntry* undrawn = B.Entry(ws);
  undrawn->SetPlayer1(P[0]);
  P[3]->Mobile = QStringLiteral("-");  // no usable number
  TPlayerList chosen;
  for (int k : {0, 1, 3})
    chosen.Add(P[k]);
  T.MakeFirstMatchList(chosen, false, false);
  EXPECT_EQ(CreateFirstMatchMessages(T, UI, QStringLiteral("31"), Now()), 2);
  const TTournamentMessage* sms = P[0]->TournamentMessages().First();
  ASSERT_NE(sms, nullptr);
  EXPECT_EQ(sms->MessageType, mtSMS);
  // The entry without a stage is "Not in draw"; records without a match sort first.
  EXPECT_EQ(sms->PlainText, QStringLiteral("Spring Open & <Cup>\r\nFirst0 Last0\r\n1st match:\r\nXD Not in draw\r\n"
                                           "MS Wed 1 Jul 10:00 AM\r\n"));
  EXPECT_EQ(sms->MessageMatches().Count(), 1);
  EXPECT_TRUE(P[3]->TournamentMessages().IsEmpty());
  EXPECT_EQ(UI.Messages.last(), QStringLiteral("Information: 2 message(s) created."));

  // A name that would pass 160 characters stays out.
  T.TournamentInformation->TournamentName = QString(120, u'N');
  CreateFirstMatchMessages(T, UI, QStringLiteral("31"), Now());
  EXPECT_TRUE(P[0]->TournamentMessages().Last()->PlainText.startsWith(QStringLiteral("First0 Last0")));
}

}  // namespace
