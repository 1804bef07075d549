#pragma once

#include "model/kernel/queuelist.h"

#include <cstdint>
#include <vector>

class TTournament;
class TMatch;
class TEvent;
class TStage;
class TPlayer;
class TPlayerLevelEntry;
class TRatingEntry;
class TRankingEntry;
class TPlayerZRP;
class TPlayerUTR;
class TAvailability;
class TPlayerEntryFormItem;
class TMatchWarning;
class TTournamentMessage;
class TMessageMatch;
class TEntry;
class TStageEntry;
class TLink;
class TPayment;
class TSubMatch;
class TOrderOfPlayItem;
class TClub;
class TLeague;
class TEventSubMatch;
class TTournamentSchedule;

// Column sets with which the storage writes a bulk list (their meaning belongs to storage).
enum TMatchListType : int32_t { mltRoundNr, mltPlanningMakeDraw, mltClearDraw, mltBatch, mltCode };
enum TEntryListType : int32_t {
  eltComplete,
  eltImport,
  eltQORImport,
  eltAcceptance,
  eltStatusListType,
  eltSignIn,
  eltEvent
};
enum TPlayerListType : int32_t {
  pltValidate,
  pltImport,
  pltRanking,
  pltValidateDB,
  pltCheckIn,
  pltKNLTBCheck,
  pltQORImport,
  pltWeightCheck,
  pltComplete
};

// The bulk-save queue: while open, entities queue their saves and deletes here and the
// outermost Commit hands everything to the root's commit hook in one go. It never touches
// storage itself and never owns the queued objects.
class TKorvelTransaction {
 public:
  explicit TKorvelTransaction(TTournament& tournament) : FTournament(tournament) {}
  TKorvelTransaction(const TKorvelTransaction&) = delete;
  TKorvelTransaction& operator=(const TKorvelTransaction&) = delete;

  // The model whose saves and deletes this queue holds.
  TTournament& Tournament() const { return FTournament; }

  void BeginTransaction();
  // Closes one level; the outermost one has the hook write everything, then reports each
  // list the hook left behind. When the hook raises, ids it handed out to queued items are
  // reset before the error goes on, as the storage rolled their records back.
  void Commit();
  bool InTransaction() const { return FUpdateCount > 0; }
  int32_t UpdateCount() const { return FUpdateCount; }

  // Every list emptied, the queue closed: used when the tournament is cleared.
  void Reset();

  // The column set of a level holds for that level only and is not reset by a nested level;
  // a nested level's choice joins its parent's, so the outermost commit writes the union.
  // With no choice at any level the default (batch, complete, validate) applies.
  void SetMatchListType(TMatchListType value);
  void SetEntryListType(TEntryListType value);
  void SetPlayerListType(TPlayerListType value);
  // The choice of the innermost open level, or the default.
  TMatchListType MatchListType() const;
  TEntryListType EntryListType() const;
  TPlayerListType PlayerListType() const;
  // Bit (1 << value) for every type chosen on the open levels; the storage reads these
  // while the commit hook runs. Never 0: the default stands in for no choice.
  uint32_t MatchListTypes() const;
  uint32_t EntryListTypes() const;
  uint32_t PlayerListTypes() const;

  // Delete lists: ids of the records to delete.
  TIdList MatchListDelete, EventListDelete, StageListDelete, DrawListDelete, LinkListDelete, PlayerListDelete,
      TeamListDelete, EntryListDelete, StageEntryListDelete, MatchWarningListDelete, RankingEntryListDelete,
      AvailabilityListDelete;

  // Save lists.
  TQueueList<TPlayer> PlayerListSave, TeamListSave;
  TQueueList<TPlayerLevelEntry> PlayerLevelEntryListSave;
  TQueueList<TRatingEntry> RatingEntryListSave;
  TQueueList<TRankingEntry> RankingEntryListSave;
  TQueueList<TPlayerZRP> PlayerZRPListSave;
  TQueueList<TPlayerUTR> PlayerUTRListSave;
  TQueueList<TAvailability> AvailabilityListSave;
  TQueueList<TPlayerEntryFormItem> PlayerEntryFormItemListSave;
  TQueueList<TMatchWarning> MatchWarningListSave;
  TQueueList<TTournamentMessage> TournamentMessageListSave;
  TQueueList<TMessageMatch> MessageMatchListSave;
  TQueueList<TEntry> EntryListSave;
  TQueueList<TStageEntry> StageEntryListSave;
  TQueueList<TLink> LinkListSave;
  TQueueList<TPayment> PaymentListSave;
  TQueueList<TMatch> MatchListSave;
  TQueueList<TSubMatch> SubMatchListSave;
  TQueueList<TOrderOfPlayItem> OOPItemListSave;
  TQueueList<TClub> ClubListSave;
  TQueueList<TLeague> LeagueListSave;
  TQueueList<TEvent> EventListSave;
  TQueueList<TStage> StageListSave;
  TQueueList<TEventSubMatch> EventSubMatchListSave;
  TQueueList<TTournamentSchedule> TournamentScheduleListSave;

 private:
  struct TLevelTypes {
    uint32_t Match = 0, Entry = 0, Player = 0;                // union of the levels within
    int32_t LastMatch = -1, LastEntry = -1, LastPlayer = -1;  // this level's own choice
  };
  void CheckLeftOvers();
  uint32_t Union(uint32_t TLevelTypes::*field) const;

  TTournament& FTournament;
  int32_t FUpdateCount = 0;
  std::vector<TLevelTypes> FLevels;
};
