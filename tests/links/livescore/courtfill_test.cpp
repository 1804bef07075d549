#include "links/livescore/courtfill.h"

#include "foundation/datetime.h"
#include "foundation/programcontext.h"
#include "links/livescore/court.h"
#include "model/kernel/alltournamentkinds.h"
#include "tests/links/livescore/livescorefixture.h"
#include "tests/support/localepin.h"
#include "tests/support/tournamentbuilder.h"

#include <gtest/gtest.h>

namespace {

// A doubles knock-out of four whose semi-final 2001 puts a seeded pair against a single
// unseeded player, with two officials and a scoring format of its own.
class CourtFillTest : public ::testing::Test {
 protected:
  CourtFillTest() {
    Event = B.Event("Mixed");
    Event->EventType = 2;
    Event->Gender = 3;
    Stage = B.Stage(Event, 1);
    Draw = B.KnockOut(Event, 4);
    Draw->SetStage(Stage);
    Match = Draw->MatchByPlanning(2001);
    Match->SetID(42);
    Match->matchNr = 5;
    Match->RoundName = QStringLiteral("SF <1>");
    Match->SetPlayTime(ComposeDateTime(EncodeDate(2025, 3, 7), EncodeTime(14, 30, 0, 0)));

    TPlayer* ahn = Player("Ahn", "Se", "KOR");
    ahn->HasAsianName = true;
    ahn->MiddleName = QStringLiteral("Young");
    ahn->BackNr = 12;
    ahn->Country->Name = QStringLiteral("Korea");
    TClub* club = T.Clubs().Add();
    club->Name = QStringLiteral("Seoul BC");
    ahn->SetClub(club);
    TPlayer* berg = Player("Berg", "Anna", nullptr);
    Match->Entry1()->SetPlayer1(ahn);
    Match->Entry1()->SetPlayer2(berg);
    Match->Entry2()->SetPlayer1(Player("Dahl", "Bo", "NOR"));
    TStageEntry* seeded = T.StageEntries().Add();
    seeded->SetEntry(Match->Entry1());
    seeded->SetStage(Stage);
    seeded->Seed1 = 3;
    seeded->Seed2 = 4;

    TOfficial* umpire = T.Officials().Add();
    umpire->OfficialID = QStringLiteral("U-17");
    umpire->Name = QStringLiteral("Tanaka");
    umpire->FirstName = QStringLiteral("Hiro");
    umpire->HasAsianName = true;
    umpire->Country = T.Countries().Add();
    umpire->Country->Code = QStringLiteral("JPN");
    TOfficial* judge = T.Officials().Add();
    judge->Name = QStringLiteral("Line");
    judge->FirstName = QStringLiteral("Bo");
    Match->SetOfficial1(umpire);
    Match->SetOfficial2(judge);

    TScoringFormat* format = T.ScoringFormats().Add();
    format->NumSets = 5;
    format->SetType = 104;
    format->LastSetType = 101;
    Match->SetScoringFormat(format);
  }

  TPlayer* Player(const char* last, const char* first, const char* country) {
    TPlayer* player = T.Players().Add();
    player->LastName = QString::fromUtf8(last);
    player->FirstName = QString::fromUtf8(first);
    player->MemberID = QStringLiteral("M-") + player->LastName;
    if (country) {
      player->Country = T.Countries().Add();
      player->Country->Code = QString::fromLatin1(country);
    }
    player->SetID(int32_t(T.Players().Count()) * 10);
    return player;
  }

  TScopedProgramContext Context;
  TTournament T;
  TTournamentBuilder B{T};
  TEvent* Event;
  TStage* Stage;
  TDraw* Draw;
  TMatch* Match;
};

}  // namespace

