#include "storage/usagelog.h"

#include "foundation/programcontext.h"
#include "storagefixture.h"
#include "tests/support/fakes.h"

namespace {
using UsageLogTest = TableStorageTest;

TEST_F(UsageLogTest, EveryOpeningAddsOneRow) {
  TScopedProgramContext context;
  TFakeClock clock(45100.5);
  context->Clock = &clock;
  const TUsageInfo info{QStringLiteral("8f0c3a52-0000-4000-8000-000000000001"), QStringLiteral("ann"),
                        QString(300, QLatin1Char('c'))};
  EXPECT_TRUE(StoreUsageLog(*FDM, info));
  EXPECT_TRUE(StoreUsageLog(*FDM, info));
  EXPECT_EQ(Count("usagelog"), 2);
  EXPECT_EQ(FDM->Connection()
                .execAndGet("SELECT timestamp || '/' || mid || '/' || username || '/' || length(computername) || '/' ||"
                            " productversion || '/' || productsubversion FROM usagelog LIMIT 1")
                .getString(),
            "45100.5/8f0c3a52-0000-4000-8000-000000000001/ann/300/2025/3");
}

TEST_F(UsageLogTest, AFailureIsReportedButNotRaised) {
  FDM->Connection().exec("DROP TABLE usagelog");
  EXPECT_FALSE(StoreUsageLog(*FDM, TUsageInfo{}));
  FDM->Close();
  EXPECT_FALSE(StoreUsageLog(*FDM));
}

TEST_F(UsageLogTest, TheActivityLogHookAppendsARow) {
  TScopedProgramContext context;
  TFakeClock clock(45200.25);
  context->Clock = &clock;
  ASSERT_TRUE(FTournament.OnSaveTournamentLog);
  FTournament.OnSaveTournamentLog(7, 13, QString(), 0);
  FTournament.OnSaveTournamentLog(4, 9, QStringLiteral("Draw:MS\r\nLine:3"), 812);
  EXPECT_EQ(FDM->Connection()
                .execAndGet("SELECT group_concat(timestamp || '/' || actiongroupid || '/' || actionid || '/' ||"
                            " coalesce(description, '') || '/' || coalesce(data1, 0), '|') FROM log")
                .getString(),
            "45200.25/7/13//0|45200.25/4/9/Draw:MS\r\nLine:3/812");
}
}  // namespace
