// The results package: codes, drawsheets, players, officials, the order of play and the
// package file.
#include "federation/resultspackage.h"

#include "federation/federationservicesettings.h"
#include "federation/soapcontracts_tournament.h"
#include "federation/soapwriter.h"
#include "foundation/datetime.h"
#include "foundation/programcontext.h"
#include "model/events/draw.h"
#include "model/events/event.h"
#include "model/events/stage.h"
#include "model/events/stageentry.h"
#include "model/information/tournamentinformation.h"
#include "model/kernel/tournament.h"
#include "model/matches/match.h"
#include "model/matches/official.h"
#include "model/money/codeviolation.h"
#include "model/people/entry.h"
#include "model/people/player.h"
#include "model/venue/court.h"
#include "model/venue/location.h"
#include "model/venue/orderofplay.h"
#include "model/venue/orderofplayitem.h"
#include "model/venue/tournamentday.h"

#include "tests/support/fakes.h"
#include "tests/support/golden.h"
#include "tests/support/tournamentbuilder.h"

#include <gtest/gtest.h>

namespace {

const TDateTime Day1 = EncodeDate(2026, 7, 6);

TEST(ResultsPackageCodes, TieBreaksClassificationsPlayerTypesAndTimes) {
  struct TTieCase {
    int g1, g2, t, side1, side2;
  };
  for (const TTieCase& c : {TTieCase{7, 6, 5, 7, 5}, TTieCase{7, 6, 8, 10, 8}, TTieCase{6, 7, 3, 3, 7},
                            TTieCase{6, 4, -1, 0, 0}, TTieCase{6, 7, 0, 0, 7}}) {
    const auto [s1, s2] = SplitTieBreak(c.g1, c.g2, c.t);
    EXPECT_EQ(s1, c.side1) << c.g1 << "-" << c.g2 << " t" << c.t;
    EXPECT_EQ(s2, c.side2) << c.g1 << "-" << c.g2 << " t" << c.t;
  }
  const std::pair<int, int> classifications[] = {{1, 4}, {2, 10}, {3, 2}, {4, 1}, {5, 1}, {25, 3}, {36, 33}, {6, 0}};
  for (const auto& [status, id] : classifications)
    EXPECT_EQ(QOREntryClassificationId(status), id) << status;
  EXPECT_EQ(QORPlayerTypeId(6), 4);
  EXPECT_EQ(QORPlayerTypeId(7), 6);
  EXPECT_EQ(QORPlayerTypeId(2), 2);
  EXPECT_EQ(FormatServiceDateTime(EncodeDate(2025, 3, 7) + EncodeTime(14, 5, 0, 0)), QStringLiteral("2025-03-07 14:05:00"));
}

class ResultsPackageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Scope->Clock = &Clock;
    Scope->Edition = edDEZURA;
  }

  TResultsRun Run(int32_t edition) {
    Scope->Edition = edition;
    TResultsRun run;
    run.Edition = edition;
    run.Events = ResultsRunEvents(T, edition);
    run.UploadConsolation = ResultsUploadConsolation(edition);
    run.Players = ResultsRunPlayers(T, run.Events);
    run.MensKey = QStringLiteral("M-100");
    run.WomensKey = QStringLiteral("W-200");
    return run;
  }

  // A two-line knock-out whose lines are entries of the named players.
  TDraw* Final(TEvent* event, TPlayer* a, TPlayer* b) {
    TDraw* draw = B.KnockOut(event, 2);
    draw->MatchByPlanning(2001)->Entry()->SetPlayer1(a);
    draw->MatchByPlanning(2002)->Entry()->SetPlayer1(b);
    return draw;
  }

  TScopedProgramContext Scope;
  TFakeClock Clock{Day1 + 0.25};
  TTournament T;
  TTournamentBuilder B{T};
};

