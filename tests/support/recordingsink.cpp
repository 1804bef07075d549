#include "tests/support/recordingsink.h"

#include "foundation/exceptions.h"
#include "model/kernel/alltournamentkinds.h"
#include "model/kernel/korveltransaction.h"

TRecordingSink::TRecordingSink(TTournament& tournament) : FTournament(tournament) {
#define JX_INSTALL(Class, Kind)                                     \
  tournament.OnSave##Kind = [this](Class* item) {                   \
    if (item->ID() <= 0)                                            \
      item->SetID(NextID++);                                        \
    Lines << QStringLiteral("save " #Kind " %1").arg(item->ID());   \
  };                                                                \
  tournament.OnDelete##Kind = [this](Class* item) {                 \
    Lines << QStringLiteral("delete " #Kind " %1").arg(item->ID()); \
  };
  JX_STORAGE_HOOK_KINDS(JX_INSTALL)
#undef JX_INSTALL
  tournament.OnCommitTransaction = [this] { Commit(); };
}

TRecordingSink::~TRecordingSink() {
#define JX_UNINSTALL(Class, Kind)     \
  FTournament.OnSave##Kind = nullptr; \
  FTournament.OnDelete##Kind = nullptr;
  JX_STORAGE_HOOK_KINDS(JX_UNINSTALL)
#undef JX_UNINSTALL
  FTournament.OnCommitTransaction = nullptr;
}

void TRecordingSink::Commit() {
  TKorvelTransaction& queue = FTournament.Transaction();
  Lines << QStringLiteral("commit");
  auto write = [this](auto& list, const char* kind) {
    for (auto* item : list) {
      if (item->ID() <= 0)
        item->SetID(NextID++);
      Lines << QStringLiteral("write %1 %2").arg(QLatin1String(kind)).arg(item->ID());
    }
    if (CommitEmptiesLists)
      list.Clear();
  };
  auto erase = [this](TIdList& list, const char* kind) {
    for (int32_t id : list)
      Lines << QStringLiteral("erase %1 %2").arg(QLatin1String(kind)).arg(id);
    if (CommitEmptiesLists)
      list.Clear();
  };
  write(queue.PlayerListSave, "Player");
  write(queue.TeamListSave, "Team");
  write(queue.EntryListSave, "Entry");
  write(queue.EventListSave, "Event");
  write(queue.StageListSave, "Stage");
  write(queue.StageEntryListSave, "StageEntry");
  write(queue.MatchListSave, "Match");
  write(queue.SubMatchListSave, "SubMatch");
  write(queue.MatchWarningListSave, "MatchWarning");
  write(queue.OOPItemListSave, "OrderOfPlayItem");
  write(queue.TournamentScheduleListSave, "TournamentSchedule");
  write(queue.ClubListSave, "Club");
  write(queue.PaymentListSave, "Payment");
  if (CommitThrows)
    throw Exception(QStringLiteral("disk full"));
  erase(queue.MatchListDelete, "Match");
  erase(queue.DrawListDelete, "Draw");
  erase(queue.LinkListDelete, "Link");
  erase(queue.EventListDelete, "Event");
  erase(queue.StageListDelete, "Stage");
  erase(queue.EntryListDelete, "Entry");
  erase(queue.PlayerListDelete, "Player");
  erase(queue.MatchWarningListDelete, "MatchWarning");
}
