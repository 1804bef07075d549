#include "model/vocabulary/sportsetup.h"

#include "foundation/programcontext.h"
#include "model/kernel/tournament.h"

#include <gtest/gtest.h>
#include <QStringList>

namespace {

class TRecordingNotifier final : public IModelNotifier {
 public:
  void ShowMessage(const QString& text) override { Messages << text; }
  QStringList Messages;
};

QString Ids(const TRuleList& list) {
  QStringList ids;
  for (const TRule* rule : list)
    ids << QString::number(rule->RuleID);
  return ids.join(',');
}

QString Ids(const TStatList& list) {
  QStringList ids;
  for (const TStat* stat : list)
    ids << QString::number(stat->StatID);
  return ids.join(',');
}

class SportSetup : public testing::Test {
 protected:
  SportSetup() {
    FTournament.Context().SetNotifier(&FNotifier);
    FTournament.OnChangeSport = [this](TTournament* t) { FChanges << t; };
  }
  ~SportSetup() override { FTournament.Context().SetNotifier(nullptr); }

  TScopedProgramContext FContext;
  TTournament FTournament;
  TRecordingNotifier FNotifier;
  QList<TTournament*> FChanges;
};

TEST_F(SportSetup, CataloguesAreFilledAtCreation) {
  ASSERT_EQ(FTournament.Rules().Count(), 25);
  EXPECT_EQ(FTournament.Rules().ItemByID(20), nullptr);
  EXPECT_EQ(FTournament.Rules().ItemByID(0), nullptr);
  const TRule* first = FTournament.Rules()[0];
  EXPECT_EQ(first->RuleID, 1);
  EXPECT_EQ(first->Caption, "Match-Points");
  EXPECT_TRUE(first->Active);
  EXPECT_FALSE(FTournament.Rules().ItemByID(15)->Active);
  EXPECT_TRUE(FTournament.Rules().ItemByID(22)->Active);
  EXPECT_EQ(FTournament.Rules().ItemByID(10)->Caption, "Do not use results of retired players");

  ASSERT_EQ(FTournament.Stats().Count(), 28);
  const TStat* played = FTournament.Stats().ItemByID(3);
  EXPECT_EQ(played->Title, "Num. Played");
  EXPECT_EQ(played->Caption, "Pl.");
  EXPECT_EQ(played->Width, 30);
  const TStat* setsFor = FTournament.Stats().ItemByID(7);
  EXPECT_EQ(setsFor->Width, 45);
  EXPECT_EQ(setsFor->Columns, 1);
  EXPECT_TRUE(setsFor->Visible);
  const TStat* sets = FTournament.Stats().ItemByID(53);
  EXPECT_EQ(sets->Width, 70);
  EXPECT_EQ(sets->Columns, 3);
  EXPECT_EQ(sets->StatIDLeft, 15);
  EXPECT_EQ(sets->StatIDRight, 16);
}

struct SportCase {
  int32_t sport;
  const char* pointsName;  // the name kept when the sport sets none
  int32_t numSets, defaultScore;
  bool show0_0;
  const char* rules;
  const char* stats;
};

class SportTable : public SportSetup, public testing::WithParamInterface<SportCase> {};

TEST_P(SportTable, ScoringDefaultsAndLists) {
  const SportCase& c = GetParam();
  FTournament.PointsName = "kept";
  FTournament.NumSets = 99;
  FTournament.DefaultScore = 99;
  FTournament.Show0_0 = false;
  FTournament.InitSport(c.sport, ttRacquet);
  EXPECT_EQ(FTournament.Sport(), c.sport);
  EXPECT_EQ(Program().Sport, c.sport);
  EXPECT_EQ(FTournament.PointsName, c.pointsName);
  EXPECT_EQ(FTournament.NumSets, c.numSets);
  EXPECT_EQ(FTournament.DefaultScore, c.defaultScore);
  EXPECT_EQ(FTournament.Show0_0, c.show0_0);
  EXPECT_EQ(Ids(FTournament.RuleList()), c.rules);
  EXPECT_EQ(Ids(FTournament.StatList()), c.stats);
  EXPECT_EQ(Ids(FTournament.SwissStatList()), "3,4,23,51,52");
  EXPECT_EQ(FChanges.size(), 1);
  EXPECT_TRUE(FNotifier.Messages.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Table, SportTable,
    testing::Values(SportCase{0, "Games", 3, 6, false, "1,2,3,4,5,6,7,10,15,13,14,25,26", "3,2,51,52"},
                    SportCase{15, "Games", 3, 6, false, "1,2,3,4,5,6,7,10,15,13,14,25,26", "3,2,51,52"},
                    SportCase{1, "Points", 5, 11, false, "1,2,3,4,17,5,6,7,16,18,15,10,19", "2,3,51,52"},
                    SportCase{2, "Points", 3, 21, false, "1,2,3,5,6,7,15,10", "2,3,51,52"},
                    SportCase{3, "Points", 7, 11, false, "1,2,3,4,5,6,7,15", "2,3,51,52"},
                    SportCase{4, "Points", 5, 0, false, "1,2,3,4,5,6,7,8,9,23,24,16", "2,3,4,6,51,13,52,14"},
                    SportCase{5, "Goals", 1, 0, true, "1,3,4,5,7,9,16", "2,3,4,5,6,52"},
                    SportCase{6, "Goals", 1, 0, true, "1,3,4,5,7,9,16", "2,3,4,5,6,52"},
                    SportCase{7, "Points", 1, 0, true, "1,3,4,5,7,9,24", "2,3,4,5,6,52"},
                    SportCase{8, "Goals", 1, 0, true, "1,3,4,5,7,9,16", "2,3,4,5,6,52"},
                    SportCase{9, "Goals", 1, 0, true, "1,3,4,5,7,9,16", "2,3,4,5,6,52"},
                    SportCase{10, "Points", 5, 16, false, "1,2,3,5,6,7,15,10", "2,3,51,52"},
                    SportCase{11, "Legs", 5, 6, false, "1,2,3,4,5,6,7,10,15,13,14", "2,3,51,52"},
                    SportCase{13, "kept", 1, 10, false, "1,2,3,4,5,6,7,10,15,13,14", "2,3,9"},
                    SportCase{16, "Points", 3, 21, false, "1,2,3,5,6,7,15,10", "2,3,51,52"}),
    [](const testing::TestParamInfo<SportCase>& info) { return std::to_string(info.param.sport); });

TEST_F(SportSetup, UnknownSportShowsAMessageAndKeepsTheDefaults) {
  for (int32_t sport : {12, 14, 17}) {
    FTournament.InitSport(0, ttRacquet);
    FNotifier.Messages.clear();
    FChanges.clear();
    FTournament.InitSport(sport, ttRacquet);
    EXPECT_EQ(FNotifier.Messages, QStringList{"Sport not initialized"}) << sport;
    EXPECT_EQ(FTournament.Sport(), sport);
    EXPECT_EQ(FTournament.NumSets, 3);
    EXPECT_EQ(FTournament.PointsName, "Games");
    EXPECT_TRUE(FTournament.RuleList().IsEmpty());
    EXPECT_TRUE(FTournament.StatList().IsEmpty());
    EXPECT_EQ(Ids(FTournament.SwissStatList()), "3,4,23,51,52");
    EXPECT_EQ(FChanges.size(), 1);
  }
}

TEST_F(SportSetup, TeamSportsIgnoreTheTournamentType) {
  FTournament.InitSport(5, ttTeamSport);
  EXPECT_EQ(Ids(FTournament.RuleList()), "1,3,4,5,7,9,16");
  EXPECT_EQ(FTournament.TournamentType, ttRacquet) << "only a parameter";
}

TEST_F(SportSetup, CaptionsStayOnTheCatalogueAcrossSports) {
  FTournament.InitSport(1, ttRacquet);
  EXPECT_EQ(FTournament.Rules().ItemByID(2)->Caption, "Game Difference");
  EXPECT_EQ(FTournament.Rules().ItemByID(17)->Caption, "Games For");
  EXPECT_EQ(FTournament.Stats().ItemByID(52)->Caption, "Points");
  FTournament.InitSport(0, ttRacquet);
  EXPECT_EQ(FTournament.Rules().ItemByID(2)->Caption, "Game Difference");
  EXPECT_EQ(FTournament.Stats().ItemByID(52)->Caption, "Points");
  FTournament.InitSport(5, ttRacquet);
  EXPECT_EQ(FTournament.Stats().ItemByID(52)->Caption, "Goals");
  EXPECT_EQ(FTournament.Rules().ItemByID(3)->Caption, "Goal Difference");
  FTournament.InitSport(11, ttRacquet);
  EXPECT_EQ(FTournament.Stats().ItemByID(52)->Caption, "Legs");
  EXPECT_EQ(FTournament.Rules().ItemByID(3)->Caption, "Goal Difference");
}

TEST_F(SportSetup, TennisColumnsByOrganization) {
  struct Row {
    int32_t organization;
    const char* stats;
    const char* column4;
  } rows[] = {{0, "3,2,51,52", "Won"},
              {17, "4,3,21,22", "Wins"},
              {131, "4,3,21,22", "Wins"},
              {104, "3,2,51,52,21,22", "Wins"}};
  for (const Row& row : rows) {
    FTournament.InitStats();
    FTournament.SetOrganization(row.organization);
    FTournament.InitSport(15, ttRacquet);
    EXPECT_EQ(Ids(FTournament.StatList()), row.stats) << row.organization;
    EXPECT_EQ(FTournament.Stats().ItemByID(4)->Caption, row.column4) << row.organization;
  }
}

TEST_F(SportSetup, ListsPointAtTheCatalogue) {
  FTournament.InitSport(0, ttRacquet);
  FTournament.RuleList()[0]->Active = false;
  EXPECT_FALSE(FTournament.Rules().ItemByID(1)->Active);
}

struct StandingCase {
  const char* name;
  const char* text;
  const char* order;
  const char* active;
};

class StandingRules : public SportSetup, public testing::WithParamInterface<StandingCase> {};

TEST_P(StandingRules, ActivateAndReorderForTennis) {
  const StandingCase& c = GetParam();
  FTournament.InitSport(0, ttRacquet);
  FTournament.SetStandingRules(QString::fromLatin1(c.text));
  EXPECT_EQ(FTournament.StandingRules, c.text);
  EXPECT_EQ(Ids(FTournament.RuleList()), c.order);
  QStringList active;
  for (const TRule* rule : FTournament.RuleList())
    if (rule->Active)
      active << QString::number(rule->RuleID);
  EXPECT_EQ(active.join(','), c.active);
}

INSTANTIATE_TEST_SUITE_P(
    Table, StandingRules,
    testing::Values(
        StandingCase{"stored_default", "1,5,6,7,10", "1,5,6,7,10,2,3,4,15,13,14,25,26", "1,5,6,7,10"},
        StandingCase{"empty", "", "1,2,3,4,5,6,7,10,15,13,14,25,26", ""},
        StandingCase{"blanks_separate", "15 2  3", "15,2,3,1,4,5,6,7,10,13,14,25,26", "15,2,3"},
        StandingCase{"quotes_group", "\"4\",  \"13\"", "4,13,1,2,3,5,6,7,10,15,14,25,26", "4,13"},
        StandingCase{"junk_and_unknown_skipped", "x,20,99,0,3", "3,1,2,4,5,6,7,10,15,13,14,25,26", "3"},
        StandingCase{"repeated_once", "2,2,1,2", "2,1,3,4,5,6,7,10,15,13,14,25,26", "2,1"},
        StandingCase{"rule_outside_the_sport_list", "16,1", "16,1,2,3,4,5,6,7,10,15,13,14,25,26", "16,1"},
        StandingCase{"empty_parts", "1,,5,", "1,5,2,3,4,6,7,10,15,13,14,25,26", "1,5"}),
    [](const testing::TestParamInfo<StandingCase>& info) { return std::string(info.param.name); });

TEST_F(SportSetup, StandingRulesDeactivateTheOldListOnly) {
  FTournament.InitSport(0, ttRacquet);
  // Rule 16 is active in the catalogue but not in the tennis list: it stays active.
  FTournament.SetStandingRules("1");
  EXPECT_TRUE(FTournament.Rules().ItemByID(16)->Active);
  EXPECT_FALSE(FTournament.Rules().ItemByID(2)->Active);
}

TEST_F(SportSetup, EntryStatusesPerSport) {
  struct Row {
    int32_t sport;
    std::set<uint8_t> main, qual;
  } rows[] = {
      {0, {0, 1, 2, 3, 4, 7, 21, 23, 25, 109}, {0, 1, 2, 3, 5, 7, 21, 23, 25, 109}},
      {15, {0, 1, 2, 3, 4, 7, 21, 23, 25, 109}, {0, 1, 2, 3, 5, 7, 21, 23, 25, 109}},
      {2,
       {0, 1, 2, 3, 7, 104, 105, 106, 107, 108, 109, 110, 111},
       {0, 1, 2, 3, 7, 104, 105, 106, 107, 108, 109, 110, 111}},
      {1, {0, 1, 2, 3, 7, 25, 109}, {0, 1, 2, 3, 7, 109}},
      {3, {0, 1, 2, 3, 7, 109}, {0, 1, 2, 3, 7, 109}},
  };
  for (const Row& row : rows) {
    FTournament.SetSport(row.sport);
    FTournament.MainStatus = {200};
    FTournament.InitEntryStatus();
    EXPECT_EQ(FTournament.MainStatus, row.main) << row.sport;
    EXPECT_EQ(FTournament.QualStatus, row.qual) << row.sport;
  }
}

}  // namespace
