#include "model/matches/matchlist.h"
#include "scheduling/gui/planroundform.h"
#include "storage/settingnames.h"
#include "storage/settings.h"
#include "tests/scheduling/openedfile.h"
#include "tests/scheduling/planningdayfile.h"
#include "tests/support/fakes.h"
#include "tests/support/scripteduserinterface.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

namespace {

const TDateTime kRoundDay = EncodeDate(2026, 6, 1);

// The first elimination round of the file with at least two open real matches, opened in the
// round planning from the first slot with courts assigned.
struct TRoundFile {
  TRoundFile() : FileName(Dir.filePath(QStringLiteral("round.jx"))) { WritePlanningDayFile(FileName, kRoundDay, 4); }

  static void OpenRound(TTournament& t, TMatchList& open) {
    for (TMatch* match : t.Matches()) {
      if (!match->IsMatch() || !match->Draw() || match->Draw()->IsRoundRobin() || match->Winner() != 0 ||
          match->IsConsolation())
        continue;
      TMatchList round;
      match->MatchesInSameRound(round, true);
      open.Clear();
      for (TMatch* m : round)
        if (m->IsMatch() && m->Winner() == 0 && m->PlayTime() == 0 && m->IsPlayable())
          open.Add(m);
      if (open.Count() >= 2)
        return;
    }
    open.Clear();
  }

  // Plans the round and closes with OK or Cancel; the matches' ids.
  std::vector<int32_t> Plan(bool ok) {
    TOpenedFile file(FileName);
    TTournament& t = file.Tournament;
    t.CourtAvailability = 2;
    TScriptedUserInterface ui;
    TMatchList round;
    OpenRound(t, round);
    EXPECT_GE(round.Count(), 2);
    std::vector<int32_t> ids;
    for (TMatch* match : round)
      ids.push_back(match->ID());
    TPlanRoundForm form(t, file.DM.Settings(), ui);
    form.CourtUsage1.BeginUpdate();
    form.LoadSettings();
    form.CourtUsage1.SetTournament(&t);
    form.SetMatch(round[0]);
    form.SetMatchList(round);
    form.CourtUsage1.SetRow(1);
    form.CourtUsage1.SetCol(2);
    form.CourtUsage1.EndUpdate();
    form.RestTime.SetValue(120);
    form.AssignCourts.Checked = true;
    form.OptionChanged();
    EXPECT_EQ(form.NotPlaced(), 0) << form.Result.toStdString();
    if (ok)
      form.Ok();
    else
      form.Cancel();
    return ids;
  }

  QTemporaryDir Dir;
  QString FileName;
};

}  // namespace

TEST(PlanRoundFile, OkStoresThePreviewAndTheSettingsCancelNothing) {
  for (const bool ok : {true, false}) {
    SCOPED_TRACE(ok);
    TRoundFile f;
    const std::vector<int32_t> ids = f.Plan(ok);
    TOpenedFile again(f.FileName);
    for (const int32_t id : ids) {
      const TMatch* match = again.Tournament.Matches().ItemByID(id);
      ASSERT_NE(match, nullptr);
      if (ok) {
        EXPECT_EQ(DateOf(match->PlayTime()), kRoundDay);
        EXPECT_NE(match->Court(), nullptr);
      } else {
        EXPECT_EQ(match->PlayTime(), 0);
        EXPECT_EQ(match->Court(), nullptr);
      }
    }
    EXPECT_EQ(again.DM.Settings().GetSettingInteger(setting::RoundPlanningRestTime.Text(), -1), ok ? 120 : -1);
    EXPECT_EQ(again.DM.Settings().GetSettingBool(setting::RoundPlanningAssignCourts.Text(), false), ok);
  }
}