TEST_F(ResultsPackageTest, SisterDrawsGetSubGroupsAndTheMatchCarriesScoresAndFlags) {
  TEvent* event = B.Event("BD");
  event->EventType = 2;  // doubles
  TStage* stage = B.Stage(event);
  TDraw* first = B.KnockOut(event, 2);
  TDraw* second = B.KnockOut(event, 2);
  first->SetStage(stage);
  second->SetStage(stage);
  TEvent* other = B.Event("GS");
  B.KnockOut(other, 2);
  B.AssignIDs();

  TMatch* final = first->MatchByPlanning(1001);
  final->Scores.Set(1, 1, 7);
  final->Scores.Set(1, 2, 6);
  final->Scores.Set(1, 3, 5);
  final->SetScoreStatus(10);
  final->SetWinner(1);

  const TResultsRun run = Run(edDEZURA);
  TournamentPackageDataContract package;
  TResultsPackage(T, run).Build(package, false, 0);
  ASSERT_EQ(package.Tournaments().size(), 1u);
  const TournamentDataContract& tournament = package.Tournaments()[0];
  EXPECT_EQ(tournament.TennisCategoryId(), 3);
  EXPECT_EQ(tournament.RequesterTournamentId(), QStringLiteral("M-100"));
  EXPECT_EQ(tournament.ProviderTournamentId(), QStringLiteral("TournamentID1"));
  const auto& sheets = tournament.TournamentDetails()[0].Drawsheets();
  ASSERT_EQ(sheets.size(), 3u);
  EXPECT_EQ(sheets[0].SubGroupId(), 5);
  EXPECT_EQ(sheets[1].SubGroupId(), 6);
  EXPECT_FALSE(sheets[2].SubGroupId.Specified());
  EXPECT_EQ(sheets[0].StructureId(), 1);
  EXPECT_EQ(sheets[0].MatchTypeId(), 2);

  ASSERT_EQ(sheets[0].Matches().size(), 1u);  // the final; positions are no matches
  const MatchDataContract& m = sheets[0].Matches()[0];
  EXPECT_EQ(m.WinningSide(), 1);
  EXPECT_EQ(m.StatusId(), 7);
  EXPECT_EQ(m.Set1Side1TieBreakScore(), 7);
  EXPECT_EQ(m.Set1Side2TieBreakScore(), 5);
  EXPECT_EQ(m.Set2Side1Score(), 0);
  EXPECT_TRUE(m.Set5Side2TieBreakScore.Specified());
  EXPECT_TRUE(m.Side2Player1NoPointAllocationFlag());
  EXPECT_TRUE(m.Side2Player2NoPointAllocationFlag());
  EXPECT_FALSE(m.Side1Player1NoPointAllocationFlag());
}

TEST_F(ResultsPackageTest, ProfessionalSplitsMenAndWomenAndSendsEachPlayerOnce) {
  TPlayer* ann = B.Person("Ann", 2);
  TPlayer* bea = B.Person("Bea", 2);
  TPlayer* carl = B.Person("Carl", 1);
  TPlayer* dirk = B.Person("Dirk", 1);
  ann->ForeignID = QStringLiteral("F-ANN");
  TEvent* ws = B.Event("WS");
  ws->Gender = 2;
  TEvent* wd = B.Event("WD");
  wd->Gender = 2;
  TEvent* ms = B.Event("MS");
  Final(ws, ann, bea);
  Final(wd, ann, bea);
  Final(ms, carl, dirk);
  B.Person("Nobody", 1);
  B.AssignIDs();
  for (TPlayer* p : T.Players())
    p->SetID(p->LastName.size() * 1000 + p->LastName.at(0).unicode());

  const TResultsRun run = Run(edRERUD);
  EXPECT_EQ(run.Players.size(), 4u);
  TournamentPackageDataContract package;
  TResultsPackage(T, run).Build(package, false, 0);
  ASSERT_EQ(package.Tournaments().size(), 2u);
  EXPECT_EQ(package.Tournaments()[0].TennisCategoryId(), 1);
  EXPECT_EQ(package.Tournaments()[1].TennisCategoryId(), 2);
  EXPECT_EQ(package.Tournaments()[1].RequesterTournamentId(), QStringLiteral("W-200"));
  EXPECT_EQ(package.Tournaments()[1].ProviderTournamentId(), QStringLiteral("TournamentID2"));
  EXPECT_EQ(package.Tournaments()[0].TournamentDetails()[0].Drawsheets().size(), 1u);
  EXPECT_EQ(package.Tournaments()[1].TournamentDetails()[0].Drawsheets().size(), 2u);
  const auto& players = package.Players();
  ASSERT_EQ(players.size(), 4u);
  int annCount = 0;
  for (const PlayerDataContract4& p : players)
    if (p.ProviderPlayerId() == QString::number(ann->ID())) {
      ++annCount;
      EXPECT_EQ(p.RequesterPlayerId(), QStringLiteral("F-ANN"));
    }
  EXPECT_EQ(annCount, 1);
}

