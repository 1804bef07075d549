#include "storage/entrytables.h"

#include "model/events/event.h"
#include "model/events/stage.h"
#include "model/events/stageentry.h"
#include "model/information/onlineentry.h"
#include "model/kernel/korveltransaction.h"
#include "model/money/withdrawal.h"
#include "model/people/entry.h"
#include "model/people/player.h"
#include "storage/eventtables.h"
#include "storage/formattables.h"
#include "storage/playertable.h"
#include "storagefixture.h"

#include <QMap>

namespace {
class EntryTablesTest : public TableStorageTest {
 protected:
  void SetUp() override {
    TableStorageTest::SetUp();
    FTournament.ShowPartnersAlpha = false;
  }
  void Load(TTournament& t) {
    LoadPlayers(*FDM, t);
    LoadEvents(*FDM, t);
    LoadStages(*FDM, t);
    LoadEntries(*FDM, t);
    LoadStageEntries(*FDM, t);
    LoadOnlineEntries(*FDM, t);
    LoadWithdrawals(*FDM, t);
  }
  TPlayer* Player(const char* lastName, int32_t gender = 1) {
    TPlayer* player = FTournament.Players().Add();
    player->LastName = QString::fromLatin1(lastName);
    player->Gender = gender;
    player->Save();
    return player;
  }
  TEvent* Event(const char* name, int32_t eventType = 1) {
    TEvent* event = FTournament.Events().Add();
    event->Name = QString::fromLatin1(name);
    event->EventType = eventType;
    event->Save();
    return event;
  }
  TEntry* Entry(TEvent* event, TPlayer* player1, TPlayer* player2 = nullptr) {
    TEntry* entry = FTournament.Entries().Add();
    entry->SetEvent(event);
    entry->SetPlayer1(player1);
    entry->SetPlayer2(player2);
    return entry;
  }
  QMap<QString, QString> Row(const char* table, int32_t id) {
    SQLite::Statement query(FDM->Connection(), std::string("SELECT * FROM [") + table + "] WHERE id = @id");
    query.bind("@id", id);
    QMap<QString, QString> row;
    if (query.executeStep())
      for (int i = 0; i < query.getColumnCount(); ++i) {
        const QVariant value = ColumnValue(query, i);
        row.insert(QString::fromUtf8(query.getColumnName(i)),
                   value.isNull() ? QStringLiteral("NULL") : value.toString());
      }
    return row;
  }
  QStringList DumpAll() {
    return {Dump("entry"), Dump("stageentry"), Dump("onlineentry"), Dump("withdrawal")};
  }
};

TEST_F(EntryTablesTest, EverythingStoredComesBackAndLoadingWritesNothing) {
  TPlayer* adams = Player("Adams");
  TPlayer* baker = Player("Baker");
  TEvent* doubles = Event("MD", 2);
  TStage* main = FTournament.Stages().Add();
  main->StageType = 1;
  main->SetEvent(doubles);
  main->Save();

  TEntry* entry = Entry(doubles, adams, baker);
  entry->PartnerWanted = true;
  entry->OnlinePartner = QStringLiteral("C. Clark");
  entry->WithdrawDate = 45001.25;
  entry->WithdrawReason = QStringLiteral("injury");
  entry->SignedIn = 1;
  entry->SignedInConsolation = 2;
  entry->AcceptTieBreak = 3;
  entry->SeedTieBreak = 4;
  entry->QSeedTieBreak = 5;
  entry->CSeedTieBreak = 6;
  entry->LuckyLoserTieBreak = 7;
  entry->Entered = true;
  entry->AcceptType = 8;
  entry->AcceptPosition = 9;
  entry->QOROrder = 10;
  entry->ProtectedRanking1 = true;
  entry->ProtectedRanking2 = true;
  entry->ProtectedRanking1D = true;
  entry->ProtectedRanking2D = true;
  entry->Chip = 11;
  entry->QChip = 12;
  entry->PlayUp = true;
  entry->RecentForm = 13;
  entry->ValidationStatus = 14;
  entry->ValidationMessage = QStringLiteral("checked");
  entry->Save();
  TStageEntry* stageEntry = entry->AddToStage(main);
  stageEntry->Seed1 = 3;
  stageEntry->Seed2 = 4;
  stageEntry->Status = 4;
  stageEntry->Chip = 2;
  stageEntry->SeedTB = 1;
  stageEntry->Save();

  TOnlineEntry* online = FTournament.OnlineEntries().Add();
  online->SetPlayer(adams);
  online->SetEvent(doubles);
  online->Partner = QStringLiteral("D. Dale");
  online->PartnerMemberID = QStringLiteral("M-4");
  online->Save();
  TWithDrawal* withdrawal = FTournament.Withdrawals().Add();
  withdrawal->SetPlayer(baker);
  withdrawal->SetEvent(doubles);
  withdrawal->Date = 45002.5;
  withdrawal->Round = QStringLiteral("R16");
  withdrawal->WithdrawalType = 2;
  withdrawal->Reason = QStringLiteral("ill");
  withdrawal->NextTournamentKey = QStringLiteral("T-9");
  withdrawal->MedicalCertificate = true;
  withdrawal->FollowUp = true;
  withdrawal->Save();

  const QStringList before = DumpAll();
  EXPECT_EQ(Get("SELECT entrylist FROM entry"), "1");
  auto loaded = Reloaded();
  Load(*loaded);
  EXPECT_EQ(DumpAll(), before) << "loading wrote to the file";
  for (TEntry* item : loaded->Entries())
    item->Save();
  for (TStageEntry* item : loaded->StageEntries())
    item->Save();
  for (TOnlineEntry* item : loaded->OnlineEntries())
    item->Save();
  for (TWithDrawal* item : loaded->Withdrawals())
    item->Save();
  EXPECT_EQ(DumpAll(), before) << "a stored field did not come back";

  TEntry* loadedEntry = loaded->Entries().ItemByID(entry->ID());
  ASSERT_TRUE(loadedEntry);
  TEvent* loadedEvent = loaded->Events().ItemByID(doubles->ID());
  EXPECT_EQ(loadedEntry->Event(), loadedEvent);
  EXPECT_TRUE(loadedEvent->Entries().Contains(loadedEntry));
  TPlayer* loadedAdams = loaded->Players().ItemByID(adams->ID());
  EXPECT_EQ(loadedEntry->Player1(), loadedAdams);
  EXPECT_EQ(loadedEntry->Player2(), loaded->Players().ItemByID(baker->ID()));
  ASSERT_EQ(loadedEntry->StageEntries().Count(), 1);
  EXPECT_EQ(loadedEntry->StageEntries()[0]->Stage(), loaded->Stages().ItemByID(main->ID()));
  EXPECT_TRUE(loadedAdams->OnlineEntries().Contains(loaded->OnlineEntries()[0]));
  EXPECT_TRUE(loadedEvent->OnlineEntries().Contains(loaded->OnlineEntries()[0]));
  EXPECT_EQ(loaded->Withdrawals()[0]->Event(), loadedEvent);
  EXPECT_TRUE(loaded->Players().ItemByID(baker->ID())->Withdrawals().Contains(loaded->Withdrawals()[0]));
}

TEST_F(EntryTablesTest, RowsTheOpeningCorrects) {
  TPlayer* adams = Player("Adams");
  TPlayer* zeta = Player("Zeta");
  TPlayer* gone = Player("Gone");
  TEvent* doubles = Event("MD", 2);
  TEntry* outOfOrder = Entry(doubles, zeta, adams);
  outOfOrder->Save();
  TEntry* twice = Entry(doubles, adams);
  twice->Save();
  Exec("UPDATE entry SET player2 = player1 WHERE id = " + std::to_string(twice->ID()));
  TEntry* orphan = Entry(doubles, gone);
  orphan->Save();
  const int32_t orphanId = orphan->ID();
  Exec("DELETE FROM player WHERE id = " + std::to_string(gone->ID()));
  TStage* stage = FTournament.Stages().Add();
  stage->SetEvent(doubles);
  stage->StageType = 1;
  stage->Save();
  twice->AddToStage(stage)->Save();
  Exec("DELETE FROM stage");
  const QString outOfOrderRow = Dump("entry").split(QLatin1Char('\n')).first();

  auto loaded = Reloaded();
  ASSERT_TRUE(loaded->ShowPartnersAlpha);
  Load(*loaded);
  TEntry* swapped = loaded->Entries().ItemByID(outOfOrder->ID());
  ASSERT_TRUE(swapped);
  EXPECT_EQ(swapped->Player1()->LastName, QStringLiteral("Adams")) << "shown in alphabetical order";
  EXPECT_EQ(Dump("entry").split(QLatin1Char('\n')).first(), outOfOrderRow) << "but its row is as stored";
  EXPECT_EQ(loaded->Entries().ItemByID(twice->ID())->Player2(), nullptr);
  EXPECT_EQ(loaded->Entries().ItemByID(orphanId), nullptr);
  EXPECT_EQ(Get("SELECT count(*) FROM entry WHERE id = " + std::to_string(orphanId)), "0");
  ASSERT_EQ(loaded->StageEntries().Count(), 1) << "a stage entry of a deleted stage stays";
  EXPECT_EQ(loaded->StageEntries()[0]->Stage(), nullptr);
  EXPECT_EQ(loaded->StageEntries()[0]->Entry(), loaded->Entries().ItemByID(twice->ID()));
}

TEST_F(EntryTablesTest, TheListTypeChoosesTheColumnsOfTheBulkWriter) {
  TPlayer* adams = Player("Adams");
  TPlayer* baker = Player("Baker");
  TPlayer* clark = Player("Clark");
  TEvent* first = Event("MS");
  TEvent* second = Event("MD", 2);
  struct TCase {
    TEntryListType Type;
    QStringList Changed;
  } cases[] = {
      {eltSignIn, {"signedin", "signedinconsolation"}},
      {eltEvent, {"event"}},
      {eltAcceptance, {"accepttype", "acceptposition"}},
      {eltStatusListType, {}},
      {eltImport, {"event", "player1", "player2", "entrytype", "accepttype", "acceptposition"}},
      {eltComplete,
       {"event",
        "player1",
        "player2",
        "partnerwanted",
        "entrytype",
        "onlinepartner",
        "withdrawdate",
        "withdrawreason",
        "signedin",
        "signedinconsolation",
        "accepttb",
        "seedtb",
        "qseedtb",
        "cseedtb",
        "lltb",
        "entered",
        "accepttype",
        "acceptposition",
        "qororder",
        "protectedranking",
        "protectedranking2",
        "protectedrankingD",
        "protectedranking2D",
        "chip",
        "qchip",
        "playup",
        "recentform"}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(int(c.Type));
    TEntry* entry = Entry(first, adams);
    entry->Save();
    Exec("UPDATE entry SET entrytype = 5 WHERE id = " + std::to_string(entry->ID()));
    const QMap<QString, QString> before = Row("entry", entry->ID());

    entry->SetEvent(second);
    entry->SetPlayer1(clark);
    entry->SetPlayer2(baker);
    entry->PartnerWanted = entry->Entered = entry->PlayUp = true;
    entry->ProtectedRanking1 = entry->ProtectedRanking2 = entry->ProtectedRanking1D =
        entry->ProtectedRanking2D = true;
    entry->EntryType = 2;
    entry->OnlinePartner = entry->WithdrawReason = entry->ValidationMessage = QStringLiteral("x");
    entry->WithdrawDate = 45000;
    entry->SignedIn = entry->SignedInConsolation = entry->AcceptTieBreak = entry->SeedTieBreak = 1;
    entry->QSeedTieBreak = entry->CSeedTieBreak = entry->LuckyLoserTieBreak = entry->AcceptType = 1;
    entry->AcceptPosition = entry->QOROrder = entry->Chip = entry->QChip = entry->RecentForm = 1;
    entry->ValidationStatus = 1;
    FTournament.Transaction().BeginTransaction();
    FTournament.Transaction().SetEntryListType(c.Type);
    entry->Save();
    FTournament.Transaction().Commit();

    const QMap<QString, QString> after = Row("entry", entry->ID());
    QStringList changed;
    for (auto it = after.begin(); it != after.end(); ++it)
      if (before.value(it.key()) != it.value())
        changed << it.key();
    QStringList expected = c.Changed;
    std::sort(expected.begin(), expected.end());
    std::sort(changed.begin(), changed.end());
    EXPECT_EQ(changed, expected);
    EXPECT_EQ(after.value(QStringLiteral("entrylist")), QStringLiteral("1"));
  }
}

TEST_F(EntryTablesTest, TheFederationImportListWritesTheCompleteSet) {
  EXPECT_EQ(EntryListColumns(eltQORImport), EntryListColumns(eltComplete));
}

TEST_F(EntryTablesTest, QueuedEntriesWithoutEventAreSkipped) {
  TPlayer* adams = Player("Adams");
  TEvent* event = Event("MS");
  TEntry* stored = Entry(event, adams);
  stored->AcceptType = 2;
  stored->Save();
  const QString before = Dump("entry");
  TEntry* added = Entry(nullptr, adams);
  FTournament.Transaction().BeginTransaction();
  stored->SetEvent(nullptr);
  stored->AcceptType = 7;
  stored->Save();
  added->Save();
  TEntry* written = Entry(event, adams);
  written->Save();
  FTournament.Transaction().Commit();
  EXPECT_LE(added->ID(), 0);
  EXPECT_GT(written->ID(), 0) << "the others of the queue are written";
  EXPECT_EQ(Dump("entry").split(QLatin1Char('\n')).first(), before);
  EXPECT_EQ(Count("entry"), 2);
}

TEST_F(EntryTablesTest, TheSingleSaveKeepsTheStoredEntryType) {
  TEntry* entry = Entry(Event("MS"), Player("Adams"));
  entry->Save();
  Exec("UPDATE entry SET entrytype = 5");
  entry->EntryType = 1;
  entry->AcceptType = 3;
  entry->Save();
  EXPECT_EQ(Get("SELECT entrytype || '/' || accepttype FROM entry"), "5/3");
}

TEST_F(EntryTablesTest, DeletesRemoveTheirRows) {
  TPlayer* adams = Player("Adams");
  TEvent* event = Event("MS");
  TStage* stage = FTournament.Stages().Add();
  stage->SetEvent(event);
  stage->Save();
  TEntry* entry = Entry(event, adams);
  entry->Save();
  entry->AddToStage(stage)->Save();
  TWithDrawal* withdrawal = FTournament.Withdrawals().Add();
  withdrawal->SetPlayer(adams);
  withdrawal->SetEvent(event);
  withdrawal->Save();
  TOnlineEntry* online = FTournament.OnlineEntries().Add();
  online->SetEvent(event);
  online->Save();
  entry->Delete();
  withdrawal->Delete();
  EXPECT_EQ(Count("entry") + Count("stageentry") + Count("withdrawal"), 0);
  event->Delete();
  EXPECT_EQ(Count("onlineentry"), 0) << "an event takes its online entries along";
}
}  // namespace
