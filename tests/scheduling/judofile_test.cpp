#include "foundation/programcontext.h"
#include "model/events/event.h"
#include "model/formats/league.h"
#include "model/people/player.h"
#include "model/vocabulary/vocabulary.h"
#include "model/venue/court.h"
#include "model/venue/eventpart.h"
#include "model/venue/eventschedule.h"
#include "model/venue/eventscheduleblock.h"
#include "model/venue/eventscheduleitem.h"
#include "model/venue/location.h"
#include "scheduling/judodialogforms.h"
#include "scheduling/judomatplanning.h"
#include "scheduling/weighinform.h"
#include "tests/scheduling/openedfile.h"
#include "tests/scheduling/planningdayfile.h"
#include "tests/support/localepin.h"
#include "tests/support/scripteduserinterface.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

namespace {

// The file opened as a judo tournament: the judo sections are read only for judo.
struct TJudoOpenedFile {
  explicit TJudoOpenedFile(const QString& fileName) : DM(&Secrets) {
    DM.Open(fileName);
    DM.ConnectDB(Tournament);
    Tournament.SetSport(sportJudo);
    EXPECT_EQ(DM.LoadTournament(Tournament), 0);
  }
  TMemorySecretStore Secrets;
  TDM DM;
  TTournament Tournament;
};

// Weigh-in, blocks, a generated mat schedule and category locations written to a tournament
// file and read back.
TEST(JudoFile, WeighInAndMatScheduleSurviveReopening) {
  QTemporaryDir dir;
  const QString fileName = dir.filePath(QStringLiteral("judo.jx"));
  WritePlanningDayFile(fileName, EncodeDate(2026, 6, 13), 4);
  TScopedProgramContext context;
  context->Edition = edJX;  // the general edition keeps the weigh-in columns
  TScopedLocale locale{EnglishUS()};
  TScriptedUserInterface ui;
  int32_t playerId = 0, firstEvent = 0, secondEvent = 0;
  int32_t items = 0;
  {
    TJudoOpenedFile file(fileName);
    TTournament& t = file.Tournament;
    ASSERT_GE(t.Events().Count(), 2);
    ASSERT_GE(t.Players().Count(), 1);
    TLeague* league = t.Leagues().Add();
    league->Name = QStringLiteral("Juniors");
    league->Save();
    TEvent* first = t.Events().Items(0);
    TEvent* second = t.Events().Items(1);
    firstEvent = first->ID();
    secondEvent = second->ID();
    for (TEvent* event : {first, second}) {
      event->SetLeague(league);
      event->ContestTime = 4;
      event->Save();
    }
    TPlayer* player = t.Players().Items(0);
    playerId = player->ID();
    TWeighInForm form(t, ui);
    ASSERT_TRUE(form.CommitWeight(player, TWeighInForm::colWeight1, QStringLiteral("66.5")));
    player->WeightChecked = true;
    player->Save();

    const std::vector<TEventSchedule*> schedules = EnsureDaySchedules(t);
    ASSERT_EQ(schedules.size(), 1u);
    TEventSchedule* schedule = schedules[0];
    TEventScheduleBlock* block = schedule->Blocks().Items(0);
    AssignEventsToBlock({first, second}, block);
    first->Duration = 120;
    first->TotalMatches = 30;
    second->Duration = 60;
    second->TotalMatches = 15;
    schedule->NumCourts = 3;
    schedule->Save();
    GenerateBlocks(t, *schedule, {block}, 90);
    items = block->EventScheduleItems().Count();
    ASSERT_GT(items, 0);

    TLeagueLocationForm locations(t, ui);
    ASSERT_TRUE(locations.Assign(int32_t(locations.Leagues.size()) - 1, 0));
    locations.Ok();
  }
  TJudoOpenedFile again(fileName);
  TTournament& t = again.Tournament;
  const TPlayer* player = t.Players().ItemByID(playerId);
  ASSERT_NE(player, nullptr);
  EXPECT_EQ(player->Weight, 66.5);
  EXPECT_TRUE(player->WeightChecked);
  ASSERT_EQ(t.EventSchedules().Count(), 1);
  const TEventSchedule* schedule = t.EventSchedules().Items(0);
  EXPECT_EQ(schedule->NumCourts, 3);
  ASSERT_EQ(schedule->Blocks().Count(), 1);
  const TEventScheduleBlock* block = schedule->Blocks().Items(0);
  EXPECT_EQ(block->StartTime, EncodeTime(9, 30, 0, 0));
  EXPECT_EQ(block->WeighStart, EncodeTime(8, 0, 0, 0));
  EXPECT_EQ(block->Events().Count(), 2);
  EXPECT_EQ(block->EventScheduleItems().Count(), items);
  EXPECT_EQ(t.Courts().Count(), 3);  // a third mat was added for the schedule
  const TEvent* first = t.Events().ItemByID(firstEvent);
  const TEvent* second = t.Events().ItemByID(secondEvent);
  ASSERT_TRUE(first && second);
  EXPECT_EQ(first->Block(), block);
  ASSERT_NE(first->Location, nullptr);
  EXPECT_EQ(Std(first->Location->Name), "Park");
  EXPECT_EQ(second->Location, first->Location);
  EXPECT_EQ(first->Color, 11402239u);
}

}  // namespace