TEST_F(ResultsPackageTest, RoundRobinPlacesAndMastersCompletion) {
  TEvent* event = B.Event("MS");
  TDraw* group = B.RoundRobin(event, 3);
  TDraw* done = B.KnockOut(B.Event("MD"), 2);
  TDraw* empty = B.KnockOut(B.Event("MX"), 2);
  for (TMatch* position : empty->Matches())
    position->SetEntry(nullptr);
  int n = 0;
  for (TMatch* position : group->Matches())
    if (position->Entry())
      position->Entry()->SetPlayer1(B.Person(QByteArray::number(++n).constData()));
  B.AssignIDs();
  done->MatchByPlanning(1001)->SetWinner(2);

  // An unfinished group sends no final places.
  TResultsRun run = Run(edDEZURA);
  TournamentPackageDataContract package;
  TResultsPackage(T, run).Build(package, false, 0);
  const auto& sheets = package.Tournaments()[0].TournamentDetails()[0].Drawsheets();
  ASSERT_EQ(sheets[0].DrawsheetPlayers().size(), 3u);
  for (const DrawsheetPlayerDataContract& p : sheets[0].DrawsheetPlayers()) {
    EXPECT_FALSE(p.FinalPositionId.Specified());
    EXPECT_TRUE(p.RoundRobinPosition.Specified());
  }
  ASSERT_EQ(sheets[0].Matches().size(), 3u);  // one cell per pair
  EXPECT_EQ(sheets[0].Matches()[2].DrawsheetPosition(), 3);
  EXPECT_FALSE(sheets[0].Matches()[0].RoundNumber.Specified());

  // Masters: one completed draw and the others empty counts as completed; here the group
  // is neither, so the events stay in progress until it is removed from the count.
  EXPECT_EQ(EventsStatusId({done->Event(), empty->Event()}, edRUREDI), 3);
  EXPECT_EQ(EventsStatusId({done->Event(), empty->Event()}, edDEZURA), 2);
  EXPECT_EQ(EventsStatusId({empty->Event()}, edRUREDI), 1);
  EXPECT_EQ(EventsStatusId({}, edRUREDI), 1);
}

TEST_F(ResultsPackageTest, OfficialsHoldMatchRolesOnlyWithMatches) {
  TDraw* draw = B.KnockOut(B.Event(), 2);
  B.AssignIDs();
  TOfficial* umpire = T.Officials().Add();
  umpire->SetID(71);
  umpire->Name = QStringLiteral("Stone");
  umpire->QORfunction = 4;
  TOfficial* idle = T.Officials().Add();
  idle->SetID(72);
  draw->MatchByPlanning(1001)->SetOfficial1(umpire);

  TournamentPackageDataContract package;
  TResultsPackage(T, Run(edRERUD)).AddOfficials(package, 2);
  ASSERT_EQ(package.TournamentOfficials().size(), 2u);
  const TournamentOfficialDataContract& first = package.TournamentOfficials()[0];
  ASSERT_EQ(first.MatchRoles().size(), 1u);
  EXPECT_EQ(first.MatchRoles()[0].RoleId(), 4);
  EXPECT_EQ(first.MatchRoles()[0].ContextId(), QString::number(draw->MatchByPlanning(1001)->ID()));
  const TournamentOfficialDataContract& second = package.TournamentOfficials()[1];
  EXPECT_FALSE(second.MatchRoles.Specified());
  ASSERT_EQ(second.TournamentRoles().size(), 2u);
  EXPECT_EQ(second.TournamentRoles()[1].ContextId(), QStringLiteral("TournamentID2"));
  EXPECT_EQ(second.GenderId(), 0);
}

