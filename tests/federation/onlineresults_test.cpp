// The federation's match changes: flags, rows, what Process takes in and when the check-point
// moves, against a scripted service.
#include "federation/onlineresultsqorform.h"

#include "federation/korvelhttprio.h"
#include "federation/soapcontracts_management.h"
#include "federation/tournamentmanagementservicecontract.h"
#include "foundation/datetime.h"
#include "foundation/programcontext.h"
#include "model/events/draw.h"
#include "model/formats/scoringformat.h"
#include "model/kernel/tournament.h"
#include "model/matches/match.h"
#include "model/matches/official.h"
#include "model/venue/court.h"

#include "tests/federation/scriptedservice.h"
#include "tests/support/fakes.h"
#include "tests/support/scripteduserinterface.h"
#include "tests/support/tournamentbuilder.h"

#include <gtest/gtest.h>

#include <QHash>

namespace {

using TService = TScriptedFederationService;

QString ResultItem(const QString& matchId, int winner, const char* sets, int status) {
  return QStringLiteral("<m:MatchChangeDeltaItemDataContract><m:PublicMatchId>%1</m:PublicMatchId>"
                        "<m:ScoringFormatId>1</m:ScoringFormatId>%2<m:StatusId>%3</m:StatusId>"
                        "<m:WinningSide>%4</m:WinningSide></m:MatchChangeDeltaItemDataContract>")
      .arg(matchId, QLatin1String(sets))
      .arg(status)
      .arg(winner);
}

QString ScheduleItem(const QString& matchId, int court, const char* umpire) {
  return QStringLiteral("<m:MatchScheduleChangeDeltaItemDataContract><m:ChairUmpireId>%1</m:ChairUmpireId>"
                        "<m:CourtId>%2</m:CourtId><m:PublicMatchId>%3</m:PublicMatchId>"
                        "</m:MatchScheduleChangeDeltaItemDataContract>")
      .arg(QLatin1String(umpire))
      .arg(court)
      .arg(matchId);
}

TLoopbackReply Delta(const QString& results, const QString& schedules) {
  return TService::Xml(TService::Response(
      u"GetTournamentChangeDelta"_qs,
      QStringLiteral("<s:GetTournamentChangeDeltaResult><m:MatchChangeDelta>%1</m:MatchChangeDelta>"
                     "<m:MatchScheduleChangeDelta>%2</m:MatchScheduleChangeDelta></s:GetTournamentChangeDeltaResult>")
          .arg(results, schedules)));
}

class OnlineResultsTest : public ::testing::Test {
 protected:
  OnlineResultsTest() {
    Context->Clock = &Clock;
    Context->Edition = edRERUD;
    Services.Service = [] {
      return GetTournamentManagementServiceContract(QString(), std::make_unique<TKorvelHTTPRIO>());
    };
    Services.ReadDate = [this](const QString& name) { return Dates.value(name, 0); };
    Services.WriteDate = [this](const QString& name, TDateTime value) { Dates[name] = value; };
    Draw = B.KnockOut(B.Event(), 4);
    B.AssignIDs();
    Semi = Draw->MatchByPlanning(2001);
    Other = Draw->MatchByPlanning(2002);
    Semi->Scores.Set(1, 3, 4);  // a stored tie-break that a 6-4 set leaves alone
    Centre = B.Court();
    Centre->SetID(12);
    Centre->Name = u"Centre"_qs;
    Umpire = T.Officials().Add();
    Umpire->OfficialID = u"U-9"_qs;
    Umpire->Name = u"Stone"_qs;
    Plain = T.ScoringFormats().Add();
    Plain->Name = u"Best of three"_qs;
    Plain->NumSets = 3;
  }
  std::unique_ptr<TOnlineResultsQORForm> Form() {
    auto form = std::make_unique<TOnlineResultsQORForm>(T, UI, Services);
    form->UserName = u"ref"_qs;
    form->Password = u"pw"_qs;
    form->MensTournamentKey = u"M-1"_qs;
    return form;
  }

