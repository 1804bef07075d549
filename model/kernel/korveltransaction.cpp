#include "model/kernel/korveltransaction.h"

#include "foundation/stringtable.h"
#include "model/kernel/alltournamentkinds.h"
#include "model/kernel/tournament.h"

#include <utility>

namespace str {
inline constexpr TStringEntry NotEmpty{0, "%1 not empty"};
}

void TKorvelTransaction::BeginTransaction() {
  ++FUpdateCount;
  FLevels.emplace_back();
}

uint32_t TKorvelTransaction::Union(uint32_t TLevelTypes::*field) const {
  uint32_t types = 0;
  for (const TLevelTypes& level : FLevels)
    types |= level.*field;
  return types;
}

void TKorvelTransaction::SetMatchListType(TMatchListType value) {
  if (FLevels.empty())
    return;
  TLevelTypes& level = FLevels.back();
  if (level.LastMatch >= 0)
    level.Match &= ~(1u << level.LastMatch);  // a later choice at the same level replaces it
  level.LastMatch = value;
  level.Match |= 1u << value;
}

void TKorvelTransaction::SetEntryListType(TEntryListType value) {
  if (FLevels.empty())
    return;
  TLevelTypes& level = FLevels.back();
  if (level.LastEntry >= 0)
    level.Entry &= ~(1u << level.LastEntry);
  level.LastEntry = value;
  level.Entry |= 1u << value;
}

void TKorvelTransaction::SetPlayerListType(TPlayerListType value) {
  if (FLevels.empty())
    return;
  TLevelTypes& level = FLevels.back();
  if (level.LastPlayer >= 0)
    level.Player &= ~(1u << level.LastPlayer);
  level.LastPlayer = value;
  level.Player |= 1u << value;
}

TMatchListType TKorvelTransaction::MatchListType() const {
  for (auto it = FLevels.rbegin(); it != FLevels.rend(); ++it)
    if (it->LastMatch >= 0)
      return static_cast<TMatchListType>(it->LastMatch);
  return mltBatch;
}

TEntryListType TKorvelTransaction::EntryListType() const {
  for (auto it = FLevels.rbegin(); it != FLevels.rend(); ++it)
    if (it->LastEntry >= 0)
      return static_cast<TEntryListType>(it->LastEntry);
  return eltComplete;
}

TPlayerListType TKorvelTransaction::PlayerListType() const {
  for (auto it = FLevels.rbegin(); it != FLevels.rend(); ++it)
    if (it->LastPlayer >= 0)
      return static_cast<TPlayerListType>(it->LastPlayer);
  return pltValidate;
}

uint32_t TKorvelTransaction::MatchListTypes() const {
  const uint32_t types = Union(&TLevelTypes::Match);
  return types ? types : 1u << mltBatch;
}
uint32_t TKorvelTransaction::EntryListTypes() const {
  const uint32_t types = Union(&TLevelTypes::Entry);
  return types ? types : 1u << eltComplete;
}
uint32_t TKorvelTransaction::PlayerListTypes() const {
  const uint32_t types = Union(&TLevelTypes::Player);
  return types ? types : 1u << pltValidate;
}

void TKorvelTransaction::Commit() {
  if (FUpdateCount > 0)
    --FUpdateCount;
  if (FUpdateCount > 0) {
    // The closing level's choices join its parent's: its items are written with the rest.
    TLevelTypes closing = FLevels.back();
    FLevels.pop_back();
    FLevels.back().Match |= closing.Match;
    FLevels.back().Entry |= closing.Entry;
    FLevels.back().Player |= closing.Player;
    return;
  }
  // The outermost level's choices stay readable while the hook runs, and go with it.
  struct TLevelsGone {
    std::vector<TLevelTypes>& Levels;
    ~TLevelsGone() { Levels.clear(); }
  } levelsGone{FLevels};

  if (FTournament.OnCommitTransaction) {
    // The storage hands out ids as it writes; if it rolls back, those ids name no record.
    std::vector<std::pair<TEntity*, int32_t>> unsaved;
    auto remember = [&unsaved](const auto&... lists) {
      (
          [&] {
            for (auto* item : lists)
              if (item->ID() <= 0)
                unsaved.emplace_back(item, item->ID());
          }(),
          ...);
    };
    remember(PlayerListSave, TeamListSave, PlayerLevelEntryListSave, RatingEntryListSave,
             RankingEntryListSave, PlayerZRPListSave, PlayerUTRListSave, AvailabilityListSave,
             PlayerEntryFormItemListSave, MatchWarningListSave, TournamentMessageListSave,
             MessageMatchListSave, EntryListSave, StageEntryListSave, LinkListSave, PaymentListSave,
             MatchListSave, SubMatchListSave, OOPItemListSave, ClubListSave, LeagueListSave, EventListSave,
             StageListSave, EventSubMatchListSave, TournamentScheduleListSave);
    try {
      FTournament.OnCommitTransaction();
    } catch (...) {
      for (auto& [entity, id] : unsaved)
        entity->SetID(id);
      throw;
    }
  }
  CheckLeftOvers();
}

