#include "model/events/draw.h"
#include "model/events/event.h"
#include "model/events/stage.h"
#include "model/events/stageentry.h"
#include "model/matches/match.h"
#include "model/matches/matchlist.h"
#include "model/people/entry.h"
#include "model/people/player.h"
#include "model/venue/availability.h"
#include "model/venue/court.h"
#include "model/venue/location.h"
#include "model/vocabulary/availabilitybits.h"
#include "online/playermail.h"
#include "tests/online/messagingfixture.h"
#include "tests/support/golden.h"

#include <gtest/gtest.h>

namespace {

const QString Golden = QStringLiteral(JX_TEST_DATA_DIR "/messaging_data/");

class PlayerMailBody : public TMessagingFixture, public testing::Test {
 protected:
  PlayerMailBody() {
    // P0 plays the first quarter-final on day 1 at 10:00 and, should he win, the semi-final
    // on day 2; the second quarter-final stands on day 2.
    Schedule(KOMatch(3001), Day1 + 10.0 / 24);
    Schedule(KOMatch(2001), Day1 + 1 + 14.0 / 24);
    P[0]->FirstName = QStringLiteral("Zoë <b>");
    P[0]->LastName = QStringLiteral("O'Neil & Sons");
    Court = B.Court(B.Location());
    Court->Name = QStringLiteral("Centre");
    Court->Location()->Name = QStringLiteral("Park");
    KOMatch(3001)->SetCourt(Court);
  }

  QString Build(const QStringList& body, const TPlayerMailOptions& options, TPlayer* player, TMatchList* matches = nullptr,
                QStringList* plain = nullptr) {
    QStringList page = ShippedMailPage();
    BuildPlayerMailBody(T, page, nullptr, &body, matches, options, player, plain, nullptr);
    return page.join(u'\n');
  }
  TPlayerMailOptions Options(TDateTime until, bool court = false, int32_t selection = 1) {
    TPlayerMailOptions options;
    InitPlayerMailOptions(options, until);
    options.ShowCourt = court;
    options.MatchSelection = selection;
    return options;
  }
  TCourt* Court = nullptr;
};

TEST_F(PlayerMailBody, EveryVariableOfAPlayerAsGoldenPage) {
  TAvailability* away = T.Availabilities().Add();
  away->Date = Day1 + 1;
  for (int bit = 36; bit < 40; ++bit)
    IncludeAvailabilityBit(away->AvailabilityBits, bit);
  P[0]->Availability().Add(away);
  const QStringList body{QStringLiteral("Dear %FIRSTNAME%,<BR>"), QStringLiteral("%fullname% at %Tournament%<BR>"),
                         QStringLiteral("%matches%"), QStringLiteral("%availability%"), QStringLiteral("%entered%"),
                         QStringLiteral("Excluded: [%excluded%]")};
  TMatchList matches;
  ExpectGolden(Golden + QStringLiteral("allvariables"), Build(body, Options(Day1 + 1, true), P[0], &matches));
  ASSERT_EQ(matches.Count(), 2);
  EXPECT_EQ(matches[0], KOMatch(3001));
}

TEST_F(PlayerMailBody, NothingPlannedMeansEmptyBlocksAndNoneAvailable) {
  ExpectGolden(Golden + QStringLiteral("nothingplanned"),
               Build({QStringLiteral("[%matches%]"), QStringLiteral("%availability%")}, Options(Day1), P[5]));
}

TEST_F(PlayerMailBody, MarkersAndNames) {
  struct Case {
    const char* name;
    QStringList header;
    QStringList body;
    QStringList plain;
    const char* wantPage;   // a part the page holds
    const char* avoidPage;  // a part it must not hold
    const char* wantPlain;
  };
  const Case cases[] = {
      {"first name in capitals", {}, {QStringLiteral("Hi %FirstName%")}, {}, "Hi Zoë &lt;b&gt;", "%FirstName%", ""},
      {"full name first-last in the page, name format in plain text",
       {},
       {QStringLiteral("%fullname%")},
       {QStringLiteral("To %FULLNAME%")},
       "Zoë &lt;b&gt; O'Neil &amp; Sons",
       "%fullname%",
       "To O'Neil & Sons, Zoë <b>"},
      {"an empty header takes the marker line away", {}, {}, {}, "", "<TAG:PAGEHEADER>", ""},
      {"header lines get a break", {QStringLiteral("Hello")}, {}, {}, "Hello<BR>", "<TAG:PAGEHEADER>", ""},
      {"an inserted line keeps a marker it carries",
       {QStringLiteral("<TAG:BODY>")},
       {QStringLiteral("b")},
       {},
       "<TAG:BODY><BR>",
       "",
       ""},
      {"a value that reads like a variable is not expanded again", {}, {QStringLiteral("%tournament%|%firstname%")}, {},
       "Spring Open &amp; &lt;Cup&gt;|Zoë", "%firstname%", ""},
      {"the tournament name in plain text", {}, {}, {QStringLiteral("<TAG:TOURNAMENTNAME>!")}, "", "", "Spring Open & <Cup>!"},
      {"the background picture line", {}, {}, {}, "\n<body>\n", "background=", ""},
  };
  T.PlayerNameFormat = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QStringList page = ShippedMailPage();
    QStringList plain = c.plain;
    TPlayerMailOptions options;
    InitPlayerMailOptions(options, 0);
    BuildPlayerMailBody(T, page, &c.header, &c.body, nullptr, options, P[0], &plain, nullptr);
    const QString text = page.join(u'\n');
    if (*c.wantPage) {
      EXPECT_TRUE(text.contains(QString::fromUtf8(c.wantPage))) << text.toStdString();
    }
    if (*c.avoidPage) {
      EXPECT_FALSE(text.contains(QString::fromUtf8(c.avoidPage))) << text.toStdString();
    }
    if (*c.wantPlain) {
      EXPECT_EQ(plain.join(u'\n'), QString::fromUtf8(c.wantPlain));
    }
  }
}

