// The whole-tournament document: a small tournament as a golden file, and the rules that
// decide what goes out.
#include "foundation/programcontext.h"
#include "foundation/simplexml.h"
#include "foundation/xmlnode.h"
#include "model/draws/entrystats.h"
#include "model/events/draw.h"
#include "model/events/event.h"
#include "model/formats/fixturetemplate.h"
#include "model/kernel/alltournamentkinds.h"
#include "model/kernel/tournament.h"
#include "model/matches/match.h"
#include "model/money/codeviolation.h"
#include "model/people/entry.h"
#include "model/people/player.h"
#include "model/venue/court.h"
#include "model/venue/location.h"
#include "model/venue/orderofplay.h"
#include "model/venue/orderofplayitem.h"
#include "model/venue/tournamentday.h"
#include "online/jxsynctools.h"
#include "online/xjxsync.h"
#include "tests/online/syncfakes.h"
#include "tests/support/fakes.h"
#include "tests/support/golden.h"
#include "tests/support/localepin.h"
#include "tests/support/tournamentbuilder.h"

#include <gtest/gtest.h>

namespace {

class WholeTournament : public ::testing::Test {
 protected:
  WholeTournament() {
    FContext->Clock = &FClock;
    OnlineState() = TOnlineState();
  }

  // Ids as the file would give them, every kind numbered from its own base.
  void AssignIDs() {
    int32_t next = 1;
#define JX_ASSIGN(Class, Name) \
  for (auto* item : T.Name())  \
    if (item->ID() <= 0)       \
      item->SetID(next++);
    JX_TOURNAMENT_COLLECTIONS(JX_ASSIGN)
#undef JX_ASSIGN
  }

  TTournamentDay* Day(int y, int m, int d) {
    TTournamentDay* day = T.TournamentDays().Add();
    day->Date = EncodeDate(y, m, d);
    return day;
  }

  // The tournament group of a freshly written document.
  TXMLNode* Write() {
    FRequest = std::make_unique<TXJXSync>(QStringLiteral("PUBLISHTOURNAMENT"), &FTransport);
    TSyncEnvironment environment;
    environment.ResX = 1920;
    environment.ResY = 1080;
    environment.OS = QStringLiteral("Test OS 1");
    AddWholeTournament(*FRequest, T, Settings, 0, environment);
    return FRequest->TournamentNode();
  }
  TXMLNode* Group(TXMLNode* node, std::initializer_list<const char*> path) {
    for (const char* id : path)
      node = node ? FRequest->GetGroup(node, QString::fromUtf8(id)) : nullptr;
    return node;
  }
  // The settings of the document as "id=value" in order.
  QStringList SettingValues(TXMLNode* tournament) {
    QStringList values;
    TXMLNode* settings = Group(tournament, {"Settings"});
    for (int i = 0; settings && i < settings->Nodes().Count(); ++i) {
      TXMLNode* setting = settings->Nodes().GetItem(i);
      values << QStringLiteral("%1=%2")
                    .arg(FRequest->GetItemAsInteger(setting, QStringLiteral("ID")))
                    .arg(FRequest->GetItemAsString(setting, QStringLiteral("Value")));
    }
    return values;
  }

  TFakeClock FClock{EncodeDate(2025, 4, 20) + EncodeTime(18, 5, 0, 0)};
  TScopedProgramContext FContext;
  TTournament T;
  TTournamentBuilder B{T};
  TMapSyncSettings Settings;
  TScriptedTransport FTransport;
  std::unique_ptr<TXJXSync> FRequest;
};
}  // namespace

