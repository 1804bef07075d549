#include "model/formats/fixture.h"

#include "model/kernel/alltournamentkinds.h"
#include "tests/support/recordingsink.h"
#include "tests/support/tournamentbuilder.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

struct TRow {
  int32_t Round, Team1, Team2, Stage;
};

TFixtureTemplate* Template(TTournament& t, int32_t teams, int32_t legs, const std::vector<TRow>& rows) {
  TFixtureTemplate* fixtureTemplate = t.FixtureTemplates().Add();
  fixtureTemplate->DrawSize = teams;
  fixtureTemplate->Stages = legs;
  int32_t number = 0;
  for (const TRow& row : rows) {
    TFixtureTemplateItem* item = t.FixtureTemplateItems().Add();
    item->Round = row.Round;
    item->Team1 = row.Team1;
    item->Team2 = row.Team2;
    item->Stage = row.Stage;
    item->matchNr = ++number;
    item->RowNr = number;
    item->SetFixtureTemplate(fixtureTemplate);
  }
  return fixtureTemplate;
}

// A complete schedule by the circle method (an odd number of teams gets a free team each
// round); the second leg repeats the first with home and away exchanged.
std::vector<TRow> Complete(int32_t teams, int32_t legs) {
  const int32_t places = teams % 2 == 0 ? teams : teams + 1;
  std::vector<int32_t> circle;
  for (int32_t i = 1; i <= places; ++i)
    circle.push_back(i);
  std::vector<TRow> firstLeg;
  for (int32_t round = 1; round < places; ++round) {
    for (int32_t i = 0; i < places / 2; ++i) {
      const int32_t a = circle[i], b = circle[places - 1 - i];
      if (a <= teams && b <= teams)
        firstLeg.push_back({round, a, b, 1});
    }
    circle.insert(circle.begin() + 1, circle.back());
    circle.pop_back();
  }
  std::vector<TRow> rows;
  for (int32_t leg = 1; leg <= legs; ++leg)
    for (const TRow& row : firstLeg) {
      const bool swap = leg % 2 == 0;
      rows.push_back({row.Round + (leg - 1) * (places - 1), swap ? row.Team2 : row.Team1,
                      swap ? row.Team1 : row.Team2, leg});
    }
  return rows;
}

QStringList Messages(const TFixtureTemplate* fixtureTemplate) {
  QStringList lines = fixtureTemplate->ValidationLog.split(QChar(13));
  EXPECT_TRUE(lines.last().isEmpty()) << "every message ends with a carriage return";
  lines.removeLast();
  return lines;
}

TEST(FixtureTemplateValidation, CompleteSchedulesValidateWithAnEmptyLog) {
  const struct { int32_t Teams, Legs; } rows[] = {{4, 2}, {5, 1}, {6, 1}, {3, 2}};
  for (const auto& row : rows) {
    TTournament t;
    TFixtureTemplate* fixtureTemplate = Template(t, row.Teams, row.Legs, Complete(row.Teams, row.Legs));
    EXPECT_TRUE(fixtureTemplate->Validate()) << fixtureTemplate->ValidationLog.toStdString();
    EXPECT_EQ(fixtureTemplate->ValidationLog, QString());
    EXPECT_EQ(fixtureTemplate->ValidationErrors, 0);
  }
}

TEST(FixtureTemplateValidation, Problems) {
  const struct {
    const char* Name;
    int32_t Teams, Legs;
    std::vector<TRow> Rows;
    bool Valid;
    QStringList Messages;
  } rows[] = {
      {"round 0 and a bad leg are only logged",
       2,
       1,
       {{0, 1, 2, 2}},
       true,
       {"Row 1 has invalid round nr. (0)", "Row 1 has invalid stage nr. (2)",
        "Round 1 has 0 matches (1 expected)."}},
      {"team 0",
       2,
       1,
       {{1, 0, 2, 1}, {1, 1, 2, 1}},
       false,
       {"Row 1 has invalid team1 or team2", "Round 1 has 2 matches (1 expected)."}},
      {"twice at the same home in two legs",
       2,
       2,
       {{1, 1, 2, 1}, {2, 1, 2, 2}},
       false,
       {"Team 1 plays team 2 home 2 times. Lines:   1  2", "Team 2 plays team 1 home 0 times. Lines: "}},
      {"three meetings in two legs",
       2,
       2,
       {{1, 1, 2, 1}, {2, 2, 1, 2}, {2, 1, 2, 2}},
       false,
       {"Team 1 has more than 1 match in round 2", "Team 2 has more than 1 match in round 2",
        "Round 2 has 2 matches (1 expected).", "Team 1 has 3 matches (2 expected).",
        "Team 2 has 3 matches (2 expected).",
        "Team 1 and team 2 play each other 3 times (2 expected) Lines:   1  2  3"}},
      {"a pair that never meets",
       3,
       1,
       {{1, 1, 2, 1}, {2, 1, 3, 1}},
       false,
       {"Round 3 has 0 matches (1 expected).", "Team 2 has 1 matches (2 expected).",
        "Team 3 has 1 matches (2 expected).",
        "Team 2 and team 3 play each other 0 times (1 expected) Lines: "}},
  };
  for (const auto& row : rows) {
    TTournament t;
    TFixtureTemplate* fixtureTemplate = Template(t, row.Teams, row.Legs, row.Rows);
    EXPECT_EQ(fixtureTemplate->Validate(), row.Valid) << row.Name;
    EXPECT_EQ(Messages(fixtureTemplate), row.Messages) << row.Name;
  }
}

