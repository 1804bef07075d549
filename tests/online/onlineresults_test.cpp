// Online match results: what is listed and how a result is applied.
#include "foundation/programcontext.h"
#include "model/events/draw.h"
#include "model/events/event.h"
#include "model/kernel/alltournamentkinds.h"
#include "model/kernel/tournament.h"
#include "model/matches/match.h"
#include "model/people/entry.h"
#include "model/people/player.h"
#include "model/venue/court.h"
#include "online/onlineresultsform.h"
#include "tests/online/publishfakes.h"
#include "tests/online/syncfakes.h"
#include "tests/support/fakes.h"
#include "tests/support/scripteduserinterface.h"
#include "tests/support/tournamentbuilder.h"

#include <gtest/gtest.h>

namespace {

constexpr TDateTime ResultsDay = 46204;  // 1 July 2026

class OnlineResults : public ::testing::Test {
 protected:
  OnlineResults() {
    FContext->Clock = &FClock;
    Draw = B.KnockOut(B.Event("MS"), 4);
    Draw->Name = QStringLiteral("Main");
    int k = 0;
    for (TMatch* match : Draw->Matches())
      if (TEntry* entry = match->Entry())
        entry->SetPlayer1(B.Person(QStringLiteral("P%1").arg(++k).toLatin1().constData()));
    B.AssignIDs();
    for (TMatch* match : Draw->Matches())
      if (!match->Entry() && match->Entry1() && match->Entry2())
        First.push_back(match);
    Settings.Values[QStringLiteral("SiteCode")] = QStringLiteral("W-1");
    Transport.SetScript([this](const QString&) { 
      return TSyncReply{0, TScriptedTransport::Reply(QStringLiteral("<GROUP ID=\"Result\">") + Lines +
                                                      QStringLiteral("</GROUP>"))};
    });
  }
  // One result line.
  void Line(int32_t matchID, int32_t winner, int32_t status, const QString& sets, TDateTime stamp = 0,
            int32_t duration = 0) {
    Lines += QStringLiteral("<GROUP ID=\"R\"><ITEM ID=\"MatchID\" TYPE=\"Integer\">%1</ITEM>"
                            "<ITEM ID=\"Winner\" TYPE=\"Integer\">%2</ITEM><ITEM ID=\"ScoreStatus\" "
                            "TYPE=\"Integer\">%3</ITEM><ITEM ID=\"Duration\" TYPE=\"Integer\">%4</ITEM>")
                 .arg(matchID)
                 .arg(winner)
                 .arg(status)
                 .arg(duration) +
             sets;
    if (stamp != 0) {
      TXJXSync writer(QStringLiteral("X"));
      Lines += writer.AddDateTimeItem(writer.ActionNode(), QStringLiteral("TimeStampUTC"), stamp)->AsString();
    }
    Lines += QStringLiteral("</GROUP>");
  }
  static QString Sets(std::initializer_list<std::tuple<int, int, int>> sets) {
    QString text = QStringLiteral("<ITEM ID=\"SetCount\" TYPE=\"Integer\">%1</ITEM>").arg(sets.size());
    int n = 0;
    for (auto [a, b, tb] : sets) {
      ++n;
      text += QStringLiteral("<ITEM ID=\"Set%1Team1\" TYPE=\"Integer\">%2</ITEM><ITEM ID=\"Set%1Team2\" "
                             "TYPE=\"Integer\">%3</ITEM>")
                  .arg(n)
                  .arg(a)
                  .arg(b);
      if (tb >= 0)
        text += QStringLiteral("<ITEM ID=\"Set%1Tiebreak\" TYPE=\"Integer\">%2</ITEM>").arg(n).arg(tb);
    }
    return text;
  }
  TOnlineResultsForm& Form() {
    if (!FForm) {
      TOnlineResultsForm::TServices s;
      s.Tournament = &T;
      s.Settings = &Settings;
      s.UI = &UI;
      s.Transport = &Transport;
      s.UtcToLocal = [](TDateTime utc) { return utc + 2.0 / 24; };  // summer time
      FForm = std::make_unique<TOnlineResultsForm>(s);
    }
    return *FForm;
  }