  TScopedProgramContext Context;
  TFakeClock Clock{EncodeDate(2026, 7, 6) + 0.5};
  TTournament T;
  TTournamentBuilder B{T};
  TScriptedUserInterface UI;
  TService Service;
  TOnlineResultsServices Services;
  QHash<QString, TDateTime> Dates;
  TDraw* Draw = nullptr;
  TMatch* Semi = nullptr;
  TMatch* Other = nullptr;
  TCourt* Centre = nullptr;
  TOfficial* Umpire = nullptr;
  TScoringFormat* Plain = nullptr;
};

TEST(OnlineResultsScore, SetsSplitAndScoreTexts) {
  EXPECT_EQ(TOnlineResultsQORForm::SplitSetScore(7, 6, 7, 5), std::make_tuple(7, 6, 5));
  EXPECT_EQ(TOnlineResultsQORForm::SplitSetScore(6, 7, 3, 7), std::make_tuple(6, 7, 3));
  EXPECT_EQ(TOnlineResultsQORForm::SplitSetScore(6, 4, 0, 0), std::make_tuple(6, 4, -1));
  MatchChangeDeltaItemDataContract item;
  item.Set1Side1Score = 7;
  item.Set1Side2Score = 6;
  item.Set1Side1TieBreakScore = 7;
  item.Set1Side2TieBreakScore = 5;
  item.Set2Side1Score = 2;
  item.Set2Side2Score = 1;
  item.StatusId = 9;
  EXPECT_EQ(TOnlineResultsQORForm::ScoreText(item), u"7-6(5) 2-1 Ret."_qs);
}

TEST_F(OnlineResultsTest, ChangesAreListedWithWhatDiffersAndUnknownMatchesSkipped) {
  Service.Script(u"GetTournamentChangeDelta"_qs,
                 Delta(ResultItem(Semi->QORMatchID(), 1, "<m:Set1Side1Score>6</m:Set1Side1Score><m:Set1Side2Score>4</m:Set1Side2Score>", 0) +
                           ResultItem(u"XX999"_qs, 2, "", 0),
                       ScheduleItem(Other->QORMatchID(), 12, "U-9") + ScheduleItem(Semi->QORMatchID(), 77, "nobody")));
  TScoringFormat* shortSets = T.ScoringFormats().Add();
  shortSets->NumSets = 3;
  shortSets->SetType = 4;
  Semi->SetScoringFormat(shortSets);
  auto form = Form();
  ASSERT_TRUE(form->DownloadResults());
  ASSERT_EQ(form->QORMatchChangeResultList.size(), 1u);
  EXPECT_TRUE(form->QORMatchChangeResultList[0].ScoreUpdated);
  EXPECT_TRUE(form->QORMatchChangeResultList[0].ScoringFormatUpdated);
  ASSERT_EQ(form->QORMatchChangeScheduleList.size(), 2u);
  EXPECT_TRUE(form->QORMatchChangeScheduleList[0].CourtUpdated);
  EXPECT_TRUE(form->QORMatchChangeScheduleList[0].UmpireUpdated);
  EXPECT_EQ(form->NumUpdates, 3);
  EXPECT_TRUE(form->CourtInfoVisible());
  const auto schedule = form->ScheduleRows();
  EXPECT_EQ(schedule[0].Value1, u"Centre"_qs);
  EXPECT_EQ(schedule[0].Value2, Umpire->FormatName());
  EXPECT_EQ(schedule[1].Value2, u"nobody"_qs);
  EXPECT_TRUE(form->ResultRows()[0].Bold1);
  EXPECT_EQ(form->ResultRows()[0].Value1, u"6-4 "_qs);
}

TEST_F(OnlineResultsTest, ProcessTakesInResultsAndUmpiresButNotCourts) {
  Semi->SetOfficial1(Umpire);
  Service.Script(u"GetTournamentChangeDelta"_qs,
                 Delta(ResultItem(Semi->QORMatchID(), 2,
                                  "<m:Set1Side1Score>6</m:Set1Side1Score><m:Set1Side2Score>4</m:Set1Side2Score>"
                                  "<m:Set2Side1Score>6</m:Set2Side1Score><m:Set2Side2Score>7</m:Set2Side2Score>"
                                  "<m:Set2Side1TieBreakScore>5</m:Set2Side1TieBreakScore>"
                                  "<m:Set2Side2TieBreakScore>7</m:Set2Side2TieBreakScore>",
                                  9),
                       ScheduleItem(Semi->QORMatchID(), 12, "nobody")));
  auto form = Form();
  ASSERT_TRUE(form->DownloadResults());
  form->Process();
  EXPECT_EQ(Semi->Winner(), 2);
  EXPECT_EQ(Semi->ScoreStatus(), 2);  // retired
  EXPECT_EQ(Semi->Scores.Side1(1), 6);
  EXPECT_EQ(Semi->Scores.TieBreak(1), 4);  // 6-4: the stored tie-break stays
  EXPECT_EQ(Semi->Scores.TieBreak(2), 5);
  EXPECT_EQ(Semi->ScoringFormat(), Plain);
  EXPECT_EQ(Semi->Official1(), nullptr);  // an unknown umpire clears the chair
  EXPECT_EQ(Semi->Court(), nullptr);      // courts are moved by hand
  EXPECT_DOUBLE_EQ(Dates.value(u"QORChangeDeltaDownload"_qs), form->LastUpdated);
}

TEST_F(OnlineResultsTest, AFailedDownloadKeepsTheCheckPoint) {
  Dates[u"QORChangeDeltaDownload"_qs] = 100.0;
  Service.Script(u"GetTournamentChangeDelta"_qs, TLoopbackReply::WithStatus(500, "Broken", "text/plain", "down"));
  auto form = Form();
  form->WomensTournamentKey = u"W-1"_qs;
  EXPECT_FALSE(form->DownloadResults());
  EXPECT_FALSE(UI.Messages.isEmpty());
  form->Process();
  EXPECT_DOUBLE_EQ(Dates.value(u"QORChangeDeltaDownload"_qs), 100.0);
  ASSERT_EQ(form->ResultRows().size(), 1u);
  EXPECT_EQ(form->ResultRows()[0].Time, u"No results found online."_qs);
  EXPECT_FALSE(form->ResultRows()[0].IsChange);

  // Nothing found is a successful download: the check-point moves.
  Service.Script(u"GetTournamentChangeDelta"_qs, Delta(QString(), QString()));
  ASSERT_TRUE(form->DownloadResults());
  form->Process();
  EXPECT_DOUBLE_EQ(Dates.value(u"QORChangeDeltaDownload"_qs), form->LastUpdated);
  EXPECT_GT(form->LastUpdated, 100.0);
}

}  // namespace
