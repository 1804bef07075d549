#include "foundation/randomsource.h"
#include "model/kernel/alltournamentkinds.h"
#include "model/venue/tournamentschedule.h"
#include "scheduling/gui/generatescheduleform.h"
#include "scheduling/gui/planmultiroundform.h"
#include "storage/settingnames.h"
#include "storage/settings.h"
#include "storage/tournamentdaytables.h"
#include "tests/scheduling/openedfile.h"
#include "tests/scheduling/planningdayfile.h"
#include "tests/support/files/tournamentfile.h"
#include "tests/support/scripteduserinterface.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

namespace {

const TDateTime kScheduleDay = EncodeDate(2031, 6, 2);  // ahead of the clock

struct TDayScheduleFile {
  TDayScheduleFile() : FileName(Dir.filePath(QStringLiteral("days.jx"))) {
    WritePlanningDayFile(FileName, kScheduleDay, 8);
  }
  QTemporaryDir Dir;
  QString FileName;
};

// The first shown round of an elimination draw with open matches.
int32_t FirstOpenRound(const TPlanMultiRoundForm& form) {
  for (size_t i = 0; i < form.RoundItems.size(); ++i) {
    const TMatch* match = form.RoundItems[i].Match;
    if (match->Draw() && !match->Draw()->IsRoundRobin() && !form.RoundItems[i].Matches.isEmpty())
      return int32_t(i);
  }
  return -1;
}

}  // namespace

TEST(DayScheduleFile, RowsAGeneratedDayAndTheSettingsSurviveReopening) {
  TDayScheduleFile f;
  TScriptedUserInterface ui;
  TRandomSource random(5);
  int32_t placed = 0;
  QString round;
  {
    TOpenedFile file(f.FileName);
    file.Tournament.CourtAvailability = 2;  // courts unlimited
    TPlanMultiRoundForm form(file.Tournament, file.DM.Settings(), ui, random, false);
    const int32_t index = FirstOpenRound(form);
    ASSERT_GE(index, 0);
    round = form.RoundItems[size_t(index)].Match->RoundName;
    form.DropOnSchedule(TPlanMultiRoundForm::TDropSource::Rounds, {index}, -1);
    ASSERT_EQ(form.TournamentScheduleList.Count(), 1);
    form.ShowGenerate = [&placed](TGenerateTournamentScheduleForm& generate) {
      generate.AssignCourts.SelectCode(1);
      generate.RestTime.SetValue(30);
      placed = generate.Ok();
    };
    // No location capacities are stored in this file, so Park counts as overbooked.
    ui.ExpectYesNo(QStringLiteral("Location Park has more matches"), true);
    ASSERT_TRUE(form.Schedule());
    form.SaveSettings();
  }
  ASSERT_EQ(ui.Messages.size(), 1);
  EXPECT_GT(placed, 0) << ui.Messages.join(u'\n').toStdString();

  TOpenedFile again(f.FileName);
  TTournament& t = again.Tournament;
  ASSERT_EQ(t.TournamentSchedules().Count(), 1);
  TTournamentSchedule* row = t.TournamentSchedules()[0];
  ASSERT_NE(row->Match(), nullptr);
  EXPECT_EQ(row->Match()->RoundName, round);
  EXPECT_EQ(row->TournamentDay, t.TournamentDays()[0]);
  ASSERT_NE(row->Location, nullptr);
  EXPECT_EQ(row->Location->Name, QStringLiteral("Park"));
  TMatchList matches;
  row->GetMatches(matches);
  int32_t timed = 0;
  for (TMatch* match : matches)
    if (match->PlayTime() != 0) {
      ++timed;
      EXPECT_EQ(int32_t(match->PlayTime()), int32_t(kScheduleDay));
      EXPECT_NE(match->Court(), nullptr);
    }
  EXPECT_EQ(timed, placed);
  EXPECT_EQ(again.DM.Settings().GetSettingInteger(setting::RoundPlanningRestTime.Text(), 150), 30);
  EXPECT_EQ(again.DM.Settings().GetSettingInteger(setting::MultiRoundCourts.Text(), 0), 1);
  EXPECT_EQ(again.DM.Settings().GetSettingInteger(setting::checkresttimeday.Text(), -1), t.TournamentDays()[0]->ID());
}
