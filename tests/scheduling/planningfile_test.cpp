#include "foundation/configuration.h"
#include "model/matches/matchlist.h"
#include "scheduling/clearroundschedule.h"
#include "scheduling/gui/plancourtform.h"
#include "scheduling/gui/planform.h"
#include "storage/settingnames.h"
#include "storage/settings.h"
#include "storage/tournamentdaytables.h"
#include "tests/model/venue/venuefixture.h"
#include "tests/scheduling/openedfile.h"
#include "tests/scheduling/planningdayfile.h"
#include "tests/support/fakes.h"
#include "tests/support/files/tournamentfile.h"
#include "tests/support/scripteduserinterface.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

namespace {

const TDateTime kPlanDay = EncodeDate(2026, 6, 1);

// A generated tournament file with one day of four hourly slots from 09:00, and two courts of
// "Park", as the tournament properties store them.
struct TPlanningFile {
  TPlanningFile() : FileName(Dir.filePath(QStringLiteral("planning.jx"))) {
    WritePlanningDayFile(FileName, kPlanDay, 4);
  }

  // The first elimination round of the file with at least `count` real matches, none decided.
  static std::vector<TMatch*> Round(TTournament& t, int32_t count) {
    for (TMatch* match : t.Matches()) {
      if (!match->IsMatch() || !match->Draw() || match->Draw()->IsRoundRobin() || match->Winner() != 0 ||
          match->IsConsolation())
        continue;
      TMatchList round;
      match->MatchesInSameRound(round, true);
      std::vector<TMatch*> open;
      for (TMatch* m : round)
        if (m->IsMatch() && m->Winner() == 0 && m->PlayTime() == 0)
          open.push_back(m);
      if (int32_t(open.size()) >= count)
        return open;
    }
    return {};
  }
  static TCourt* Court(TTournament& t, const char* name) {
    for (TCourt* court : t.Courts())
      if (court->Name == QLatin1String(name))
        return court;
    return nullptr;
  }

  QTemporaryDir Dir;
  QString FileName;
};

}  // namespace

TEST(PlanningFile, APlannedMatchKeepsTimeCourtLocationAndNote) {
  TPlanningFile f;
  int32_t id = 0;
  {
    TOpenedFile file(f.FileName);
    TTournament& t = file.Tournament;
    t.CourtAvailability = 2;
    const std::vector<TMatch*> round = TPlanningFile::Round(t, 1);
    ASSERT_FALSE(round.empty());
    TMatch* match = round.front();
    id = match->ID();
    TMemorySecretStore secrets;
    TConfiguration configuration(secrets);
    TScriptedUserInterface ui;
    TFakeClock clock(kPlanDay - 10);
    TPlanForm form(t, file.DM.Settings(), configuration, ui, clock);
    form.SetMatch(match);
    form.Grid.BeginUpdate();
    form.Grid.SetRow(1);
    form.Grid.SetCol(3);
    form.Grid.EndUpdate();
    form.Court.SelectObject(TPlanningFile::Court(t, "2"));
    form.MatchNote.Text = QStringLiteral("Show court");
    form.MatchNoteEdited();
    ASSERT_TRUE(form.Ok());
  }
  TOpenedFile again(f.FileName);
  const TMatch* match = again.Tournament.Matches().ItemByID(id);
  ASSERT_NE(match, nullptr);
  EXPECT_EQ(match->PlayTime(), kPlanDay + Hm(11, 0));
  ASSERT_NE(match->Court(), nullptr);
  EXPECT_EQ(match->Court()->Name, QStringLiteral("2"));
  EXPECT_EQ(match->CalcLocation()->Name, QStringLiteral("Park"));
  EXPECT_EQ(match->Note, QStringLiteral("Show court"));
  EXPECT_EQ(match->NoteTimeStamp, kPlanDay - 10);
}

TEST(PlanningFile, ASwapWritesBothMatches) {
  TPlanningFile f;
  int32_t first = 0, second = 0;
  {
    TOpenedFile file(f.FileName);
    TTournament& t = file.Tournament;
    const std::vector<TMatch*> round = TPlanningFile::Round(t, 2);
    ASSERT_GE(round.size(), 2u);
    round[0]->SetPlayTime(kPlanDay + Hm(9, 0));
    round[0]->SetCourt(TPlanningFile::Court(t, "1"));
    round[0]->Save();
    round[1]->SetPlayTime(kPlanDay + Hm(12, 0));
    round[1]->Save();
    first = round[0]->ID();
    second = round[1]->ID();
    TSwapMatch candidate;
    candidate.Match = round[1];
    candidate.PlayTime = kPlanDay + Hm(10, 0);
    candidate.SwapType = smShift;
    TSwapMatchForm swap;
    swap.SetSwapMatches(round[0], &candidate);
    swap.Apply();
  }
  TOpenedFile again(f.FileName);
  const TMatch* a = again.Tournament.Matches().ItemByID(first);
  const TMatch* b = again.Tournament.Matches().ItemByID(second);
  EXPECT_EQ(a->PlayTime(), kPlanDay + Hm(12, 0));
  EXPECT_EQ(a->Court(), nullptr) << "a swapped match has no court";
  EXPECT_EQ(b->PlayTime(), kPlanDay + Hm(10, 0));
}