TEST_F(WholeTournament, SmallTournamentDocument) {
  Settings.Values[QStringLiteral("UniCode")] = QStringLiteral("20250401120000-0042");
  Settings.Values[QStringLiteral("TimeZone")] = QStringLiteral("W. Europe Standard Time");
  Settings.Values[QStringLiteral("Location")] = QStringLiteral("Park <Courts> & Co");
  Settings.Values[QStringLiteral("director")] = QStringLiteral("Anna Berg");
  Settings.Values[QStringLiteral("StartEntry")] = EncodeDate(2025, 4, 1);
  Settings.Values[QStringLiteral("FinalEntry")] = EncodeDate(2025, 4, 25);
  Settings.Memos[QStringLiteral("Regulations")] =
      QStringList{QStringLiteral("Rule 1"), QStringLiteral("Rule 2")};
  T.Fee1 = Currency::FromRaw(125000);
  Day(2025, 5, 2);
  Day(2025, 5, 1);
  TLocation* park = B.Location();
  park->Name = QStringLiteral("Park");
  park->ExtraInfo = QStringLiteral("Parking\r\nbehind");
  TCourt* centre = B.Court(park);
  centre->Name = QStringLiteral("Centre");
  TEvent* ms = B.Event("MS");
  TDraw* draw = B.KnockOut(ms, 4);
  draw->Name = QStringLiteral("Main");
  const char* names[] = {"Berg", "Smit", "Jansen", "De Vries"};
  int line = 0;
  for (TMatch* match : draw->Matches())
    if (match->Entry()) {
      TPlayer* player = B.Person(names[line++ % 4], 1);
      player->FirstName = QStringLiteral("P");
      match->Entry()->SetPlayer1(player);
    }
  AssignIDs();
  TMatch* final = nullptr;
  for (TMatch* match : draw->Matches())
    if (!match->WinnerTo())
      final = match;
  ASSERT_NE(final, nullptr);
  final->SetCourt(centre);
  final->SetPlayTime(EncodeDate(2025, 5, 2) + EncodeTime(14, 0, 0, 0));
  Write();
  ExpectGolden(QStringLiteral(JX_TEST_DATA_DIR "/wholetournament_data/small"),
               FRequest->XmlDoc()->AsFormattedString());
}

TEST_F(WholeTournament, TournamentDates) {
  EXPECT_EQ(Group(Write(), {}) != nullptr, true);
  for (const char* item : {"StartDate", "EndDate", "UTCStartDate", "UTCEndDate"})
    EXPECT_FALSE(FRequest->NodeExists(FRequest->TournamentNode(), QString::fromUtf8(item))) << item;

  Day(2025, 5, 3);
  Day(2025, 5, 1);
  Day(2025, 5, 2);
  Settings.Values[QStringLiteral("TimeZone")] = QStringLiteral("W. Europe Standard Time");
  TXMLNode* tournament = Write();
  EXPECT_EQ(FRequest->GetItemAsDateTime(tournament, QStringLiteral("StartDate")), EncodeDate(2025, 5, 1));
  EXPECT_EQ(FRequest->GetItemAsDateTime(tournament, QStringLiteral("EndDate")),
            EncodeDate(2025, 5, 3) + EncodeTime(23, 59, 59, 0));
  EXPECT_EQ(FRequest->GetItemAsDateTime(tournament, QStringLiteral("UTCStartDate")),
            EncodeDate(2025, 4, 30) + EncodeTime(22, 0, 0, 0));
  EXPECT_EQ(Std(OnlineState().PublishTimeZone), "W. Europe Standard Time");
}

TEST_F(WholeTournament, OnlineEntrySettings) {
  struct TCase {
    int32_t OnlineEntry;
    int32_t Organization;
    bool Dates;
    const char* Setting1012;  // empty: none
  } cases[] = {
      {1, 0, true, "2"}, {-1, 0, true, "2"}, {1, 83, true, "4"}, {-1, 141, true, "4"},
      {2, 0, true, "1"}, {3, 0, true, ""},   {0, 0, false, ""},
  };
  for (const TCase& c : cases) {
    T.SetOrganization(c.Organization);
    Settings.Values[QStringLiteral("OnlineEntry")] = c.OnlineEntry;
    Settings.Values[QStringLiteral("StartEntry")] = EncodeDate(2025, 4, 1) + 0.7;
    Settings.Values[QStringLiteral("StartEntryTime")] = EncodeTime(8, 0, 0, 0);
    TXMLNode* tournament = Write();
    const TDateTime start = FRequest->GetItemAsDateTime(tournament, QStringLiteral("OnlineEntryStartDate"));
    EXPECT_EQ(start, c.Dates ? EncodeDate(2025, 4, 1) + EncodeTime(8, 0, 0, 0) : 0) << c.OnlineEntry;
    QString value;
    for (const QString& setting : SettingValues(tournament))
      if (setting.startsWith(QStringLiteral("1012=")))
        value = setting.mid(5);
    EXPECT_EQ(Std(value), c.Setting1012) << c.OnlineEntry << " " << c.Organization;
  }
}

