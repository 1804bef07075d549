#pragma once

#include "foundation/datetime.h"
#include "foundation/stringtable.h"
#include "model/draws/drawfinalposition.h"
#include "model/draws/drawstats.h"
#include "model/events/linklist.h"
#include "model/kernel/collection.h"
#include "model/matches/matchlist.h"

#include <QString>
#include <QStringList>
#include <unordered_map>

class TEvent;
class TStage;
class TLink;
class TModelServices;
class TCourt;
class TLocation;
class TPlayer;
class TReplacement;
class TFixture;
class TFixtureTemplate;
class TEntryList;

namespace str::drawplaces {
inline constexpr TStringEntry Position{64320, "Position"};
}

// The round-robin grids (group, home and away, three and four cycles); the Swiss ladder is not one.
bool IsRoundRobinType(int32_t drawType);
// How often each pair meets in a round-robin draw type (2 gives 1, 4 gives 2, 8 gives 3, 9 gives
// 4, 12 gives 5, 13 gives 6); 0 for the others. Fixture templates count it as their stages.
int32_t DrawTypeStages(int32_t drawType);

// One draw of a stage: its settings, its positions and matches, and the links it feeds.
// The draw's views are not the model's: the user interface keeps its own and hears of a
// deleted draw through the delete hooks.
class TDraw : public TEntity {
 public:
  explicit TDraw(TCollectionBase* collection);

  // ---- life cycle -------------------------------------------------------------------
  // Always written at once; a queued event or stage without an id is written first.
  void Save();
  // Deletes its replacements, positions and links, then queues or deletes the record; the
  // event it belonged to updates its status.
  void Delete();
  // Writes the draw's event and stage now when they wait in the queue without an id.
  void WriteQueuedParents();
  void Invalidate();

  // ---- references -----------------------------------------------------------------------
  TEvent* Event() const { return FEvent; }
  // Moves the draw between the events' Draws lists; both events update their status.
  void SetEvent(TEvent* value);
  TStage* Stage() const { return FStage; }
  void SetStage(TStage* value);  // moves the draw between the stages' Draws lists
  TCourt* Court() const { return FCourt; }
  void SetCourt(TCourt* value) { FCourt = value; }
  TLocation* Location() const { return FLocation; }
  void SetLocation(TLocation* value) { FLocation = value; }

  TMatchList& Matches() { return FMatches; }
  const TMatchList& Matches() const { return FMatches; }
  TLinkList& Links() { return FLinks; }
  const TLinkList& Links() const { return FLinks; }
  TMatchList& RankingList() { return FRankingList; }
  const TMatchList& RankingList() const { return FRankingList; }
  TItemList<TReplacement>& Replacements() { return FReplacements; }

  // The position with a planning number, kept in step by the positions' setters; none for
  // 0 or below.
  TMatch* MatchByPlanning(int32_t planning) const;

  // ---- settings with rules ------------------------------------------------------------------
  void SetPosition(int32_t value) { Position = value <= 0 ? 1 : value; }
  void SetColumns(int32_t value) { Columns = value; }
  bool PrintModified() const { return FPrintModified; }
  // Ignored while loading or when unchanged; otherwise stored and saved.
  void SetPrintModified(bool value);
  // Stores the mark without saving (the loader uses it).
  void InitPrintModified(bool value) { FPrintModified = value; }
  bool DrawLoading() const { return FDrawLoading; }
  void SetDrawLoading(bool value) { FDrawLoading = value; }
  // Full feed-in consolation only: an unset round reads as 8 and is kept (not saved).
  int32_t GetLastFeedInRound();
  bool ConsolationPlayOff() const { return FConsolationPlayOff; }
  void SetConsolationPlayOff(bool value) { FConsolationPlayOff = value; }

