#include "foundation/programcontext.h"
#include "model/draws/drawgenerator.h"
#include "model/draws/drawstructure.h"
#include "model/draws/entrystats.h"
#include "model/events/draw.h"
#include "model/events/event.h"
#include "model/kernel/modelservices.h"
#include "model/kernel/tournament.h"
#include "model/matches/match.h"
#include "model/matches/matchtexts.h"
#include "model/people/entry.h"
#include "model/people/player.h"
#include "model/vocabulary/seedpositions.h"
#include "tests/support/tournamentbuilder.h"

#include <gtest/gtest.h>

#include <QLocale>
#include <vector>

namespace {

TDraw* Generated(TTournament& t, int32_t drawType, int32_t size, int32_t playOff = 0) {
  TTournamentBuilder b(t);
  TDraw* draw = t.Draws().Add();
  draw->DrawType = drawType;
  draw->DrawSize = size;
  draw->PlayOffSize = playOff;
  draw->SetEvent(b.Event());
  TDrawGenerator g;
  g.MakeForDrawType(drawType, size, playOff, 1, 0, {});
  WireDrawPositions(draw, g.DBMatches, t.Matches());
  return draw;
}

std::vector<int32_t> Plannings(const TMatchList& list) {
  std::vector<int32_t> result;
  for (TMatch* match : list)
    result.push_back(match->Planning());
  return result;
}

TEST(DrawNavigation, FollowingBeforeAndAfter) {
  TTournament t;
  TDraw* draw = Generated(t, 1, 8, 4);
  TMatchList following;
  draw->MatchByPlanning(3001)->GetFollowingMatches(nullptr, following, false);
  EXPECT_EQ(Plannings(following), (std::vector<int32_t>{2001, 1001, 1002, 2003, 1003, 1004}));

  TMatchList before;
  draw->MatchByPlanning(2001)->GetMatchesBefore(before);
  EXPECT_EQ(Plannings(before), (std::vector<int32_t>{3001, 3002}));

  TMatchList after;
  draw->MatchByPlanning(3003)->GetMatchesAfter(after);
  EXPECT_EQ(Plannings(after), (std::vector<int32_t>{2002, 1001, 1003}));

  EXPECT_TRUE(draw->MatchByPlanning(3001)->IsExclusiveWith(draw->MatchByPlanning(3003)));
  EXPECT_FALSE(draw->MatchByPlanning(3001)->IsExclusiveWith(draw->MatchByPlanning(1001)));
}

TEST(DrawNavigation, RoundsToFinalCountsTheLongerPath) {
  TTournament t;
  TDraw* draw = Generated(t, 1, 64, 64);  // every place played off: paths meet again and again
  TTournamentBuilder b(t);
  for (int32_t line = 1; line <= 64; ++line)
    draw->MatchByPlanning(7000 + line)->SetEntry(b.Entry(draw->Event()));
  EXPECT_EQ(draw->MatchByPlanning(7001)->MaxRoundsToFinal(false, false, false), 6);
  EXPECT_EQ(draw->MatchByPlanning(6001)->MaxRoundsToFinal(false, false, false), 6);
  EXPECT_EQ(draw->MatchByPlanning(2001)->MaxRoundsToFinal(false, false, false), 2);

  TTournament rr;
  TDraw* group = Generated(rr, 2, 4);
  EXPECT_EQ(group->MatchByPlanning(1000)->MaxRoundsToFinal(false, false, false), 3);
}

TEST(DrawNavigation, ParticipantsToComeStopsOnAWiringThatLoops) {
  // The opening refuses such a draw; a loop made some other way ends the count, not the stack,
  // and a loop on both sides does not double the work at every step.
  struct TCase {
    const char* Name;
    bool Side1Loops;
    bool Side2Loops;
  } cases[] = {
      {"first source is the match itself", true, false},
      {"second source is the match itself", false, true},
      {"both sources are the match itself", true, true},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TTournament t;
    TDraw* draw = Generated(t, 1, 8);
    TMatch* semi = draw->MatchByPlanning(2001);
    ASSERT_TRUE(semi);
    if (c.Side1Loops)
      semi->SetSource1(semi);
    if (c.Side2Loops)
      semi->SetSource2(semi);
    // No line holds an entry yet: nothing comes, however often the loop is followed.
    EXPECT_EQ(semi->ParticipantsToCome(), 0);
    EXPECT_FALSE(draw->MatchByPlanning(1001)->IsPlayable());
  }
}

TEST(DrawNavigation, SectionsAndPlayOffTitles) {
  TTournament t;
  TDraw* draw = t.Draws().Add();
  draw->DrawType = 1;
  struct Case {
    int32_t planning;
    const char* title;
    int32_t section;
  } cases[] = {
      {2005, "5-8", 1}, {1003, "3-4", 1},  {1001, "1-2", 0},
      {3004, "1-8", 0}, {4016, "1-16", 0}, {102005, "", 1},
  };
  for (const Case& c : cases) {
    TMatch* match = t.Matches().Add();
    match->SetPlanning(c.planning);
    match->SetDraw(draw);
    if (*c.title) {
      EXPECT_EQ(match->PlayoffTitle(), QString::fromUtf8(c.title)) << c.planning;
    }
    EXPECT_EQ(match->EliminationSection(), c.section) << c.planning;
  }
}

TEST(MatchTexts, SourceNamesAndByeNames) {
  TScopedProgramContext edition;
  Program().Edition = 0;
  TTournament t;
  TDraw* draw = Generated(t, 1, 8, 4);
  const QString loser = LoadStr(str::matchtexts::Loser);
  EXPECT_EQ(draw->MatchByPlanning(2004)->SourceName(false), loser + QStringLiteral("  5-8"));
  EXPECT_EQ(draw->MatchByPlanning(2001)->SourceName(true), QStringLiteral("Winner  1-4"));
  EXPECT_EQ(draw->MatchByPlanning(2001)->SourceName(false), QString());

  TMatch* line = draw->MatchByPlanning(4002);
  EXPECT_EQ(line->SourceName(false), QStringLiteral("Bye"));
  t.ShowByeNrs = true;
  EXPECT_EQ(line->ByeName(), QStringLiteral("Bye %1").arg(SeedPositionIndex(8, 2)));

  t.ShowMatchNrsInDraws = true;
  draw->MatchByPlanning(2001)->matchNr = 7;
  EXPECT_EQ(draw->MatchByPlanning(2001)->SourceName(true), QStringLiteral("Winner #7"));

  Program().Edition = 2;
  EXPECT_EQ(line->SourceName(false), QString()) << "federation draws leave byes blank";
  EXPECT_EQ(line->ByeName(), QStringLiteral(" %1").arg(SeedPositionIndex(8, 2)));
  line->ShowBye = true;
  EXPECT_EQ(line->ByeName(), QStringLiteral("Bye %1").arg(SeedPositionIndex(8, 2)));
}

TEST(MatchTexts, TeamTexts) {
  TScopedProgramContext edition;
  Program().Edition = 0;
  TTournament t;
  TDraw* draw = Generated(t, 1, 8);
  TTournamentBuilder b(t);
  std::vector<TEntry*> entries;
  for (int32_t line = 1; line <= 4; ++line) {
    TEntry* entry = b.Entry(draw->Event());
    TPlayer* player = t.Players().Add();
    player->FirstName = QStringLiteral("Ann%1").arg(line);
    player->LastName = QStringLiteral("Lee%1").arg(line);
    entry->SetPlayer1(player);
    draw->MatchByPlanning(4000 + line)->SetEntry(entry);
    entries.push_back(entry);
  }
  TMatch* first = draw->MatchByPlanning(3001);
  EXPECT_EQ(first->Team1(false, false, false), entries[0]->Caption(false));
  EXPECT_EQ(first->Team2(false, true, false), entries[1]->InitialCaption(false));
  first->ReverseHomeAway = true;
  EXPECT_EQ(first->Team1(false, false, false), entries[1]->Caption(false));
  first->ReverseHomeAway = false;

  TMatch* semi = draw->MatchByPlanning(2001);
  const QString possible =
      entries[0]->Player1()->InitialName() + QStringLiteral(" or ") + entries[1]->Player1()->InitialName();
  EXPECT_EQ(semi->Team1(false, false, false), possible);
  EXPECT_EQ(t.Services().MatchTeamText(semi, 1), possible);

  TMatch* lower = draw->MatchByPlanning(2002);
  draw->MatchByPlanning(3004)->matchNr = 4;
  EXPECT_EQ(lower->Team2(false, false, false), QStringLiteral("Winner #4")) << "lines 7 and 8 are empty";
  EXPECT_EQ(draw->MatchByPlanning(3004)->Team1(false, false, false), QStringLiteral("Bye"));
  EXPECT_EQ(first->MatchNrStr(), QString());
}

TEntryStats Stats() {
  TEntryStats s;
  s.FCalcRanking = 2;
  s.FMatchPoints = 4, s.FPenaltyPoints = 1, s.FNumPlayed = 3, s.FMatchesWon = 2, s.FMatchesDraw = 0;
  s.FMatchesLost = 1, s.FSetsFor = 5, s.FSetsAgainst = 3, s.FPartijPuntenVoor = 11, s.FPartijPuntenTegen = 9;
  s.FGamesFor = 40, s.FGamesAgainst = 31, s.FSetSaldo = 2, s.FGameSaldo = 9;
  s.FSetRatio = 999999, s.FGameRatio = 1.2903, s.FBHZ = 7;
  s.FSetPercentage = 0.625, s.FGamePercentage = 0.5634, s.FMatchPercentage = 2.0 / 3;
  return s;
}

TEST(MatchTexts, StandingValues) {
  QLocale::setDefault(QLocale::c());
  const TEntryStats stats = Stats();
  struct Case {
    int32_t statId, pointsType;
    const char* text;
  } cases[] = {
      {0, 0, "2"},    {1, 0, "Ann\nBob"}, {2, 0, "*4"},     {7, 0, "5"},      {7, 2, "11"},
      {8, 2, "9"},    {13, 0, "Max"},     {14, 0, "1.290"}, {21, 0, "62.50"}, {24, 0, "66.67"},
      {51, 0, "5-3"}, {53, 0, "40-31"},   {23, 0, "7"},     {99, 0, ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(StandingValueText(stats, c.statId, c.pointsType, QStringLiteral("Ann\nBob")),
              QString::fromUtf8(c.text))
        << c.statId;
}

}  // namespace

TEST(MatchTexts, DrawLabelMarksTheConsolationInFederationEditions) {
  TScopedProgramContext edition;
  TTournament t;
  TDraw* draw = Generated(t, 1, 8);
  draw->Name = QStringLiteral("Main Draw");
  draw->Event()->Name = QStringLiteral("BS");
  TMatch* main = draw->MatchByPlanning(2001);
  TMatch* consolation = draw->MatchByPlanning(2002);
  consolation->SetPlanning(102002);

  Program().Edition = 0;
  EXPECT_EQ(consolation->DrawName(), draw->DrawName()) << "no mark outside the federation editions";
  Program().Edition = 1;
  EXPECT_EQ(main->DrawName(), QStringLiteral("BS - Main Draw"));
  EXPECT_EQ(consolation->DrawName(), QStringLiteral("BS - Main DrawConsolation"));
  Program().Edition = 2;
  EXPECT_EQ(consolation->DrawName(), QStringLiteral("BS - Consolation"));
  EXPECT_EQ(main->DrawName(), QStringLiteral("BS - Main Draw"));
}