TEST(PlanningFile, ClearRoundScheduleClearsSixOfEightInOneCommit) {
  TPlanningFile f;
  std::vector<int32_t> ids;
  {
    TOpenedFile file(f.FileName);
    TTournament& t = file.Tournament;
    const std::vector<TMatch*> round = TPlanningFile::Round(t, 8);
    ASSERT_GE(round.size(), 8u);
    for (int32_t i = 0; i < 8; ++i) {
      TMatch* match = round[size_t(i)];
      match->SetPlayTime(kPlanDay + Hm(9 + i / 2, 0));
      match->SetCourt(TPlanningFile::Court(t, i % 2 ? "2" : "1"));
      match->Save();
      ids.push_back(match->ID());
    }
    // Two of them are finished.
    for (TMatch* finished : {round[0], round[1]}) {
      finished->SetWinner(1);
      finished->ProcessWinner();
      finished->Save();
    }
    int32_t commits = 0, singleSaves = 0;
    auto commit = t.OnCommitTransaction;
    t.OnCommitTransaction = [&] {
      ++commits;
      commit();
    };
    auto saveMatch = t.OnSaveMatch;
    t.OnSaveMatch = [&](TMatch* match) {
      ++singleSaves;
      saveMatch(match);
    };
    EXPECT_EQ(ClearRoundSchedule(t, round[3]), 6);
    EXPECT_EQ(commits, 1);
    EXPECT_EQ(singleSaves, 0);
  }
  TOpenedFile again(f.FileName);
  int32_t cleared = 0;
  for (size_t i = 0; i < ids.size(); ++i) {
    const TMatch* match = again.Tournament.Matches().ItemByID(ids[i]);
    const bool finished = i < 2;
    EXPECT_EQ(match->PlayTime() == 0, !finished) << i;
    EXPECT_EQ(match->Court() == nullptr, !finished) << i;
    cleared += match->PlayTime() == 0;
  }
  EXPECT_EQ(cleared, 6);
}

TEST(PlanningFile, APlannerSaveStoresTimesAndColumnCourts) {
  TPlanningFile f;
  int32_t moved = 0, stays = 0;
  {
    TOpenedFile file(f.FileName);
    TTournament& t = file.Tournament;
    const std::vector<TMatch*> round = TPlanningFile::Round(t, 2);
    ASSERT_GE(round.size(), 2u);
    round[0]->SetPlayTime(kPlanDay + Hm(9, 0));
    round[0]->SetCourt(TPlanningFile::Court(t, "1"));
    round[0]->Save();
    round[1]->SetPlayTime(kPlanDay + Hm(10, 0));
    round[1]->SetCourt(TPlanningFile::Court(t, "1"));
    round[1]->Save();
    moved = round[0]->ID();
    stays = round[1]->ID();
    file.DM.Settings().SetSettingInteger(setting::checkresttimeday.Text(), t.TournamentDays()[0]->ID());
    t.ClassifyAllMatches();
    TPlanCourtForm form(t, file.DM.Settings());
    form.LoadSettings();
    TCourtPlannerBoard& board = *form.Planner.Board();
    // To court 2's column at 11:00.
    ASSERT_TRUE(board.Drop(board.FindMatch(round[0]), QPoint(2, 3)));
    int32_t commits = 0;
    auto commit = t.OnCommitTransaction;
    t.OnCommitTransaction = [&] {
      ++commits;
      commit();
    };
    form.Save();
    EXPECT_EQ(commits, 1);
  }
  TOpenedFile again(f.FileName);
  const TMatch* a = again.Tournament.Matches().ItemByID(moved);
  EXPECT_EQ(a->PlayTime(), kPlanDay + Hm(11, 0));
  ASSERT_NE(a->Court(), nullptr);
  EXPECT_EQ(a->Court()->Name, QStringLiteral("2"));
  const TMatch* b = again.Tournament.Matches().ItemByID(stays);
  EXPECT_EQ(b->PlayTime(), kPlanDay + Hm(10, 0));
  EXPECT_EQ(b->Court()->Name, QStringLiteral("1"));
}