TEST_F(ResultsPackageTest, OrderOfPlayDaysItemsAndOtherMatches) {
  TDraw* draw = B.KnockOut(B.Event(), 4);
  B.AssignIDs();
  TLocation* park = B.Location();
  park->SetID(3);
  park->Name = QStringLiteral("Park");
  TCourt* centre = B.Court(park);
  centre->SetID(9);
  centre->Name = QStringLiteral("Centre");
  TCourt* two = B.Court(park);
  two->SetID(8);
  two->Name = QStringLiteral("Court 2");
  TTournamentDay* day = T.TournamentDays().Add();
  day->Date = Day1;
  TTournamentDay* day2 = T.TournamentDays().Add();
  day2->Date = Day1 + 1;

  TOrderOfPlay* oop = T.OrderOfPlays().Add();
  oop->TournamentDay = day;
  oop->HeaderText = QStringLiteral("Rain & wind");
  oop->Text1 = QStringLiteral("Referee");
  oop->Text2.clear();
  oop->Text3 = QStringLiteral("Desk");
  TMatch* placed = draw->MatchByPlanning(2001);
  TMatch* planned = draw->MatchByPlanning(2002);
  TMatch* midnight = draw->MatchByPlanning(1001);
  TOrderOfPlayItem* cell = T.OrderOfPlayItems().Add();
  cell->SetOrderOfPlay(oop);
  cell->SetCourtRound(centre, 2);
  cell->SetMatch(placed);
  cell->OrderOfPlayType = 12;  // after 20 minutes
  cell->Time = EncodeTime(11, 30, 0, 0);
  cell->Text = QStringLiteral("Not before 11:30");
  placed->SetPlayTime(Day1 + EncodeTime(11, 30, 0, 0));
  planned->SetPlayTime(Day1 + EncodeTime(15, 0, 0, 0));
  planned->SetCourt(two);
  midnight->SetPlayTime(Day1);
  T.ClassifyMatches(draw->Matches());

  TOrderOfPlay* textOnly = T.OrderOfPlays().Add();
  textOnly->TournamentDay = day2;

  const TResultsRun run = Run(edDEZURA);
  {
    TournamentPackageDataContract none;
    TResultsPackage(T, run).Build(none, false, 0);
    ASSERT_EQ(none.OrderOfPlays().size(), 1u);
    const OrderOfPlayDataContractV2& o = none.OrderOfPlays()[0];
    EXPECT_EQ(o.OrderOfPlayLocations().size(), 1u);
    ASSERT_EQ(o.OrderOfPlayCourts().size(), 2u);
    EXPECT_EQ(o.OrderOfPlayCourts()[0].Description(), QStringLiteral("Centre"));
    EXPECT_EQ(o.OrderOfPlayCourts()[1].DisplayOrder(), 2);
    EXPECT_TRUE(o.OrderOfPlayDays().empty());
    EXPECT_EQ(none.Tournaments()[0].OrderOfPlayId(), QStringLiteral("1"));
    EXPECT_EQ(oop->Released, 0);
  }

  TournamentPackageDataContract package;
  TResultsPackage(T, run).Build(package, false, Day1 + 5);
  const auto& days = package.OrderOfPlays()[0].OrderOfPlayDays();
  ASSERT_EQ(days.size(), 1u);  // the text-only day is not published
  const OrderOfPlayDayDataContract& d = days[0];
  EXPECT_EQ(d.PlayDateString(), QStringLiteral("2026-07-06"));
  EXPECT_EQ(d.PublicationDateAndTimeString(), QStringLiteral("2026-07-06 06:00:00"));
  EXPECT_EQ(d.HeaderNote(), QStringLiteral("Rain & wind"));
  EXPECT_EQ(d.FooterNote(), QStringLiteral("Referee\r\nDesk"));
  ASSERT_EQ(d.OrderOfPlayMatches().size(), 2u);
  const OrderOfPlayMatchDataContract& item = d.OrderOfPlayMatches()[0];
  EXPECT_EQ(item.MatchId(), QString::number(placed->ID()));
  EXPECT_FALSE(item.OrderOfPlayScheduleTypeId.Specified());
  EXPECT_EQ(item.OrderOfPlayCourtId(), QStringLiteral("9"));
  EXPECT_EQ(item.OrderOfPlayLocationId(), QStringLiteral("3"));
  EXPECT_EQ(item.ScheduleDateAndTimeString(), QStringLiteral("2026-07-06 11:30:00"));
  EXPECT_EQ(item.PublicMatchNumber(), QStringLiteral("2"));
  const OrderOfPlayMatchDataContract& other = d.OrderOfPlayMatches()[1];
  EXPECT_EQ(other.MatchId(), QString::number(planned->ID()));
  EXPECT_EQ(other.OrderOfPlayScheduleTypeId(), 2);
  EXPECT_EQ(other.OrderOfPlayCourtId(), QStringLiteral("8"));
  EXPECT_EQ(other.PublicMatchNumber(), QStringLiteral("1"));

  // A later submission keeps the first release time.
  Clock.Advance(1);
  TournamentPackageDataContract again;
  TResultsPackage(T, run).Build(again, false, Day1 + 5);
  EXPECT_EQ(again.OrderOfPlays()[0].OrderOfPlayDays()[0].PublicationDateAndTimeString(),
            QStringLiteral("2026-07-06 06:00:00"));
}