  // ---- predicates -----------------------------------------------------------------------------
  bool IsRoundRobin() const;
  bool IsElimination() const { return !IsRoundRobin(); }
  bool IsEmpty() const;
  bool HasEntries() const;
  bool Ready() const;
  bool IsRoundCompleted(int32_t roundNr) const;
  bool IsCalculated() const;
  bool IsSameStage(const TDraw* other) const { return other && FStage == other->FStage; }
  static bool IsConsolationPlayoff(int32_t planning);
  bool ShowAsQualification() const;
  bool LinksTo(const TDraw* other) const;
  int32_t UnforwardedLinks() const;
  int32_t InCorrectLinks() const;

  // ---- look-ups -------------------------------------------------------------------------------
  TMatch* EntryMatchByLineNr(int32_t lineNr) const;
  TMatch* EntryConsolationMatchByLineNr(int32_t lineNr) const;
  void GetRoundRobinEntryMatches(TMatchList& list) const;
  TMatch* FindMatch(const QString& team1, const QString& team2) const;
  void FindMatches(const QString& team1, const QString& team2, TMatchList& list) const;
  TMatch* FindMatchHomeAway(const TPlayer* team1, const TPlayer* team2) const;
  void GetMatchForEachRound(TMatchList& list) const;
  void Rounds(TMatchList& list) const { UniqueRoundNames(list); }
  void UniqueRoundNames(TMatchList& list) const;
  void UniqueRoundNrs(TMatchList& list) const;
  TMatch* LastScheduledMatch() const;
  int32_t FreeTeamInRound(int32_t roundNr) const;

  // ---- texts and counters ---------------------------------------------------------------------
  QString DrawName() const;
  QString FullDrawName() const;
  QString DrawSizeString() const;
  void CalculateStats();
  const TDrawStats& DrawStats() const { return FDrawStats; }

  // ---- clearing -------------------------------------------------------------------------------
  void Clear();
  void ClearPlanning();
  void ClearSchedule();
  void ClearOptions(bool clearTimes, bool clearResults, bool clearCourts, bool clearPlayers, bool clearLinks,
                    bool clearOfficials);

  // ---- round numbers, names and match numbers (roundnames.cpp) -------------------------------
  void InitRoundNrs();
  void InitRoundNames();
  // Numbers the match positions and leaves the match list in numbering order.
  void InitMatchNrs();
  // A round robin takes the first default fixture template of its size and number of legs
  // and applies it; false when there is none (draws/drawteams.cpp).
  bool ApplyDefaultFixtureTemplate();
  void InitQORLivescore() {}

  // ---- structure maintenance (drawstructure.cpp) ---------------------------------------------
  void InitRoundRobinRoundNrs();
  void GenerateScheduledFixture();
  void RemoveConsolation();
  void RemoveConsolationPlayoff();
  // The rubbers of every real match, from the event's rubber definitions (drawteams.cpp).
  void CreateSubMatches();

  // ---- parts built elsewhere ------------------------------------------------------------------
  void UpdateDrawStructure();
  void CalculateRanking();
  // The DRAW element of the draw document.
  void AsXML(QStringList& xml);

  // ---- final places (drawfinalpositions.cpp) ---------------------------------------------------
  // "Position 5-8": places shifted by the draw's position (and, in a qualifying draw, back by
  // the number of qualifiers).
  QString FormatPlaces(int32_t first, int32_t last) const;

  // ---- standings and final places (standings.cpp, drawfinalpositions.cpp) --------------------
  // The standings themselves; CalculateRanking reaches this through the model services.
  void DoCalculateRanking();
  void CalculateSwissRanking();
  // The entry lines left out of the comparisons: disqualified entries, withdrawn ones with
  // `withdrawn`, losers by walkover-type statuses with `walkovers`, by retirement with
  // `retirements`.
  void GetExcludedEntryLines(bool walkovers, bool retirements, bool withdrawn, TMatchList& list) const;
  // Statistics and first places of every entry line; fills `excluded`.
  void CalculateEntryStats(bool walkovers, bool retirements, bool withdrawn, TMatchList& excluded);
  // Orders the lines by place and sort value, splits tied places by sort value and refills
  // the ranking list; returns the number of lines whose place changed.
  int32_t RankBySortValue(TMatchList& lines);
  void ApplyManualRanking();