TEST(FixtureTemplateValidation, RoundZeroFirstStillValidatesAComplete) {
  TTournament t;
  std::vector<TRow> rows = Complete(4, 1);
  rows.front().Round = 0;
  TFixtureTemplate* fixtureTemplate = Template(t, 4, 1, rows);
  EXPECT_TRUE(fixtureTemplate->Validate());
  EXPECT_EQ(Messages(fixtureTemplate).first(), QStringLiteral("Row 1 has invalid round nr. (0)"));
}

// A round robin of three teams, the draw type set as asked, with the cells a test needs.
struct TLeagueDraw {
  explicit TLeagueDraw(int32_t drawType, std::vector<int32_t> extraCells = {}) {
    Event = Build.Event("League");
    Draw = Build.RoundRobin(Event, 3);
    Draw->DrawType = drawType;
    Draw->SetDrawLoading(true);
    for (int32_t planning : extraCells) {
      TMatch* cell = T.Matches().Add();
      cell->SetPlanning(planning);
      cell->SetDraw(Draw);
      cell->SetSource1(Draw->MatchByPlanning(planning / 1000 * 1000));
      cell->SetSource2(Draw->MatchByPlanning((planning % 1000 - 1) % 3 * 1000 + 1000));
    }
    Draw->SetDrawLoading(false);
    for (int32_t line = 1; line <= 3; ++line) {
      Teams[line] = Build.Team("T");
      Draw->MatchByPlanning(line * 1000)->Entry()->SetPlayer1(Teams[line]);
    }
  }
  TTournament T;
  TTournamentBuilder Build{T};
  TEvent* Event;
  TDraw* Draw;
  TPlayer* Teams[4] = {};
};

TEST(FixtureTemplateExecution, RepeatedPairingsMoveOnByTheDrawSize) {
  TLeagueDraw d(8, {1005, 1008});
  TFixtureTemplate* fixtureTemplate =
      Template(d.T, 3, 3, {{1, 1, 2, 1}, {4, 1, 2, 2}, {7, 1, 2, 3}, {2, 3, 1, 1}});
  fixtureTemplate->FixtureTemplateItems()[3]->Location = 2;
  fixtureTemplate->Execute(d.Draw);
  const struct {
    int32_t Planning, Round, Stage, Number;
  } cells[] = {{1002, 1, 1, 1}, {1005, 4, 2, 2}, {1008, 7, 3, 3}, {3001, 2, 1, 4}};
  for (const auto& cell : cells) {
    const TMatch* match = d.Draw->MatchByPlanning(cell.Planning);
    EXPECT_EQ(match->RoundNr, cell.Round) << cell.Planning;
    EXPECT_EQ(match->Stage, cell.Stage) << cell.Planning;
    EXPECT_EQ(match->matchNr, cell.Number) << cell.Planning;
    EXPECT_EQ(match->FixtureMatchNr, cell.Number) << cell.Planning;
    EXPECT_FALSE(match->ReverseHomeAway);
  }
  EXPECT_EQ(d.Draw->MatchByPlanning(3001)->TeamLocation, 2);
}

TEST(FixtureTemplateExecution, TheReverseCellOfASingleRoundRobinIsTheAwayLeg) {
  TLeagueDraw d(2);
  TMatch* reverse = d.Draw->MatchByPlanning(2001);
  reverse->SetPlayTime(45000.5);
  Template(d.T, 3, 1, {{3, 1, 2, 1}})->Execute(d.Draw);
  EXPECT_TRUE(reverse->ReverseHomeAway);
  EXPECT_EQ(reverse->RoundNr, 3);
  EXPECT_EQ(reverse->PlayTime(), 0);
  EXPECT_FALSE(d.Draw->MatchByPlanning(1002)->ReverseHomeAway);
}

