#include "foundation/displayformat.h"
#include "foundation/programcontext.h"
#include "model/kernel/alltournamentkinds.h"
#include "model/kernel/korveltransaction.h"
#include "tests/model/venue/schedulingfixture.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

namespace {

struct TWarnings : TSchedulingFixture {
  TScopedProgramContext scope;
  TFakeClock clock{When(1, 8)};
  TRecordingSink sink{t};
  TMatch* match = At(3001);
  TPlayer* player = Player(1);
  TWarnings() {
    scope->Clock = &clock;
    match->SetPlayTime(When(3, 10));
  }
  // A warning as the mailing dialogs leave it.
  TMatchWarning* Warning(TDateTime playTime, int32_t status, TDateTime stamp, TMatch* of = nullptr) {
    TMatchWarning* warning = t.MatchWarnings().Add();
    warning->SetPlayer(player);
    warning->SetMatch(of ? of : match);
    warning->PlayTime = playTime;
    warning->Status = status;
    warning->TimeStamp = stamp;
    return warning;
  }
};

TEST(MatchWarnings, NewWarningHasAGuidAndIsOpen) {
  TTournament t;
  TMatchWarning* warning = t.MatchWarnings().Add();
  EXPECT_EQ(warning->ID(), 0);
  EXPECT_EQ(warning->Status, 0);
  EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\{[0-9A-F]{8}(-[0-9A-F]{4}){3}-[0-9A-F]{12}\\}$"))
                  .match(warning->GUID)
                  .hasMatch())
      << warning->GUID.toStdString();
  EXPECT_EQ(t.MatchWarnings().ItemByGUID(warning->GUID.toLower()), warning);
  EXPECT_EQ(t.MatchWarnings().ItemByGUID(QString()), nullptr);
}

TEST(MatchWarnings, CheckingTwiceMakesOneWarningAndFollowsTheTime) {
  TWarnings f;
  TMatchWarning* first = f.match->CheckMatchPlayerWarnings(f.player);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->Player(), f.player);
  EXPECT_EQ(first->Match(), f.match);
  EXPECT_EQ(first->PlayTime, When(3, 10));
  EXPECT_EQ(first->TimeStamp, When(1, 8));
  EXPECT_EQ(first->DrawName, f.draw->DrawName());
  EXPECT_EQ(f.match->CheckMatchPlayerWarnings(f.player), first);
  EXPECT_EQ(f.player->MatchWarnings().Count(), 1);
  EXPECT_EQ(f.match->MatchWarnings().Count(), 1);

  // The open warning of the old time was never sent: it goes, a new one follows.
  f.sink.TakeLines();
  f.match->SetPlayTime(When(3, 14));
  TMatchWarning* second = f.match->CheckMatchPlayerWarnings(f.player);
  EXPECT_EQ(f.player->MatchWarnings().Data(), std::vector<TMatchWarning*>{second});
  EXPECT_EQ(second->PlayTime, When(3, 14));
  EXPECT_EQ(f.sink.Lines.first(), QStringLiteral("delete MatchWarning 1"));

  EXPECT_EQ(f.At(2001)->CheckMatchPlayerWarnings(f.player), nullptr) << "not planned, never told";
  EXPECT_EQ(f.match->CheckMatchPlayerWarnings(nullptr), nullptr);
  f.match->SetWinner(1);
  EXPECT_EQ(f.match->CheckMatchPlayerWarnings(f.player), nullptr);
}

TEST(MatchWarnings, ConfirmedTimeIsKeptUntilTheTimeChanges) {
  TWarnings f;
  TMatchWarning* confirmed = f.Warning(When(3, 10), mwConfirmed, When(1, 7));
  EXPECT_EQ(f.match->CheckMatchPlayerWarnings(f.player), confirmed);
  EXPECT_TRUE(f.match->IsPlayerWarned(f.player));

  // Unplanned after a confirmation: the player must hear that the match is off.
  f.match->SetPlayTime(0);
  EXPECT_FALSE(f.match->IsPlayerWarned(f.player));
  TMatchWarning* cancel = f.match->CheckMatchPlayerWarnings(f.player);
  ASSERT_NE(cancel, confirmed);
  EXPECT_EQ(cancel->PlayTime, 0);
  EXPECT_EQ(cancel->ShortDescription(), f.draw->DrawName() + QStringLiteral(" ") + f.match->RoundName +
                                            QStringLiteral(": Match ") + FormatDateTimeDisplay(When(3, 10)) +
                                            QStringLiteral(" cancelled"));
}