TEST_F(ResultsPackageTest, PackageFileLeavesOutUnstartedDrawsButCountsThem) {
  T.MensInformation = T.TournamentInformations().Add();
  T.MensInformation->TournamentID = QStringLiteral("J-7 & co");
  TEvent* event = B.Event("BS");
  event->Gender = 1;
  event->MaxAge = 18;
  TStage* stage = B.Stage(event);
  TDraw* played = B.KnockOut(event, 2);
  TDraw* unplayed = B.KnockOut(event, 2);
  played->SetStage(stage);
  unplayed->SetStage(stage);
  // Entries but no match with a side drawn: not started.
  TEntry* waiting = unplayed->MatchByPlanning(2001)->Entry();
  for (TMatch* position : unplayed->Matches())
    position->SetEntry(nullptr);
  unplayed->MatchByPlanning(1001)->SetEntry(waiting);
  TPlayer* a = B.Person("Abel", 1);
  TPlayer* b = B.Person("Bart", 1);
  played->MatchByPlanning(2001)->Entry()->SetPlayer1(a);
  played->MatchByPlanning(2002)->Entry()->SetPlayer1(b);
  B.AssignIDs();
  a->SetID(501);
  b->SetID(502);
  TMatch* final = played->MatchByPlanning(1001);
  final->Scores.Set(1, 1, 6);
  final->Scores.Set(1, 2, 4);
  final->Scores.Set(1, 3, -1);
  final->SetWinner(1);

  const QString text = ExportQORJunior_Results(T, {event}, false).join(QLatin1Char('\n'));
  EXPECT_TRUE(text.startsWith(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"))) << qPrintable(text);
  EXPECT_TRUE(text.contains(QStringLiteral("<RequesterTournamentId>J-7 &amp; co</RequesterTournamentId>")));
  EXPECT_EQ(text.count(QStringLiteral("<DrawsheetDataContractV1>")), 1) << qPrintable(text);
  EXPECT_TRUE(text.contains(QStringLiteral("<SubGroupId>5</SubGroupId>")));
  EXPECT_EQ(text.count(QStringLiteral("<AgeCategoryId>1</AgeCategoryId>")), 1);
  EXPECT_TRUE(text.contains(QStringLiteral("<Set1Side1Score>6</Set1Side1Score>")));
  EXPECT_TRUE(text.contains(QStringLiteral("<Set1Side1TieBreakScore>0</Set1Side1TieBreakScore>")));
  EXPECT_TRUE(text.contains(QStringLiteral("<Set1Side2Score>4</Set1Side2Score>")));
  EXPECT_FALSE(text.contains(QStringLiteral("Set2Side1Score")));
  EXPECT_EQ(text.count(QStringLiteral("<MatchDataContractV1>")), 1);
  EXPECT_TRUE(text.contains(QStringLiteral("<PlayerId>501</PlayerId>")));

  TEvent* mixed = B.Event("XD");
  mixed->Gender = 3;
  const QString mixedText = ExportQORJunior_Results(T, {mixed}, false).join(QLatin1Char('\n'));
  EXPECT_FALSE(mixedText.contains(QStringLiteral("RequesterTournamentId")));
}

TEST_F(ResultsPackageTest, TheEnvelopeAndTheFileOfASmallTournamentAreAsRecorded) {
  T.MensInformation = T.TournamentInformations().Add();
  T.MensInformation->TournamentID = QStringLiteral("J-7 & co");
  TEvent* event = B.Event("BS");
  event->MaxAge = 18;
  TDraw* draw = B.KnockOut(event, 2);
  TPlayer* a = B.Person("Abel", 1);
  TPlayer* b = B.Person("Bart", 1);
  a->ForeignID = QStringLiteral("F<1>");
  draw->MatchByPlanning(2001)->Entry()->SetPlayer1(a);
  draw->MatchByPlanning(2002)->Entry()->SetPlayer1(b);
  B.AssignIDs();
  a->SetID(501);
  b->SetID(502);
  TMatch* final = draw->MatchByPlanning(1001);
  final->Scores.Set(1, 1, 7);
  final->Scores.Set(1, 2, 6);
  final->Scores.Set(1, 3, 5);
  final->Scores.Set(2, 1, 6);
  final->Scores.Set(2, 2, 2);
  final->SetWinner(1);
  TResultsRun run = Run(edDEZURA);
  run.MensKey = T.MensInformation->TournamentID;

  TournamentPackageDataContract package;
  TResultsPackage(T, run).Build(package, true, 0);
  TFederationServiceSettings settings;
  settings.Authority = QStringLiteral("services.federation.test");
  TSoapWriter writer(SoapNamespaces(settings));
  writer.BeginOperation("SetTournamentResults");
  writer.ParameterContract("tournamentPackage", package);
  QByteArray envelope = writer.Finish();
  envelope.replace("><", ">\n<");
  ExpectGolden(QStringLiteral(JX_TEST_DATA_DIR "/resultspackage_data/SetTournamentResults"),
               QString::fromUtf8(envelope) + QLatin1Char('\n'));
  ExpectGolden(QStringLiteral(JX_TEST_DATA_DIR "/resultspackage_data/ResultsFile"),
               ExportQORJunior_Results(T, {event}, false).join(QLatin1Char('\n')) + QLatin1Char('\n'));
}

}  // namespace
