#pragma once

#include "foundation/currency.h"
#include "foundation/datetime.h"
#include "foundation/stringtable.h"
#include "model/draws/drawstats.h"
#include "model/events/drawlist.h"
#include "model/events/eventlist.h"
#include "model/events/eventsubmatch.h"
#include "model/events/stagelist.h"
#include "model/information/onlineentry.h"
#include "model/kernel/collection.h"
#include "model/kernel/itemlist.h"
#include "model/money/eventprizemoney.h"
#include "model/money/playerprizemoney.h"
#include "model/people/entrylist.h"
#include "model/rankings/ratingsection.h"
#include "model/venue/availability.h"

#include <QString>
#include <QStringList>

class TAvailability;
class TDraw;
class TDrawFormat;
class TEntry;
class TEventPart;
class TEventPrizeMoney;
class TEventScheduleBlock;
class TEventSettings;
class TEventSubMatch;
class TLeague;
class TLeagueScoringFormat;
class TLocation;
class TOnlineEntry;
class TParaClass;
class TPlayer;
class TPlayerLevel;
class TPlayerPrizeMoney;
class TRatingSection;
class TStage;
class TTournamentInformation;

namespace str::event {
inline constexpr TStringEntry CannotDelete{0, "The event still has draws or entries: delete them first."};
}  // namespace str::event

// A competition of the tournament: who may enter, the fee, planned sizes, team-match
// composition, its stages, entries and draws, and a status computed from their progress.
class TEvent : public TEntity {
 public:
  explicit TEvent(TCollectionBase* collection);

  // ---- life cycle -------------------------------------------------------------------
  // Queued again by every save while the bulk-save queue is open.
  void Save();
  // Deletes its dependants (availability, rubbers, prize money, rating sections, parts,
  // online entries, stages), detaches children and references, then queues or deletes the
  // record. Refused while the event has draws or entries (see CanDelete).
  void Delete();
  bool CanDelete() const { return FDraws.IsEmpty() && FEntries.IsEmpty(); }
  // Moves entries and draws to the other event (an entry whose players are already entered
  // there gives its matches to that entry), then deletes this event.
  void MergeTo(TEvent* newEvent);

  // ---- stages ---------------------------------------------------------------------------
  void CheckStages();
  TStage* AddStageType(int32_t stageType);
  // Places the new stage directly behind OtherStage (none: the last stage).
  TStage* InsertStageTypeBefore(int32_t stageType, TStage* otherStage);
  // Places the new stage directly in front of OtherStage (none: the last stage).
  TStage* InsertStageTypeAfter(int32_t stageType, TStage* otherStage);
  TStage* GetEmptyStage(int32_t stageType);

  // ---- status -------------------------------------------------------------------------
  void UpdateStatus();
  void CalculateStats();
  const TDrawStats& DrawStats() const { return FDrawStats; }
  TEventStatus Status() const { return FEventStatus; }

  // ---- counts and texts ---------------------------------------------------------------
  int32_t NumEntries() const { return FEntries.Count(); }
  int32_t NumChildEvents() const;
  int32_t NumCompleteTeams() const;
  int32_t NumIncompleteTeams() const;
  int32_t NumExcludeTeams() const;
  int32_t NumReserveTeams() const;
  int32_t NumWeightChecked() const;
  int32_t NumDirectAcceptanceTeams() const { return 0; }
  QString FullName() const;
  int32_t MatchType() const;
  int32_t MatchTypeIconIndex() const;
  bool IsDoubles() const { return EventType == 2; }
  bool IsNrt() const;
  bool QORBeachEvent() const { return SubGrading2 == 10001; }
  bool HasDuplicateDrawNames() const;
  TDrawFormat* GetDrawFormat() const;
  QString PropertiesLog() const;
  TDateTime JudoStartTime() const;
  double Top4AVGRating();
  double Top8AVGRank();
  bool ShowConsolationRoster() const;
  bool ShowQualConsolationRoster() const;
  bool ShowPreQualificationRoster() const;
  void InitQORDrawSize();
  void CheckQORDrawSize();
  void CheckLeagueType();
  // The EVENT element of the TV document; names and texts are escaped.
  void AsXML(QStringList& xml);

  // ---- final places and match estimates (eventfinalpositions.cpp) --------------------------
  // Recomputes the entries' final-place ranges and appends the placed entries to the list
  // (not cleared first: one list may collect several events). Saves nothing.
  void CalculateFinalPositions(TEntryList& entryList);
  // The four match counts and the duration from the draw-wizard settings; with none only
  // the counts are cleared. Raises EIntOverflow when a count leaves 32 bits.
  void CalculateMatches(const TEventSettings* eventSettings);

  // ---- eligibility (age, gender, level) ---------------------------------------------------
  TDateTime MaxDOB() const;
  TDateTime MinDOB() const;
  int32_t CheckPlayerAge(const TPlayer* player) const;
  int32_t CheckMalvoriAge(const TPlayer* player) const;
  int32_t CheckPlayerGender(const TPlayer* player) const;
  int32_t CheckPlayerLevel(const TPlayer* player);

  // ---- two-sided references ---------------------------------------------------------------
  TEvent* ParentEvent() const { return FParentEvent; }
  void SetParentEvent(TEvent* value);
  TLeague* League() const { return FLeague; }
  void SetLeague(TLeague* value);
  TLeagueScoringFormat* LeagueScoringFormat() const { return FLeagueScoringFormat; }
  void SetLeagueScoringFormat(TLeagueScoringFormat* value);
  TTournamentInformation* TournamentInformation() const { return FTournamentInformation; }
  void SetTournamentInformation(TTournamentInformation* value);
  TDrawFormat* DrawFormat() const { return FDrawFormat; }
  void SetDrawFormat(TDrawFormat* value);
  TEventScheduleBlock* Block() const { return FBlock; }
  void SetBlock(TEventScheduleBlock* value);
  bool SeparateSeeding() const { return FSeparateSeeding; }
  void SetSeparateSeeding(bool value) { FSeparateSeeding = value; }