TEST(MatchWarnings, SetPlayerWarnedConfirmsOrReopens) {
  TWarnings f;
  f.match->SetPlayerWarned(f.Player(5), true);
  EXPECT_TRUE(f.Player(5)->MatchWarnings().IsEmpty()) << "not a player of the match";

  f.match->SetPlayerWarned(f.player, true);
  ASSERT_EQ(f.player->MatchWarnings().Count(), 1);
  EXPECT_EQ(f.player->MatchWarnings()[0]->Status, mwConfirmed);
  EXPECT_TRUE(f.match->IsPlayerWarned(f.player));

  f.match->SetPlayerWarned(f.player, false);
  EXPECT_EQ(f.player->MatchWarnings()[0]->Status, mwOpen);

  for (int32_t sent : {mwSentSMS, mwSentEmail}) {
    f.player->MatchWarnings()[0]->Status = sent;
    f.match->SetPlayerWarned(f.player, false);
    EXPECT_EQ(f.player->MatchWarnings()[0]->Status, sent);
  }
}

TEST(MatchWarnings, CleaningKeepsConfirmationLatestOtherAndSent) {
  TWarnings f;
  TMatchWarning* oldSent = f.Warning(When(2, 10), mwSentEmail, When(1, 1));
  TMatchWarning* oldOpen = f.Warning(When(2, 11), mwOpen, When(1, 2));
  TMatchWarning* confirmed = f.Warning(When(2, 12), mwConfirmed, When(1, 3));
  TMatchWarning* other = f.Warning(When(3, 10), mwSentSMS, When(1, 4));
  TMatchWarning* elsewhere = f.Warning(When(4, 10), mwOpen, When(1, 5), f.At(3002));
  f.match->CleanMatchWarnings(f.player);
  EXPECT_EQ(f.player->MatchWarnings().Data(), (std::vector<TMatchWarning*>{confirmed, other, elsewhere}));
  (void)oldSent;
  (void)oldOpen;

  // A confirmation newer than the last other warning makes it obsolete.
  confirmed->TimeStamp = When(1, 6);
  other->Status = mwOpen;
  f.match->CleanMatchWarnings(f.player);
  EXPECT_EQ(f.player->MatchWarnings().Data(), (std::vector<TMatchWarning*>{confirmed, elsewhere}));
}

TEST(MatchWarnings, CheckMatchWarningsCoversEveryPlayer) {
  TWarnings f;
  f.event->EventType = 2;
  f.match->Entry2()->SetPlayer2(f.Player(7));
  f.match->CheckMatchWarnings();
  for (TPlayer* player : {f.Player(1), f.Player(2), f.Player(7)})
    EXPECT_EQ(player->MatchWarnings().Count(), 1) << player->LastName.toStdString();
  EXPECT_EQ(f.match->MatchWarnings().Count(), 3);
}

TEST(MatchWarnings, ListLookUps) {
  TWarnings f;
  TMatchWarningList& list = f.player->MatchWarnings();
  TMatchWarning* sentLate = f.Warning(When(3, 10), mwSentEmail, When(1, 5));
  TMatchWarning* open = f.Warning(When(3, 10), mwOpen, When(1, 9));
  TMatchWarning* sentEarly = f.Warning(When(3, 9), mwSentSMS, When(1, 2));
  TMatchWarning* confirmed = f.Warning(When(3, 9), mwConfirmed, When(1, 1));

  EXPECT_EQ(list.FindLastSent(f.match), sentLate) << "open ones do not count";
  EXPECT_EQ(list.Data(), (std::vector<TMatchWarning*>{confirmed, sentEarly, sentLate, open})) << "sorted";
  EXPECT_EQ(list.FindMatchPlayTime(f.match), open);
  EXPECT_EQ(list.LastConfirmation(f.match), confirmed) << "status 100 only";
  EXPECT_EQ(open->LastConfirmation(), sentLate) << "any status but open";
  EXPECT_EQ(list.FindLastSent(nullptr), nullptr);
  EXPECT_EQ(list.LastConfirmation(f.At(3002)), nullptr);

  confirmed->SetID(1);
  sentEarly->SetID(2);
  sentLate->SetID(4);
  open->SetID(3);
  EXPECT_TRUE(sentLate->IsLastWarning());
  EXPECT_FALSE(open->IsLastWarning());
  // One made inside a bulk change has no id yet: it is the newest, and of two such the later.
  TMatchWarning* unsaved = f.Warning(When(3, 11), mwOpen, When(1, 10));
  TMatchWarning* unsavedLater = f.Warning(When(3, 12), mwOpen, When(1, 11));
  EXPECT_FALSE(sentLate->IsLastWarning());
  EXPECT_FALSE(unsaved->IsLastWarning());
  EXPECT_TRUE(unsavedLater->IsLastWarning());
}

