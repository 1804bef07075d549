#include "draws/drawmaker.h"
#include "foundation/exceptions.h"
#include "model/kernel/korveltransaction.h"
#include "model/matches/classifybatch.h"
#include "tests/storage/drawfixture.h"

namespace {

// The engine on a real tournament file: what SaveLottery writes is what the file holds.
class SaveLottery : public DrawStorageTest {
 protected:
  void Build() {
    FEvent = Event("MS");
    FDraw = MakeDraw(FEvent, {1, 8}, "Main");
    FStage = FTournament.Stages().Add();
    FStage->StageType = 1;
    FStage->Name = QStringLiteral("Main Draw");
    FStage->SetEvent(FEvent);
    FDraw->SetStage(FStage);
    for (int32_t i = 1; i <= 6; ++i) {
      TEntry* entry = Entry(FEvent);
      TPlayer* player = FTournament.Players().Add();
      player->LastName = QStringLiteral("Player %1").arg(i);
      entry->SetPlayer1(player);
      entry->AddToStage(FStage)->Seed1 = i <= 2 ? i : 0;
    }
  }
  std::map<int32_t, int32_t> EntryIdsByLine(TDraw* draw) {
    std::map<int32_t, int32_t> ids;
    for (int32_t line = 1; line <= draw->DrawSize; ++line)
      if (const TMatch* position = draw->EntryMatchByLineNr(line))
        ids[line] = position->Entry() ? position->Entry()->ID() : 0;
    return ids;
  }

  TRandomSource FRandom{11};
  TEvent* FEvent = nullptr;
  TDraw* FDraw = nullptr;
  TStage* FStage = nullptr;
};

TEST_F(SaveLottery, ThePositionsAreInTheReopenedFileWrittenByOneCommit) {
  Build();
  TDrawMaker maker(FRandom);
  maker.Stage = FStage;
  maker.Execute(3);
  ASSERT_EQ(maker.BestNumErrors, 0);

  int32_t commits = 0, singleMatchSaves = 0;
  auto commit = FTournament.OnCommitTransaction;
  FTournament.OnCommitTransaction = [&] {
    ++commits;
    commit();
  };
  auto saveMatch = FTournament.OnSaveMatch;
  FTournament.OnSaveMatch = [&](TMatch* match) {
    ++singleMatchSaves;
    saveMatch(match);
  };
  maker.SaveLottery();
  EXPECT_EQ(commits, 1);
  EXPECT_EQ(singleMatchSaves, 0);
  const auto before = EntryIdsByLine(FDraw);
  EXPECT_EQ(std::count_if(before.begin(), before.end(), [](const auto& p) { return p.second != 0; }), 6);
  EXPECT_NE(before.at(1), 0);  // seed 1
  EXPECT_NE(before.at(8), 0);  // seed 2
  EXPECT_EQ(before.at(2), 0);  // the byes face the seeds
  EXPECT_EQ(before.at(7), 0);
  EXPECT_EQ(
      Count(QStringLiteral("SELECT count(*) FROM log WHERE actiongroupid = 4 AND actionid = 4 AND data1 = %1")
                .arg(FEvent->ID())),
      1);
  const std::string log = FDM->Connection().execAndGet("SELECT description FROM log").getString();
  EXPECT_NE(log.find("Draw Made"), std::string::npos);
  EXPECT_NE(log.find("Seed: 3 Try: 1 Random: "), std::string::npos);
  EXPECT_NE(log.find("Main Line 1: Player 1"), std::string::npos);

  const int32_t drawId = FDraw->ID();
  ASSERT_EQ(Reopen(), 0);
  TDraw* reopened = FTournament.Draws().ItemByID(drawId);
  ASSERT_NE(reopened, nullptr);
  EXPECT_EQ(EntryIdsByLine(reopened), before);
}

TEST_F(SaveLottery, AFailingCommitStillClosesQueueAndBatch) {
  Build();
  TDrawMaker maker(FRandom);
  maker.Stage = FStage;
  maker.Execute(3);
  FTournament.OnCommitTransaction = [] { throw EDatabaseError(QStringLiteral("disk full")); };
  EXPECT_THROW(maker.SaveLottery(), EDatabaseError);
  EXPECT_FALSE(FTournament.Transaction().InTransaction());
  EXPECT_FALSE(FTournament.ClassifyBatch().InTransaction());
  // The draw log was written before the positions.
  EXPECT_EQ(Count("SELECT count(*) FROM log WHERE actiongroupid = 4"), 1);
}

}  // namespace