TEST_F(WholeTournament, PublishTimesModes) {
  Day(2025, 5, 1);
  Day(2025, 5, 2);
  TLocation* park = B.Location();
  TCourt* court = B.Court(park);
  TDraw* draw = B.KnockOut(B.Event("MS"), 4);
  AssignIDs();
  // Two matches of round 1: one on each day; the first has a winner.
  std::vector<TMatch*> firstRound;
  for (TMatch* match : draw->Matches())
    if (match->IsMatch() && match->Source1() && match->Source1()->Entry())
      firstRound.push_back(match);
  ASSERT_GE(firstRound.size(), 2u);
  firstRound[0]->SetPlayTime(EncodeDate(2025, 5, 1) + 0.5);
  firstRound[0]->SetCourt(court);
  firstRound[0]->SetWinner(1);
  firstRound[1]->SetPlayTime(EncodeDate(2025, 5, 2) + 0.5);
  firstRound[1]->SetCourt(court);
  TOrderOfPlay* day1 = T.OrderOfPlays().Add();
  day1->TournamentDay = T.TournamentDays()[0];
  TOrderOfPlay* day2 = T.OrderOfPlays().Add();
  day2->TournamentDay = T.TournamentDays()[1];
  // A third order of play holds only a text: it is not in use and never published.
  TOrderOfPlay* textOnly = T.OrderOfPlays().Add();
  textOnly->TournamentDay = T.TournamentDays()[0];
  const std::pair<TOrderOfPlay*, TMatch*> cells[] = {
      {day1, firstRound[0]}, {day2, firstRound[1]}, {textOnly, nullptr}};
  for (const auto& [oop, match] : cells) {
    TOrderOfPlayItem* item = T.OrderOfPlayItems().Add();
    item->SetOrderOfPlay(oop);
    item->SetMatch(match);
    item->Text = QStringLiteral("Not before 12:00");
    item->Planning = 2003;
  }
  AssignIDs();

  struct TCase {
    int32_t Mode;
    int OrdersOfPlay;
    bool Planned[2];  // PlannedTime of the two matches
  } cases[] = {
      {0, 2, {true, true}},  {-4, 2, {true, true}}, {1, 0, {true, false}},
      {2, 1, {true, false}}, {3, 2, {true, true}},  {9, 2, {true, true}},  // past the last day: all days
  };
  for (const TCase& c : cases) {
    Settings.Values[QStringLiteral("PublishScheduledMatches")] = c.Mode;
    TXMLNode* tournament = Write();
    TXMLNode* oops = Group(tournament, {"OrderOfPlays"});
    EXPECT_EQ(oops ? oops->Nodes().Count() : 0, c.OrdersOfPlay) << c.Mode;
    TXMLNode* matches = Group(tournament, {"Matches"});
    ASSERT_NE(matches, nullptr);
    for (int m = 0; m < 2; ++m) {
      TXMLNode* node = nullptr;
      for (int i = 0; i < matches->Nodes().Count(); ++i)
        if (FRequest->GetItemAsInteger(matches->Nodes().GetItem(i), QStringLiteral("ID")) ==
            firstRound[m]->ID())
          node = matches->Nodes().GetItem(i);
      ASSERT_NE(node, nullptr);
      EXPECT_TRUE(FRequest->NodeExists(node, QStringLiteral("ProvisionalPlannedTime"))) << c.Mode << " " << m;
      EXPECT_EQ(FRequest->NodeExists(node, QStringLiteral("PlannedTime")), c.Planned[m])
          << c.Mode << " " << m;
      EXPECT_EQ(FRequest->NodeExists(node, QStringLiteral("CourtID")), c.Planned[m]) << c.Mode << " " << m;
    }
  }
}

