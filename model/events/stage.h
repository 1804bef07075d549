#pragma once

#include "foundation/stringtable.h"
#include "model/draws/drawstats.h"
#include "model/events/drawlist.h"
#include "model/events/stageentrylist.h"
#include "model/events/stagelist.h"
#include "model/kernel/collection.h"

#include <QString>

class TEntry;
class TEvent;
class TScoringFormat;

namespace str::stage {
inline constexpr TStringEntry MainDraw{0, "Main Draw"};
inline constexpr TStringEntry Qualifying{0, "Qualifying"};
inline constexpr TStringEntry LuckyLosers{0, "Lucky Losers"};
inline constexpr TStringEntry PreQualifying{0, "Pre-Qualifying"};
inline constexpr TStringEntry Consolation{0, "Consolation"};
inline constexpr TStringEntry Playoff{0, "Playoff"};
inline constexpr TStringEntry GroupStage{0, "Group Stage"};
inline constexpr TStringEntry Extra{0, "Extra"};
inline constexpr TStringEntry Alternates{0, "Alternates"};
inline constexpr TStringEntry Exclude{0, "Exclude"};
inline constexpr TStringEntry CannotMoveReserve{0, "You cannot move the reserve or exclude stage."};
inline constexpr TStringEntry StageHasDraws{0, "The stage still has draws: delete them first."};
}  // namespace str::stage

// A stage of an event (main draw, qualifying, consolation ...): its draws, its entries with
// their seeds and status, its scoring formats and its progress.
class TStage : public TEntity {
 public:
  explicit TStage(TCollectionBase* collection);

  // Queued again by every save while the bulk-save queue is open.
  void Save();
  // Detaches it from event and scoring formats and deletes its stage entries. A stage
  // that still has draws is refused (the draws would keep pointing at it).
  void Delete();
  bool CanDelete() const { return FDraws.IsEmpty() && FStageEntries.IsEmpty(); }

  TEvent* Event() const { return FEvent; }
  void SetEvent(TEvent* value);  // moves the stage between the events' Stages lists
  TDrawList& Draws() { return FDraws; }
  const TDrawList& Draws() const { return FDraws; }
  TStageEntryList& StageEntries() { return FStageEntries; }
  const TStageEntryList& StageEntries() const { return FStageEntries; }

  TScoringFormat* ScoringFormat() const { return FScoringFormat; }
  // Move the stage between the formats' Stages (ConsStages) lists.
  void SetScoringFormat(TScoringFormat* value);
  TScoringFormat* ScoringFormatCons() const { return FScoringFormatCons; }
  void SetScoringFormatCons(TScoringFormat* value);

  // Alternates and exclude stages keep 9998 and 9999 whatever is given.
  void SetDisplayOrder(int32_t value);

  bool CanHaveDraws() const;
  bool IsExclusive() const;
  bool IsNonExclusive() const;
  bool IsFinal() const;

  // Recounts every draw and sums them; the status follows from the sums.
  void CalculateStats();
  const TDrawStats& DrawStats() const { return FDrawStats; }
  TEventStatus Status() const { return FStatus; }

  int32_t StageType = 0;
  int32_t DisplayOrder = 0;  // set through SetDisplayOrder
  int32_t DrawGroup = 0;
  QString Name;
  int32_t LastSortColumn = 0;
  TEntry* SelectedEntry = nullptr;

 private:
  TEvent* FEvent = nullptr;
  TDrawList FDraws;
  TStageEntryList FStageEntries;
  TScoringFormat* FScoringFormat = nullptr;
  TScoringFormat* FScoringFormatCons = nullptr;
  TDrawStats FDrawStats;
  TEventStatus FStatus = esNoRoster;
};

class TStages : public TCollection<TStage> {
 public:
  using TCollection::TCollection;
  // By display order, then name.
  void Sort();
  // Every stage that names the scoring format (main or consolation) loses it and is saved;
  // the scoring format calls this before it is freed.
  void ForgetScoringFormat(TScoringFormat* format);
};