TEST_F(PlayerMailBody, WithoutPlayerOnlyTheTournamentNameIsFilledIn) {
  const QString page = Build({QStringLiteral("%firstname% %matches%")}, Options(Day1 + 5), nullptr);
  EXPECT_TRUE(page.contains(QStringLiteral("%firstname% %matches%")));
  EXPECT_TRUE(page.contains(QStringLiteral("<title>Spring Open &amp; &lt;Cup&gt;</title>")));
}

// Selection 2 keeps one match per event; 3 two per knock-out and every round-robin match.
TEST_F(PlayerMailBody, MatchSelectionPerEntry) {
  TEvent* ws = B.Event("WS");
  TDraw* rr = B.RoundRobin(ws, 3);
  B.AssignIDs();
  // P0 also plays the round robin: three matches on day 1 and 2.
  TEntry* entry = nullptr;
  for (TMatch* match : rr->Matches())
    if (match->Entry() && !entry) {
      entry = match->Entry();
      entry->SetPlayer1(P[0]);
    }
  ASSERT_NE(entry, nullptr);
  int32_t hour = 11;
  TMatchList toPlay;
  P[0]->MatchesToPlay(toPlay, false, true);
  for (TMatch* match : toPlay)
    if (match->Draw() == rr)
      match->SetPlayTime(Day1 + double(hour++) / 24);
  Schedule(KOMatch(1001), Day1 + 1 + 18.0 / 24);
  struct Case {
    int32_t selection;
    int32_t ko, rr;
  };
  const int32_t rrPlanned = hour - 11;
  ASSERT_GE(rrPlanned, 2);
  for (const Case c : {Case{1, 3, rrPlanned}, Case{2, 1, 1}, Case{3, 2, rrPlanned}}) {
    SCOPED_TRACE(c.selection);
    TMatchList matches;
    Build({QStringLiteral("%matches%")}, Options(Day1 + 1, false, c.selection), P[0], &matches);
    int32_t ko = 0, robin = 0;
    for (TMatch* match : matches)
      (match->Draw() == KO ? ko : robin)++;
    EXPECT_EQ(ko, c.ko);
    EXPECT_EQ(robin, c.rr);
  }
}

TEST_F(PlayerMailBody, LaterDaysAreLeftOutAndTheFootnoteComesOnce) {
  Schedule(KOMatch(1001), Day1 + 1 + 18.0 / 24);
  TMatchList matches;
  QString page = Build({QStringLiteral("%matches%")}, Options(Day1), P[0], &matches);
  EXPECT_EQ(matches.Count(), 1) << "the semi-final lies on day 2";
  EXPECT_FALSE(page.contains(QStringLiteral("Depending")));
  page = Build({QStringLiteral("%matches%")}, Options(Day1 + 1), P[0], &matches);
  EXPECT_EQ(matches.Count(), 3);
  EXPECT_EQ(page.count(QStringLiteral("<b>*</b>")), 2);
  EXPECT_EQ(page.count(QStringLiteral("* = Depending on previous match.")), 1);
}

}  // namespace
