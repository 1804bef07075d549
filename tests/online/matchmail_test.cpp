#include "model/events/draw.h"
#include "model/events/event.h"
#include "model/matches/match.h"
#include "model/messages/matchwarning.h"
#include "model/messages/tournamentmessage.h"
#include "model/people/entry.h"
#include "model/people/player.h"
#include "model/venue/court.h"
#include "model/venue/location.h"
#include "model/matches/firstmatch.h"
#include "model/vocabulary/vocabulary.h"
#include "online/matchmailforms.h"
#include "tests/online/messagingfixture.h"

#include <gtest/gtest.h>

namespace {

// P0 plays his quarter-final on day 1 at 10:00 and, should he win, the semi-final on day 2
// at 9:00; P2's quarter-final stands late on day 1 at the park, without a court; P4's is not
// scheduled; Idle has entered nothing.
class MatchMail : public TMessagingFixture, public testing::Test {
 protected:
  MatchMail() {
    Schedule(KOMatch(3001), Day1 + 10.0 / 24);
    Schedule(KOMatch(2001), Day1 + 1 + 9.0 / 24);
    Schedule(KOMatch(3002), Day1 + 23.0 / 24);
    Park = B.Location();
    Park->Name = QStringLiteral("Park");
    KOMatch(3002)->SetLocation(Park);
    Idle = B.Person("Idle");
    Idle->Email = QStringLiteral("idle@example.org");
  }
  TMatchMailServices Services() { return {&T, &Settings, &UI, [this] { return Now(); }, ShippedMailPage}; }
  // Deleted one by one: each leaves its player's list.
  void DeleteMessages() {
    while (!T.TournamentMessages().IsEmpty())
      T.TournamentMessages()[0]->Delete();
  }
  static const TTournamentMessage* MessageOf(const TPlayer* player) {
    return player->TournamentMessages().IsEmpty() ? nullptr : player->TournamentMessages().Last();
  }
  TLocation* Park = nullptr;
  TPlayer* Idle = nullptr;
};

TEST_F(MatchMail, AllMatchesRowsFootnoteAndDays) {
  struct Case {
    const char* name;
    int32_t day;  // 0 all, 1 until day 1
    bool skip;
    int32_t messages;
    int32_t p0Rows;  // rows of P0's table
    bool footnote;
    bool idle;  // the player without matches gets a message
  } cases[] = {
      {"all days, nobody skipped: a player without matches gets an empty table", 0, false, 4, 2, true, true},
      {"until day 1: the semi-final stays out, the 23:00 match stays in", 1, true, 3, 1, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DeleteMessages();
    UI.Messages.clear();
    TMailAllMatchesForm form(Services());
    TPlayerList players;
    for (int k : {0, 2, 4})
      players.Add(P[k]);
    players.Add(Idle);
    form.SetPlayerList(players);
    form.DayIndex = c.day;
    form.SkipNoMatches = c.skip;
    form.ShowCourt = true;
    form.Header = QStringLiteral("Dear player");
    EXPECT_EQ(form.Send(), c.messages);
    EXPECT_EQ(UI.Messages.last(), QStringLiteral("Information: %1 message(s) created.").arg(c.messages));
    EXPECT_EQ(Settings.Values.value(QStringLiteral("EmailScheduledMatches")).toInt(), c.day) << "stored first";
    EXPECT_EQ(Settings.Memos.value(QStringLiteral("MatchMailHeader")), QStringList{QStringLiteral("Dear player")});

    const TTournamentMessage* p0 = MessageOf(P[0]);
    ASSERT_NE(p0, nullptr);
    EXPECT_EQ(p0->EmailType, emailMatch);
    EXPECT_EQ(p0->MessageMatches().Count(), c.p0Rows);
    EXPECT_EQ(p0->HTML.count(QStringLiteral("<td><b>*</b></td>")), c.footnote ? 1 : 0);
    EXPECT_EQ(p0->HTML.count(QStringLiteral("* = Depending on previous match.")), c.footnote ? 1 : 0);
    EXPECT_EQ(KOMatch(3001)->CheckMatchPlayerWarnings(P[0])->Status, mwSentEmail);

    const TTournamentMessage* p2 = MessageOf(P[2]);
    ASSERT_NE(p2, nullptr);
    // The plain text: header, name, a blank line, the caption and its rule, then one line a
    // match; a location without court follows the time without a blank.
    const QString late = KO->DrawName() + u' ' + FormatDateTimeDisplay(Day1 + 23.0 / 24) + QStringLiteral("(Park)");
    EXPECT_TRUE(p2->PlainText.startsWith(QStringLiteral("Dear player\r\n") + P[2]->FormatName() +
                                         QStringLiteral("\r\n\r\nScheduled matches of\r\n") + QString(40, u'-') +
                                         QStringLiteral("\r\n") + late + QStringLiteral("\r\n")))
        << p2->PlainText.toStdString();

    // The next match counts as a match to play even unscheduled, so skipping keeps P4: his
    // table has no row.
    const TTournamentMessage* p4 = MessageOf(P[4]);
    ASSERT_NE(p4, nullptr);
    EXPECT_EQ(p4->MessageMatches().Count(), 0);
    EXPECT_FALSE(p4->HTML.contains(QStringLiteral("&nbsp;</td>")));
    const TTournamentMessage* idle = MessageOf(Idle);
    EXPECT_EQ(idle != nullptr, c.idle);
    if (idle) {
      EXPECT_TRUE(idle->HTML.contains(QStringLiteral("<table border=\"0\" class=\"ruler\">")));
    }
  }
}

TEST_F(MatchMail, FirstMatchRecordsAndTheNextMatchIfWon) {
  // P0 has also entered an event without a draw; P5, whose quarter-final is not scheduled,
  // plays a round robin whose first match is.
  TEvent* xd = B.Event("XD");
  B.Entry(xd)->SetPlayer1(P[0]);
  TDraw* rr = B.RoundRobin(B.Event("WS"), 3);
  B.AssignIDs();
  TEntry* robin = nullptr;
  for (TMatch* match : rr->Matches())
    if (match->Entry() && !robin)
      robin = match->Entry();
  ASSERT_NE(robin, nullptr);
  robin->SetPlayer1(P[5]);
  TMatchList toPlay;
  P[5]->MatchesToPlay(toPlay, false, true);
  for (TMatch* match : toPlay)
    if (match->Draw() == rr)
      match->SetPlayTime(Day1 + 15.0 / 24);
  T.ClassifyAllMatches();
  for (TEvent* event : T.Events())
    event->UpdateStatus();
  TPlayerList players;
  for (int k : {0, 5})
    players.Add(P[k]);

  for (const bool next : {false, true}) {
    SCOPED_TRACE(next ? "with the next match" : "without");
    DeleteMessages();
    T.MakeFirstMatchList(players, false, true);
    TEersteTijdenMailForm form(Services());
    form.NextMatch = next;
    form.Footer = QStringLiteral("See you");
    EXPECT_EQ(form.Send(), 2);
    EXPECT_EQ(Settings.Memos.value(QStringLiteral("FirstMatchMailFooter")), QStringList{QStringLiteral("See you")});

    const TTournamentMessage* p0 = MessageOf(P[0]);
    ASSERT_NE(p0, nullptr);
    // The entry without a draw: its status instead of a time.
    QString status;
    for (const auto& record : P[0]->FirstMatches)
      if (record->Entry->Event() == xd)
        status = FirstMatchStatusToText(record->Status);
    EXPECT_TRUE(p0->PlainText.contains(QStringLiteral("You have entered event XD\r\nYour status is: ") + status +
                                       QStringLiteral("\r\n\r\n")))
        << p0->PlainText.toStdString();
    EXPECT_TRUE(p0->HTML.contains(QStringLiteral("<tr><td>XD</td><td>") + status + QStringLiteral("</td><td></td></tr>")));
    EXPECT_TRUE(p0->PlainText.contains(QStringLiteral("Your match is scheduled on ") + FormatDayDate(Day1) +
                                       QStringLiteral(" at ") + FormatTimeDisplay(Day1 + 10.0 / 24)));
    EXPECT_TRUE(p0->PlainText.endsWith(QStringLiteral("\r\nSee you")));
    EXPECT_EQ(p0->HTML.count(QStringLiteral("*(IF WON)")), next ? 1 : 0) << "the knock-out's semi-final";

    const TTournamentMessage* p5 = MessageOf(P[5]);
    ASSERT_NE(p5, nullptr);
    EXPECT_EQ(p5->MessageMatches().Count(), 1);
    EXPECT_EQ(p5->HTML.count(QStringLiteral("*(IF WON)")), 0) << "a round robin has no next match";
  }
}

}  // namespace