TEST(FixtureTemplateExecution, LocationFallsBackFromTheDrawToTheHomeTeamToItsClub) {
  const struct {
    const char* Name;
    bool DrawLocation, Preferred, Club;
    int32_t RowLocation;
    const char* Expected;  // "draw", "preferred", "club", "kept"
  } rows[] = {
      {"the draw's", true, true, true, 0, "draw"},
      {"the home team's preferred", false, true, true, 0, "preferred"},
      {"the home team's club's", false, false, true, 0, "club"},
      {"none: unchanged", false, false, false, 0, "kept"},
      {"a location code of the row", true, true, true, 3, "kept"},
  };
  for (const auto& row : rows) {
    TLeagueDraw d(2);
    TLocation* kept = d.Build.Location();
    TLocation* drawLocation = d.Build.Location();
    TLocation* preferred = d.Build.Location();
    TLocation* clubLocation = d.Build.Location();
    TMatch* match = d.Draw->MatchByPlanning(1002);
    match->SetLocation(kept);
    if (row.DrawLocation)
      d.Draw->SetLocation(drawLocation);
    if (row.Preferred)
      d.Teams[1]->PreferredLocation1 = preferred;
    if (row.Club) {
      TClub* club = d.T.Clubs().Add();
      club->Location = clubLocation;
      d.Teams[1]->SetClub(club);
    }
    TFixtureTemplate* fixtureTemplate = Template(d.T, 3, 1, {{1, 1, 2, 1}});
    fixtureTemplate->FixtureTemplateItems()[0]->Location = row.RowLocation;
    fixtureTemplate->Execute(d.Draw);
    const QString expected = QString::fromLatin1(row.Expected);
    TLocation* want = expected == QStringLiteral("draw")        ? drawLocation
                      : expected == QStringLiteral("preferred") ? preferred
                      : expected == QStringLiteral("club")      ? clubLocation
                                                                : kept;
    EXPECT_EQ(match->Location(), want) << row.Name;
  }
}

TEST(FixtureTemplateExecution, DrawTakesTheDefaultTemplateOfItsSizeAndLegs) {
  const struct {
    int32_t DrawType;
    int32_t Legs;
    bool Default;
    bool Applied;
  } rows[] = {
      {2, 1, true, true}, {4, 2, true, true}, {2, 2, true, false}, {2, 1, false, false}, {1, 1, true, false}};
  for (const auto& row : rows) {
    TLeagueDraw d(row.DrawType);
    Template(d.T, 3, row.Legs, {{1, 1, 2, 1}})->IsDefault = false;  // never taken
    TFixtureTemplate* candidate = Template(d.T, 3, row.Legs, {{2, 1, 2, 1}});
    candidate->IsDefault = row.Default;
    EXPECT_EQ(d.Draw->ApplyDefaultFixtureTemplate(), row.Applied) << row.DrawType << row.Legs;
    EXPECT_EQ(d.Draw->FixtureTemplate, row.Applied ? candidate : nullptr);
    EXPECT_EQ(d.Draw->MatchByPlanning(1002)->RoundNr == 2, row.Applied);
  }
}

