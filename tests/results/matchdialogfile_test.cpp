// A result entered in the match dialog reaches the tournament file and reads back the same.
#include "foundation/programcontext.h"
#include "foundation/secretstore.h"
#include "model/kernel/alltournamentkinds.h"
#include "results/matchpropertiesform.h"
#include "storage/dm.h"
#include "tests/support/fakes.h"
#include "tests/support/files/tournamentfile.h"
#include "tests/support/scripteduserinterface.h"
#include "tests/support/tournamentbuilder.h"

#include <gtest/gtest.h>
#include <QTemporaryDir>

namespace {

TMatch* MatchAt(TTournament& t, int32_t planning) {
  for (TMatch* m : t.Matches())
    if (m->Planning() == planning)
      return m;
  return nullptr;
}

class MatchDialogFile : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(FDir.isValid());
    FFileName = FDir.filePath(QStringLiteral("club.jx"));
    TDM::CreateFile(FFileName);
    TTournament built;
    TTournamentBuilder b(built);
    TEvent* event = b.Event("MS");
    b.KnockOut(event, 4);
    int32_t id = 1000;
    for (TEntry* entry : built.Entries()) {
      TPlayer* p = built.Players().Add();
      p->SetName(QStringLiteral("Player %1").arg(id));
      p->SetID(id++);
      entry->SetPlayer1(p);
    }
    b.AssignIDs();
    WriteTournamentRows(FFileName, built);
  }

  std::unique_ptr<TDM> Load(TTournament& t) {
    auto dm = std::make_unique<TDM>(&FSecrets);
    dm->Open(FFileName);
    dm->ConnectDB(t);
    EXPECT_EQ(dm->LoadTournament(t), 0);
    return dm;
  }

  TScopedProgramContext FContext;
  QTemporaryDir FDir;
  QString FFileName;
  TMemorySecretStore FSecrets;
};

TEST_F(MatchDialogFile, OkStoresTheResultAndMovesTheWinnerOn) {
  TFakeClock clock(45800.75);
  FContext->Clock = &clock;
  FContext->Edition = edJX;
  {
    TTournament t;
    auto dm = Load(t);
    TMatch* semi = MatchAt(t, 2001);
    ASSERT_NE(semi, nullptr);
    TScriptedUserInterface ui;
    TMatchPropertiesForm form(t, ui, clock);
    form.SetMatch(semi);
    form.ScoreBox.Score.Set(1, 1, 3), form.ScoreBox.Score.Set(1, 2, 6);
    form.ScoreBox.Score.Set(2, 1, 7), form.ScoreBox.Score.Set(2, 2, 6), form.ScoreBox.Score.Set(2, 3, 4);
    form.ScoreBox.Score.Set(3, 1, 6), form.ScoreBox.Score.Set(3, 2, 2);
    form.ScoreBox.Score.Set(4, 1, 4), form.ScoreBox.Score.Set(4, 2, 6);
    form.ScoreBox.Score.Set(5, 1, 1), form.ScoreBox.Score.Set(5, 2, 6);  // best of five without settings
    form.WinnerClicked(2);
    form.Duration.SetValue(95);
    ASSERT_EQ(form.Ok(), TMatchApplyOutcome::Applied);
    EXPECT_EQ(MatchAt(t, 1001)->Entry1(), semi->Entry2());
  }
  TTournament reopened;
  auto dm = Load(reopened);
  TMatch* semi = MatchAt(reopened, 2001);
  ASSERT_NE(semi, nullptr);
  EXPECT_EQ(semi->Winner(), 2);
  EXPECT_EQ(semi->Score().trimmed(), QStringLiteral("3-6 7-6(4) 6-2 4-6 1-6"));
  EXPECT_EQ(semi->Duration(), 95);
  EXPECT_EQ(semi->EndTime, 45800.75);
  ASSERT_NE(semi->Entry2(), nullptr);
  EXPECT_EQ(semi->Entry(), semi->Entry2());
  EXPECT_EQ(MatchAt(reopened, 1001)->Entry1(), semi->Entry2()) << "the winner stands in the final";
}

}  // namespace