TEST_F(WholeTournament, ObjectRules) {
  // Fixture templates: rounds per stage times stages.
  for (int32_t size : {5, 6}) {
    TFixtureTemplate* tmpl = T.FixtureTemplates().Add();
    tmpl->DrawSize = size;
    tmpl->Stages = 2;
  }
  // Foreign ids of 35 and 36 characters.
  TPlayer* p35 = B.Person("A");
  p35->ForeignID = QString(35, QChar('x'));
  TPlayer* p36 = B.Person("B");
  p36->ForeignID = QString(36, QChar('y'));
  // Code violations: the offence type follows the code when none is set.
  const int32_t codes[][2] = {{25, 0}, {22, 0}, {7, 0}, {7, 1}};
  for (const auto& code : codes) {
    TCodeViolation* violation = T.CodeViolations().Add();
    violation->Code = code[0];
    violation->OffenceType = code[1];
    violation->SetPlayer(p35);
  }
  AssignIDs();
  TXMLNode* tournament = Write();

  TXMLNode* templates = Group(tournament, {"FixtureTemplates"});
  ASSERT_NE(templates, nullptr);
  for (int i = 0; i < 2; ++i)
    EXPECT_EQ(FRequest->GetItemAsInteger(templates->Nodes().GetItem(i), QStringLiteral("NumRounds")), 10)
        << i;

  TXMLNode* players = Group(tournament, {"Players"});
  ASSERT_NE(players, nullptr);
  EXPECT_FALSE(FRequest->NodeExists(players->Nodes().GetItem(0), QStringLiteral("Code")));
  EXPECT_EQ(FRequest->GetItemAsString(players->Nodes().GetItem(1), QStringLiteral("Code")), p36->ForeignID);

  TXMLNode* offences = Group(tournament, {"Offences"});
  ASSERT_NE(offences, nullptr);
  const int32_t types[] = {1, 1, 3, 1};
  for (int i = 0; i < 4; ++i)
    EXPECT_EQ(FRequest->GetItemAsInteger(offences->Nodes().GetItem(i), QStringLiteral("OffenceTypeID")),
              types[i])
        << i;
}

TEST_F(WholeTournament, StandingsRowsCarryTheirNonZeroValues) {
  TDraw* draw = B.RoundRobin(B.Event("RR"), 3);
  AssignIDs();
  TMatch* row = nullptr;
  for (TMatch* match : draw->Matches())
    if (match->Entry() && !row)
      row = match;
  ASSERT_NE(row, nullptr);
  TEntryStats& stats = row->AddRankingStats();
  stats.FCalcRanking = 2;
  stats.FMatchesWon = 1;
  stats.FSetRatio = 1.5;
  TXMLNode* node = nullptr;
  TXMLNode* matches = Group(Write(), {"Matches"});
  for (int i = 0; matches && i < matches->Nodes().Count(); ++i)
    if (FRequest->GetItemAsInteger(matches->Nodes().GetItem(i), QStringLiteral("ID")) == row->ID())
      node = matches->Nodes().GetItem(i);
  ASSERT_NE(node, nullptr);
  EXPECT_EQ(FRequest->GetItemAsInteger(node, QStringLiteral("Rank")), 2);
  EXPECT_EQ(FRequest->GetItemAsInteger(node, QStringLiteral("MatchesWon")), 1);
  EXPECT_EQ(FRequest->GetItemAsFloat(node, QStringLiteral("SetRatio")), 1.5);
  for (const char* absent : {"MatchesLost", "SetsFor", "GameRatio", "BHZ"})
    EXPECT_FALSE(FRequest->NodeExists(node, QString::fromUtf8(absent))) << absent;
}