  void CalculateFinalPositions();
  // Fills `list` with the entries that finished at `position`.
  void WinnerByPos(TEntryList& list, int32_t position) const;
  int32_t MaxPosition() const;
  // No two lines share a place other than the last place of the draw.
  bool IsRankingUnique() const;
  TDrawFinalPositionList DrawFinalPositionList;

  // ---- links, draw document and federation status codes (linklist.cpp, drawxml.cpp) -------
  // Deletes every link of the draw, each time the first, until none is left.
  void RemoveLinks();
  void AsHTML(QStringList& html) const;
  // "TP" nothing drawn yet, "C" every match decided, "IP" otherwise.
  QString QORStatusCode() const;
  // 1 not started, 2 in progress, 3 finished.
  int32_t QORJuniorStatusCode() const;

  // ---- plain values -----------------------------------------------------------------------------
  QString Name;
  QString ForeignID;
  int32_t DrawType = 0;
  int32_t DrawSize = 0;
  int32_t DrawEndSize = 0;
  int32_t DrawRounds = 0;
  int32_t MaxEntries = 0;
  int32_t Consolation = 0;
  int32_t ConsolationSize = 0;
  int32_t ConsolationPlayOffSize = 0;
  int32_t PlayOffSize = 0;
  int32_t LastFeedInRound = 0;  // read through GetLastFeedInRound
  int32_t Position = 1;         // set through SetPosition
  int32_t Columns = 0, Header = 0, Footer = 0;
  bool ShowOnTTV = true;
  int32_t DisplayOrder = 0;
  TFixture* Fixture = nullptr;
  TFixtureTemplate* FixtureTemplate = nullptr;
  TDateTime StartDate = 0, EndDate = 0, DrawDate = 0;
  int32_t NumEntriesUp = 0, NumEntriesDown = 0;
  int32_t Grading = 0;
  QString TopAcc, CutOff, TopSeed, LastSeed, LastDirectAcceptance;
  TPlayer* Representative1 = nullptr;
  TPlayer* Representative2 = nullptr;
  bool Revised = false;
  int32_t QORClassification = 0, QORSubGroup = 0;
  bool NeedInit = false;
  bool RemovingConsolation = false;
  int32_t IsUpdatingStructure = 0;

  // ---- structure upkeep after results (drawstructure_update.cpp) ---------------------------
  // Decides every match of an elimination draw that faces a bye.
  void ForwardByes();
  // The guarded re-linking of a triple-plate or repechage consolation to the results; what
  // UpdateDrawStructure runs unless the services are replaced.
  void RunDrawStructureUpdate();
  void UpdateRepechageStructure();
  void UpdateTriplePlateStructure();

 private:
  // Links of this draw that pass the test, asked of the link services.
  int32_t CountLinks(bool (*test)(TModelServices&, TLink*)) const;
  friend class TMatch;
  void IndexPlanning(TMatch* match);
  void UnindexPlanning(TMatch* match, int32_t planning);
  template <class Visit>
  void ForEachRealMatch(Visit visit) const;

  TEvent* FEvent = nullptr;
  TStage* FStage = nullptr;
  TCourt* FCourt = nullptr;
  TLocation* FLocation = nullptr;
  TMatchList FMatches;
  TLinkList FLinks;
  TMatchList FRankingList;
  TItemList<TReplacement> FReplacements;
  TDrawStats FDrawStats;
  std::unordered_map<int32_t, TMatch*> FByPlanning;
  bool FPrintModified = false;
  bool FDrawLoading = false;
  bool FConsolationPlayOff = false;
  bool FDuplicatePlannings = false;  // then look-ups scan the positions in list order
};

class TDraws : public TCollection<TDraw> {
 public:
  using TCollection::TCollection;
  // A draw added to an open tournament (not while loading) counts as a change to publish.
  TDraw* Add();
  // None for a blank text; otherwise compared untrimmed, ignoring case.
  TDraw* ItemByForeignID(const QString& foreignId) const;
  void CalculateRanking();
};