TEST(MatchWarnings, SortWarningTimeUsesTheConfirmedTime) {
  TWarnings f;
  TMatch* other = f.At(3002);
  other->SetID(1);
  f.match->SetID(2);
  TMatchWarning* cancelled = f.Warning(0, mwOpen, When(1, 9));
  TMatchWarning* confirmed = f.Warning(When(3, 9), mwConfirmed, When(1, 1));
  TMatchWarning* tie = f.Warning(When(3, 9), mwOpen, When(1, 2), other);
  TMatchWarning* early = f.Warning(When(3, 8), mwOpen, When(1, 3), other);
  f.player->MatchWarnings().SortWarningTime();
  // `cancelled` knows the confirmed 9:00; the tie at 9:00 goes by match id.
  const std::vector<TMatchWarning*>& order = f.player->MatchWarnings().Data();
  EXPECT_EQ(order.front(), early);
  EXPECT_EQ(order[1], tie);
  EXPECT_TRUE((order[2] == cancelled && order[3] == confirmed) ||
              (order[2] == confirmed && order[3] == cancelled));
}

TEST(MatchWarnings, ShortDescriptionTable) {
  TWarnings f;
  const QString head = f.draw->DrawName() + QStringLiteral(" ") + f.match->RoundName + QStringLiteral(": ");
  const QString nine = FormatDateTimeDisplay(When(3, 9)), ten = FormatDateTimeDisplay(When(3, 10));

  TMatchWarning* warning = f.Warning(When(3, 10), mwOpen, When(1, 5));
  EXPECT_EQ(warning->ShortDescription(), head + QStringLiteral("Match scheduled ") + ten);
  TMatchWarning* confirmed = f.Warning(When(3, 9), mwConfirmed, When(1, 1));
  EXPECT_EQ(warning->ShortDescription(), head + QStringLiteral("Match %1 moved to %2").arg(nine, ten));
  warning->PlayTime = 0;
  EXPECT_EQ(warning->ShortDescription(), head + QStringLiteral("Match %1 cancelled").arg(nine));
  confirmed->Delete();
  EXPECT_EQ(warning->ShortDescription(), head + QStringLiteral("Not scheduled"));
  warning->SetMatch(nullptr);
  EXPECT_EQ(warning->ShortDescription(), QStringLiteral("Not scheduled"));
}

TEST(MatchWarnings, DeleteInsideABulkChangeQueuesTheIdOnce) {
  TWarnings f;
  TMatchWarning* warning = f.Warning(When(3, 10), mwOpen, When(1, 5));
  warning->SetID(42);
  TKorvelTransaction& queue = f.t.Transaction();
  queue.BeginTransaction();
  warning->Save();
  TMatchWarning* twin = f.Warning(When(3, 10), mwOpen, When(1, 6));
  twin->SetID(42);  // the same record loaded twice
  warning->Delete();
  twin->Delete();
  EXPECT_EQ(queue.MatchWarningListDelete.Count(), 1);
  EXPECT_FALSE(queue.MatchWarningListSave.Contains(warning));
  EXPECT_TRUE(f.player->MatchWarnings().IsEmpty());
  EXPECT_TRUE(f.match->MatchWarnings().IsEmpty());
  queue.Reset();
}

}  // namespace