  // ---- lists ------------------------------------------------------------------------------
  TDrawList& Draws() { return FDraws; }
  const TDrawList& Draws() const { return FDraws; }
  TEntryList& Entries() { return FEntries; }
  const TEntryList& Entries() const { return FEntries; }
  TStageList& Stages() { return FStages; }
  const TStageList& Stages() const { return FStages; }
  TEventList& ChildEvents() { return FChildEvents; }
  const TEventList& ChildEvents() const { return FChildEvents; }
  TAvailabilityList& Availability() { return FAvailability; }
  // Kept by the definitions' Event setter.
  TEventSubMatchList& EventSubMatches() { return FEventSubMatches; }
  const TEventSubMatchList& EventSubMatches() const { return FEventSubMatches; }
  TEventPrizeMoneyList& EventPrizeMoneys() { return FEventPrizeMoneys; }
  TPlayerPrizeMoneyList& PlayerPrizeMoneys() { return FPlayerPrizeMoneys; }
  TRatingSectionList& RatingSections() { return FRatingSections; }
  TItemList<TEventPart>& EventParts() { return FEventParts; }
  const TItemList<TEventPart>& EventParts() const { return FEventParts; }
  TOnlineEntryList& OnlineEntries() { return FOnlineEntries; }

  // ---- plain values -------------------------------------------------------------------------
  QString Name;
  QString ForeignID;
  int32_t TournamentID = 0;
  int32_t SortOrder = 0;
  int32_t EventType = 1;             // 1 singles, 2 doubles
  int32_t Gender = 1;                // event gender code, 1 men
  TPlayerLevel* MinLevel = nullptr;  // weakest level allowed
  TPlayerLevel* MaxLevel = nullptr;  // strongest level allowed
  TParaClass* ParaClass = nullptr;
  TLocation* Location = nullptr;
  int32_t MinAge = 0, MaxAge = 0;
  Currency Fee;
  bool AllowOnlineEntry = true;
  int32_t Grading = 0, SubGrading = 0, SubGrading2 = 0;
  int32_t MinWeight = 0, MaxWeight = 0;
  TDateTime StartDate = 0, EndDate = 0, EntryStartDate = 0, EntryEndDate = 0, WithdrawalDate = 0;
  int32_t LTAEntryRestrictions = 0;
  int32_t LeaguePlayFormat = 0;
  int32_t NumRanked = 0;
  double Points1 = 0, Points2 = 0;
  int32_t MaxOnlineEntries = 0, MaxReserveEntries = 0;
  int32_t MainDrawComposition = 0, MainDrawSize = 0, MainMaxEntries = 0;
  int32_t QualComposition = 0, QualDrawSize = 0, QualEndSize = 0, QualMaxEntries = 0;
  int32_t ConsolationSize = 0;
  int32_t ScoringFormat = 0;
  int32_t TieStructure = 0;
  int32_t NumMS = 0, NumWS = 0, NumMD = 0, NumWD = 0, NumXD = 0, NumS = 0, NumD = 0;
  int32_t MatchFormat = 0;
  TDateTime StartTime = 0;
  int32_t ContestTime = 0;
  int32_t Duration = 0;
  uint32_t Color = 0xFFFFFF;  // white
  int32_t LastVisibleDraw = -1, LastVisibleRoster = -1;
  int32_t TotalMatches = 0, NumMainDrawMatches = 0, NumQualificationMatches = 0, NumConsolationMatches = 0;

 private:
  TStage* NewStage(int32_t stageType, const TStringEntry& name);
  void RenumberStages();
  int32_t CountEntries(bool (*accept)(const TEvent*, const TEntry*)) const;

  TEntryList FEntries;
  TDrawList FDraws;
  TStageList FStages;
  TEventList FChildEvents;
  TAvailabilityList FAvailability;
  TEventSubMatchList FEventSubMatches;
  TEventPrizeMoneyList FEventPrizeMoneys;
  TPlayerPrizeMoneyList FPlayerPrizeMoneys;
  TRatingSectionList FRatingSections;
  TItemList<TEventPart> FEventParts;
  TOnlineEntryList FOnlineEntries;
  TDrawStats FDrawStats;
  TEventStatus FEventStatus = esNoRoster;
  bool FSeparateSeeding = false;
  TEvent* FParentEvent = nullptr;
  TLeague* FLeague = nullptr;
  TLeagueScoringFormat* FLeagueScoringFormat = nullptr;
  TTournamentInformation* FTournamentInformation = nullptr;
  TDrawFormat* FDrawFormat = nullptr;
  TEventScheduleBlock* FBlock = nullptr;
};

class TEvents : public TCollection<TEvent> {
 public:
  using TCollection::TCollection;

  // None for a blank text; otherwise compared untrimmed, ignoring case.
  TEvent* ItemByForeignID(const QString& foreignId) const;
  TEvent* ItemByName(const QString& name) const;
  TEvent* ItemByLeagueName(const QString& leagueName, const QString& eventName) const;
  TEvent* FindSinglesEvent(const TEvent* event, int32_t gender) const;
  // Exchange sort: information id (higher first), parent before child, league order, sort
  // order, para class, level, ages, type, gender, weights, gradings, name.
  void Sort(bool reverse = false);
  // Numbered from 0: afterwards every event whose SortOrder differs from its index takes it
  // and is saved.
  void MoveUp(TEvent* event);
  void MoveDown(TEvent* event);

 private:
  void Renumber();
};