TEST(FixtureExecution, DatesMoveToTheHomeTeamsWeekdayAndPlanTime) {
  const TDateTime monday = 44998;  // 13 March 2023
  const struct {
    const char* Name;
    int32_t DateSetting, TimeSetting;
    uint16_t HomeDay;
    TDateTime Expected;
  } rows[] = {
      {"a Monday team stays on Monday", 1, 0, 1, monday + 0.5},
      {"a Wednesday team", 1, 0, 3, monday + 2 + 0.5},
      {"a Sunday team", 1, 0, 7, monday + 6 + 0.5},
      {"a team without a home day keeps the date", 1, 0, 0, monday + 0.5},
      {"plan time with the weekday", 1, 1, 3, monday + 2 + 0.75},
      {"plan time alone keeps the item's time", 0, 1, 3, monday + 0.5},
  };
  for (const auto& row : rows) {
    TLeagueDraw d(2);
    TFixtureTemplate* fixtureTemplate = Template(d.T, 3, 1, {{1, 1, 2, 1}, {2, 3, 1, 1}});
    TFixture* fixture = d.T.Fixtures().Add();
    fixture->FixtureTemplate = fixtureTemplate;
    fixture->DateSetting = row.DateSetting;
    fixture->TimeSetting = row.TimeSetting;
    TFixtureItem* item = d.T.FixtureItems().Add();
    item->Round = 1;
    item->PlayTime = monday + 0.5;
    item->SetFixture(fixture);
    d.Draw->Fixture = fixture;
    d.Teams[1]->DayOfWeek = row.HomeDay;
    d.Teams[1]->PlanTime = 0.75;
    fixture->Execute(d.Draw);
    EXPECT_DOUBLE_EQ(d.Draw->MatchByPlanning(1002)->PlayTime(), row.Expected) << row.Name;
    EXPECT_DOUBLE_EQ(d.Draw->MatchByPlanning(2001)->PlayTime(), row.Expected) << row.Name;
    EXPECT_EQ(d.Draw->MatchByPlanning(3001)->PlayTime(), 0) << "round 2 has no date";
    EXPECT_EQ(d.Draw->MatchByPlanning(3001)->RoundNr, 2);
  }
}

TEST(FixtureExecution, NothingWithoutATemplateOnTheDrawsFixture) {
  TLeagueDraw d(2);
  TFixture* fixture = d.T.Fixtures().Add();
  fixture->Execute(d.Draw);  // the draw has no fixture
  d.Draw->Fixture = fixture;
  fixture->Execute(d.Draw);  // its fixture has no template
  EXPECT_EQ(d.Draw->MatchByPlanning(1002)->RoundNr, 0);
}

TEST(FixtureDeletion, TemplatesAndFixturesTakeTheirRowsAndLeaveTheirDrawsSaved) {
  TLeagueDraw d(2);
  TRecordingSink sink(d.T);
  d.Draw->SetID(30);
  TFixtureTemplate* fixtureTemplate = Template(d.T, 3, 1, {{1, 1, 2, 1}, {2, 1, 3, 1}});
  fixtureTemplate->SetID(1);
  fixtureTemplate->FixtureTemplateItems()[0]->SetID(11);
  TFixture* fixture = d.T.Fixtures().Add();
  fixture->SetID(2);
  fixture->FixtureTemplate = fixtureTemplate;
  TFixtureItem* item = d.T.FixtureItems().Add();
  item->SetID(21);
  item->SetFixture(fixture);
  d.Draw->FixtureTemplate = fixtureTemplate;
  d.Draw->Fixture = fixture;
  sink.TakeLines();

  fixtureTemplate->Delete();
  EXPECT_EQ(d.T.FixtureTemplateItems().Count(), 0);
  EXPECT_EQ(d.Draw->FixtureTemplate, nullptr);
  EXPECT_EQ(fixture->FixtureTemplate, nullptr);
  QStringList lines = sink.TakeLines();
  EXPECT_TRUE(lines.contains(QStringLiteral("delete FixtureTemplateItem 11")));
  EXPECT_TRUE(lines.contains(QStringLiteral("save Draw 30")));
  EXPECT_TRUE(lines.contains(QStringLiteral("save Fixture 2")));
  EXPECT_EQ(lines.last(), QStringLiteral("delete FixtureTemplate 1"));

  fixture->Delete();
  EXPECT_EQ(d.T.FixtureItems().Count(), 0);
  EXPECT_EQ(d.Draw->Fixture, nullptr);
  lines = sink.TakeLines();
  EXPECT_EQ(lines, (QStringList{QStringLiteral("delete FixtureItem 21"), QStringLiteral("save Draw 30"),
                                QStringLiteral("delete Fixture 2")}));
}

TEST(FixtureLookUps, FindNameSkipsBlankTexts) {
  TTournament t;
  TFixtureTemplate* fixtureTemplate = t.FixtureTemplates().Add();
  fixtureTemplate->Name = QStringLiteral("Six teams");
  TFixture* fixture = t.Fixtures().Add();
  fixture->Name = QStringLiteral("Autumn");
  EXPECT_EQ(t.FixtureTemplates().FindName(QStringLiteral("six TEAMS")), fixtureTemplate);
  EXPECT_EQ(t.FixtureTemplates().FindName(QStringLiteral("\t ")), nullptr);
  EXPECT_EQ(t.Fixtures().FindName(QStringLiteral("autumn")), fixture);
  EXPECT_EQ(t.Fixtures().FindName(QStringLiteral("autumn ")), nullptr);
}

}  // namespace