void TKorvelTransaction::CheckLeftOvers() {
  const std::pair<const char*, int32_t> lists[] = {
      {"MatchListDelete", MatchListDelete.Count()},
      {"EventListDelete", EventListDelete.Count()},
      {"StageListDelete", StageListDelete.Count()},
      {"DrawListDelete", DrawListDelete.Count()},
      {"LinkListDelete", LinkListDelete.Count()},
      {"PlayerListDelete", PlayerListDelete.Count()},
      {"TeamListDelete", TeamListDelete.Count()},
      {"EntryListDelete", EntryListDelete.Count()},
      {"StageEntryListDelete", StageEntryListDelete.Count()},
      {"RankingEntryListDelete", RankingEntryListDelete.Count()},
      {"AvailabilityListDelete", AvailabilityListDelete.Count()},
      {"MatchWarningListDelete", MatchWarningListDelete.Count()},
      {"PlayerListSave", PlayerListSave.Count()},
      {"TeamListSave", TeamListSave.Count()},
      {"PlayerLevelEntryListSave", PlayerLevelEntryListSave.Count()},
      {"RatingEntryListSave", RatingEntryListSave.Count()},
      {"RankingEntryListSave", RankingEntryListSave.Count()},
      {"AvailabilityListSave", AvailabilityListSave.Count()},
      {"PlayerEntryFormItemListSave", PlayerEntryFormItemListSave.Count()},
      {"MatchWarningListSave", MatchWarningListSave.Count()},
      {"TournamentMessageListSave", TournamentMessageListSave.Count()},
      {"MessageMatchListSave", MessageMatchListSave.Count()},
      {"MatchListSave", MatchListSave.Count()},
      {"SubMatchListSave", SubMatchListSave.Count()},
      {"ClubListSave", ClubListSave.Count()},
      {"LeagueListSave", LeagueListSave.Count()},
      {"EventListSave", EventListSave.Count()},
      {"StageListSave", StageListSave.Count()},
      {"EventSubMatchListSave", EventSubMatchListSave.Count()},
      {"OOPItemListSave", OOPItemListSave.Count()},
      {"TournamentScheduleListSave", TournamentScheduleListSave.Count()},
      {"EntryListSave", EntryListSave.Count()},
      {"StageEntryListSave", StageEntryListSave.Count()},
      {"LinkListSave", LinkListSave.Count()},
      {"PaymentListSave", PaymentListSave.Count()},
  };
  for (const auto& [name, count] : lists)
    if (count > 0)
      FTournament.Context().Notifier().ShowMessage(LoadStr(str::NotEmpty).arg(QLatin1String(name)));
}

void TKorvelTransaction::Reset() {
  FUpdateCount = 0;
  FLevels.clear();
  for (TIdList* list :
       {&MatchListDelete, &EventListDelete, &StageListDelete, &DrawListDelete, &LinkListDelete,
        &PlayerListDelete, &TeamListDelete, &EntryListDelete, &StageEntryListDelete, &MatchWarningListDelete,
        &RankingEntryListDelete, &AvailabilityListDelete})
    list->Clear();
  PlayerListSave.Clear();
  TeamListSave.Clear();
  PlayerLevelEntryListSave.Clear();
  RatingEntryListSave.Clear();
  RankingEntryListSave.Clear();
  PlayerZRPListSave.Clear();
  PlayerUTRListSave.Clear();
  AvailabilityListSave.Clear();
  PlayerEntryFormItemListSave.Clear();
  MatchWarningListSave.Clear();
  TournamentMessageListSave.Clear();
  MessageMatchListSave.Clear();
  EntryListSave.Clear();
  StageEntryListSave.Clear();
  LinkListSave.Clear();
  PaymentListSave.Clear();
  MatchListSave.Clear();
  SubMatchListSave.Clear();
  OOPItemListSave.Clear();
  ClubListSave.Clear();
  LeagueListSave.Clear();
  EventListSave.Clear();
  StageListSave.Clear();
  EventSubMatchListSave.Clear();
  TournamentScheduleListSave.Clear();
}