TEST_F(CourtFillTest, FillsTheMatchAfterClearing) {
  livescore::TCourt court;
  lsfixture::ScriptTennisSingles(court);  // the court's previous match
  court.SetTeam2Seed1(8);
  court.SetTeam2Player2LastName(u"Stale"_qs);
  court.TeamMatchID = 77;
  livescore::FillLivescoreCourt(*Match, court);

  EXPECT_EQ(court.ID, 3);
  EXPECT_EQ(court.Code, u"C3"_qs);
  EXPECT_EQ(court.MatchID, 42);
  EXPECT_EQ(court.MatchNr, 5);
  EXPECT_EQ(court.TeamMatchID, -1);
  EXPECT_EQ(court.Event, Event->FullName());
  EXPECT_EQ(court.Draw, Draw->DrawName());
  EXPECT_TRUE(court.DoubleEvent());
  EXPECT_EQ(court.EventType(), 2);
  EXPECT_EQ(court.EventGender, 3);
  EXPECT_EQ(court.Round, u"SF <1>"_qs);
  EXPECT_EQ(court.PlannedTime, Match->PlayTime());
  EXPECT_EQ(court.BestOfSets, 5);
  EXPECT_EQ(court.SetFormat, 104);
  EXPECT_EQ(court.LastSetFormat, 101);
  EXPECT_EQ(court.Sets().Count(), 0);
  EXPECT_EQ(court.Winner, 0);

  EXPECT_EQ(court.Official1MemberID(), u"U-17"_qs);
  EXPECT_EQ(court.Official1Name(), u"Tanaka"_qs);
  EXPECT_EQ(court.Official1FirstName(), u"Hiro"_qs);
  EXPECT_TRUE(court.Official1AsianName());
  EXPECT_EQ(court.Official1Country(), u"JPN"_qs);
  EXPECT_EQ(court.Official2Name(), u"Line"_qs);
  EXPECT_FALSE(court.Official2AsianName());
  EXPECT_EQ(court.Official2Country(), QString());
  EXPECT_EQ(court.Official2MemberID(), QString());

  // Team names and countries are left to the controller.
  EXPECT_EQ(court.Team1(), QString());
  EXPECT_EQ(court.Team1Country(), QString());
  EXPECT_EQ(court.Team1Flag(), QString());
  EXPECT_EQ(court.Team1Seed(), u"3/4"_qs);
  EXPECT_EQ(court.Team1Player1XJXID(), 10);
  EXPECT_EQ(court.Team1Player1LastName(), u"Ahn"_qs);
  EXPECT_EQ(court.Team1Player1FirstName(), u"Se"_qs);
  EXPECT_EQ(court.Team1Player1MiddleName(), u"Young"_qs);
  EXPECT_TRUE(court.Team1Player1AsianName());
  EXPECT_EQ(court.Team1Player1MemberID(), u"M-Ahn"_qs);
  EXPECT_EQ(court.Team1Player1Number(), u"12"_qs);
  EXPECT_EQ(court.Team1Player1Flag(), u"KOR"_qs);
  EXPECT_EQ(court.Team1Player1Country(), u"Korea"_qs);
  EXPECT_EQ(court.Team1Player1Club(), u"Seoul BC"_qs);
  EXPECT_EQ(court.Team1Player1Name(), u"Ahn Se"_qs);
  EXPECT_EQ(court.Team1Player2LastName(), u"Berg"_qs);
  EXPECT_EQ(court.Team1Player2Number(), QString());
  EXPECT_EQ(court.Team1Player2Flag(), QString());
  EXPECT_EQ(court.Team1Player2Club(), QString());
  EXPECT_FALSE(court.Team1Player2AsianName());
  EXPECT_EQ(court.Team2Player1LastName(), u"Dahl"_qs);
  EXPECT_EQ(court.Team2Player1Flag(), u"NOR"_qs);
  EXPECT_EQ(court.Team2Player2LastName(), QString());
  EXPECT_EQ(court.Team2Player2XJXID(), 0);
  // A side without a stage entry shows no seed, not the previous match's.
  EXPECT_EQ(court.Team2Seed(), QString());
}

TEST_F(CourtFillTest, EventGender) {
  const struct {
    int32_t gender, live;
  } cases[] = {{1, 1}, {2, 2}, {3, 3}, {4, 1}, {5, 2}, {6, 1}, {0, 1}, {-2, 1}};
  for (const auto& c : cases) {
    Event->Gender = c.gender;
    livescore::TCourt court;
    court.EventGender = 7;
    livescore::FillLivescoreCourt(*Match, court);
    EXPECT_EQ(court.EventGender, c.live) << c.gender;
  }
}

TEST_F(CourtFillTest, SinglesAndMissingPieces) {
  Event->EventType = 1;
  Match->SetOfficial1(nullptr);
  Match->Entry2()->SetPlayer1(nullptr);
  livescore::TCourt court;
  court.SetOfficial1Name(u"Old"_qs);
  court.SetOfficial1NameTypeID(1);
  livescore::FillLivescoreCourt(*Match, court);
  EXPECT_FALSE(court.DoubleEvent());
  EXPECT_EQ(court.EventType(), 1);
  EXPECT_EQ(court.Official1Name(), QString());
  // Clear keeps the name type of an official that is not replaced.
  EXPECT_EQ(court.Official1NameTypeID(), 1);
  EXPECT_EQ(court.Official2Name(), u"Line"_qs);
  EXPECT_EQ(court.Team2Player1LastName(), QString());
  EXPECT_EQ(court.Team2Player1XJXID(), 0);
  EXPECT_EQ(court.Team1Player1LastName(), u"Ahn"_qs);
}