  TFakeClock FClock{ResultsDay + 0.5};
  TScopedProgramContext FContext;
  TTournament T;
  TTournamentBuilder B{T};
  TMapPublishSettings Settings;
  TScriptedUserInterface UI;
  TScriptedTransport Transport;
  QString Lines;
  TDraw* Draw = nullptr;
  std::vector<TMatch*> First;
  std::unique_ptr<TOnlineResultsForm> FForm;
};

}  // namespace

TEST_F(OnlineResults, OnlyOpenMatchesAreListed) {
  ASSERT_EQ(First.size(), 2u);
  First[1]->SetWinner(1);
  Line(First[0]->ID(), 1, 0, Sets({{6, 4, -1}, {7, 6, 5}}));
  Line(First[1]->ID(), 2, 0, Sets({{6, 0, -1}}));  // already decided
  Line(99999, 1, 0, Sets({{6, 0, -1}}));           // no such match
  Line(First[0]->ID(), 7, 0, Sets({{6, 0, -1}}));  // no such winner
  Form().DownloadResults();
  ASSERT_EQ(Form().Rows.size(), 1u);
  EXPECT_EQ(Form().Rows[0].Match, First[0]);
  EXPECT_EQ(Form().Rows[0].Draw, QStringLiteral("Main"));
  EXPECT_EQ(Form().Rows[0].Score, QStringLiteral("6-4 7-6 "));
  EXPECT_TRUE(Transport.Requests()[0].contains(QStringLiteral(">GETONLINEMATCHRESULTLIST<")));
  EXPECT_TRUE(Transport.Requests()[0].contains(QStringLiteral("W-1")));

  Lines.clear();
  Form().DownloadResults();
  ASSERT_EQ(Form().Rows.size(), 1u);
  EXPECT_EQ(Form().Rows[0].Match, nullptr);
  EXPECT_EQ(Form().Rows[0].Time, QStringLiteral("No results found online."));
}

TEST_F(OnlineResults, ScoreTexts) {
  struct Case {
    int32_t Status;
    QString Sets;
    QString Text;
  };
  const Case cases[] = {
      {1, Sets({}), QStringLiteral("w.o.")},
      {2, Sets({{6, 4, -1}, {2, 1, -1}}), QStringLiteral("6-4 2-1 Ret.")},
      {3, Sets({{0, 0, -1}, {3, 0, -1}}), QStringLiteral("3-0 Dis.")},
  };
  for (const Case& c : cases) {
    Lines.clear();
    Line(First[0]->ID(), 1, c.Status, c.Sets);
    Form().DownloadResults();
    EXPECT_EQ(Form().Rows[0].Score, c.Text);
  }
}

TEST_F(OnlineResults, ApplyingSetsWinnerScoresDurationAndCourt) {
  TMatch* match = First[0];
  match->StartTime = ResultsDay + 10.0 / 24;
  TCourt* court = B.Court(B.Location());
  court->SetMatch(match);
  // Entered 11:30 local (09:30 UTC): 90 minutes.
  Line(match->ID(), 1, 0, Sets({{6, 4, -1}, {7, 6, 0}}), ResultsDay + 9.5 / 24);
  Form().DownloadResults();
  Form().ApplyResults();
  EXPECT_EQ(match->Winner(), 1);
  EXPECT_EQ(match->Duration(), 90);
  EXPECT_EQ(match->GetScores(1, 1), 6);
  EXPECT_EQ(match->GetScores(1, 3), -1) << "no tie-break item: none stored";
  EXPECT_EQ(match->GetScores(2, 3), 0) << "a tie-break of 0 is stored";
  EXPECT_EQ(court->Match(), nullptr);
  EXPECT_DOUBLE_EQ(match->Player1()->LastTimeOnCourt, ResultsDay + 11.5 / 24);
  ASSERT_NE(match->WinnerTo(), nullptr);
  EXPECT_EQ(match->WinnerTo()->Entry1(), match->Entry1());
}

TEST_F(OnlineResults, ADurationOverFiveHoursIsNotTaken) {
  TMatch* match = First[0];
  match->StartTime = ResultsDay + 10.0 / 24;
  Line(match->ID(), 2, 1, Sets({}), ResultsDay + (13.0 + 1.0 / 60) / 24);  // 15:01 local
  Form().DownloadResults();
  Form().ApplyResults();
  EXPECT_EQ(match->Winner(), 2);
  EXPECT_EQ(match->ScoreStatus(), 1);
  EXPECT_EQ(match->Duration(), 0);
}
