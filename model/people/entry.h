#pragma once

#include "foundation/datetime.h"
#include "foundation/stringtable.h"
#include "model/events/stageentrylist.h"
#include "model/kernel/collection.h"
#include "model/kernel/itemlist.h"
#include "model/matches/matchlist.h"
#include "model/people/entrylist.h"

#include <QString>
#include <QStringList>
#include <vector>

class TCourt;
class TDrawFinalPosition;
class TEvent;
class TLink;
class TMatch;
class TPlayer;
class TPlayerList;
class TRatingSection;
class TStage;
class TStageEntry;

namespace str::entry {
inline constexpr TStringEntry StillHasMatches{0,
                                              "%1 still has matches in event %2. The entry cannot be moved."};
inline constexpr TStringEntry AlreadyEntered{0,
                                             "%1 has already entered event %2. This entry cannot be moved."};
inline constexpr TStringEntry PartnerWanted{0, "<Partner Wanted>"};
inline constexpr TStringEntry StandsInDraw{
    0, "The entry of %1 in %2 stands in a draw and cannot be deleted. Remove it from the draw first."};
}  // namespace str::entry

// An entry of one player, pair or team in an event.
class TEntry : public TEntity {
 public:
  explicit TEntry(TCollectionBase* collection);

  void Save();
  // Unlinks players, event and stage entries, then queues or deletes the record. Refuses
  // while the entry stands in a draw: its positions would keep pointing at it.
  void Delete();
  bool CanDelete() const { return FMatches.IsEmpty(); }
  // Asks the user interface to open the entry's dialog.
  void Properties();

  TItemList<TMatch>& Matches() { return FMatches; }
  const TItemList<TMatch>& Matches() const { return FMatches; }
  TEvent* Event() const { return FEvent; }
  // Moves the entry between the events' Entries lists.
  void SetEvent(TEvent* value);
  // The entry's places in the stages of its event.
  TStageEntryList& StageEntries() { return FStageEntries; }
  const TStageEntryList& StageEntries() const { return FStageEntries; }

  // ---- players ------------------------------------------------------------------------------
  TPlayer* Player1() const { return FPlayer1; }
  TPlayer* Player2() const { return FPlayer2; }
  // Move the entry between the players' Entries lists (kept in event order), then apply
  // the partner order of the tournament.
  void SetPlayer1(TPlayer* value);
  void SetPlayer2(TPlayer* value);
  // Exchanges the two players of a pair; saved when the entry is stored.
  void Switch();
  TRatingSection* RatingSection() const { return FRatingSection; }
  void SetRatingSection(TRatingSection* value);
  // Singles: player 1's rating for the event; doubles: the mean of both (0 without player 2).
  double AvgRating() const;
  // In doubles a second player is there; in judo with weight checks the first passed it.
  bool IsComplete() const;
  // The players who may partner `player` in this entry's event: in a doubles event the lone
  // first players of the event's other entries that have no matches and are not excluded,
  // then the entry's current partner of `player`. Empty for any other event.
  void GetPartners(const TPlayer* player, TPlayerList& list) const;

  // ---- stages -------------------------------------------------------------------------------
  TStageEntry* AddToStage(TStage* stage);
  TStageEntry* AddToStageType(int32_t stageType);
  // Creating the stage entry of that type drops every other one; an existing one stays.
  TStageEntry* SetToStageType(int32_t stageType);
  bool IsOnMainList() const;
  bool IsOnQualList() const;
  bool IsOnPreQualList() const;
  bool IsOnReserveList() const;
  bool IsOnExcludeList() const;
  bool HasStageSeed(const TStage* stage, bool qualification) const;
  // Leaves `seed` unchanged when the entry has no place in the stage.
  void StageSeed(const TStage* stage, QString& seed) const;
  // The first final-place record of the entry in the draws of its positions in the stage.
  TDrawFinalPosition* FindFinalPosition(const TStage* stage) const;
  // The round-robin place of the entry's last ranked line in the stage; 999 without one.
  int32_t StageRanking(const TStage* stage) const;

  // ---- moving and copying -------------------------------------------------------------------
  // Both show a message and change nothing when refused.
  void MoveTo(TEvent* event);
  void CopyTo(TEvent* event);

  // ---- texts --------------------------------------------------------------------------------
  QString Caption(bool showCountry) const;
  QString InitialCaption(bool showCountry) const;
  QString FLCaption() const;
  QString LFCaption() const;
  QString LFCaption21() const;
  QString CountryCode() const;
  QString StateCode() const;
  QString Club() const;
  QString MemberID() const;
  int32_t FlagStatusLTA() const { return ValidationStatus; }
  // Appends the ENTRY line of the draw document; every value is escaped.
  void DrawXML(QStringList& lines) const;

  bool PartnerWanted = false;
  bool Checked = true;
  bool Exclude = false;
  int32_t NationalOrder = 0;
  int32_t EntryType = 0;
  bool Entered = false;
  int32_t SeedTieBreak = 0;
  int32_t AcceptTieBreak = 0;
  int32_t SignedIn = 0;
  int32_t AcceptPosition = 0;
  int32_t AcceptType = 0;
  bool ProtectedRanking1 = false;
  bool ProtectedRanking2 = false;
  int32_t Chip = 0;
  int32_t QChip = 0;
  int32_t QSeedTieBreak = 0;
  int32_t CSeedTieBreak = 0;
  int32_t LuckyLoserTieBreak = 0;
  int32_t QOROrder = 0;
  int32_t Reserve = 0;
  bool ProtectedRanking1D = false;
  bool ProtectedRanking2D = false;
  int32_t SignedInConsolation = 0;
  TDateTime WithdrawDate = 0;
  QString WithdrawReason;
  bool PlayUp = false;
  QString OnlinePartner;
  int32_t RecentForm = 0;
  int32_t Position1 = 0;
  int32_t Position2 = 0;
  int32_t RandomTag = 0;
  QString ForeignID;
  int32_t SectionWildCard = 0;
  bool StartRatingSection = false;
  QString ValidationMessage;
  int32_t ValidationStatus = 0;

  // ---- matches still to play and what follows from them (entrymatches.cpp) -------------------
  // Appends, each once, the matches the entry may still play, also those of later stages it
  // can reach through its draws' links.
  void GetMatchesToPlay(TMatchList& list, bool includeFinished, bool includeNotScheduled) const;
  void AddMatchesToPlay(const TMatch* position, TMatchList& list, bool includeFinished,
                        bool includeNotScheduled) const;
  bool CanReachLink(const TLink* link) const;
  // A first-round position of one of the event's draws in the stage holds the entry.
  bool IsPlacedInStage(const TStage* stage) const;
  // Refilled on request; holds no state of its own.
  TMatchList& ScheduledMatches() { return FScheduledMatches; }
  void GetScheduledMatches();
  void GetScheduledMatches_FirstMatch();
  bool Active() const;
  TCourt* IsOnCourt() const;
  // The entry's scheduled matches on the date; of the given match's event and stage only
  // those on its path (knock-out) or in its draw (round robin).
  int32_t MatchesOnDate(TDateTime date, const TMatch* match);
  // The play times of the scheduled matches MatchesOnDate counts, one per match, so a caller
  // counting every day walks the matches once.
  void CountedMatchDates(const TMatch* match, std::vector<TDateTime>& dates);
  int32_t MaxMatchesToFinal() const;
  int32_t NumMatchesPlayedExclWalkovers() const;
  // One match per draw part the entry stands in.
  void FindInDraw(TMatchList& list) const;

  // ---- acceptance methods and ranking values (entryvalues.cpp), column values (entrycolumns.cpp)
  QString AcceptMethod(int32_t stageType) const;
  QString SeniorAcceptMethod() const;
  QString SeniorAcceptMethodDoubles() const;
  QString BeachAcceptMethod() const;
  QString WheelAcceptMethod() const;
  QString WheelAcceptMethodDoubles() const;
  QString JuniorAcceptMethod() const;
  QString JuniorAcceptMethodDoubles() const;
  QString MalvoriAcceptMethod() const;
  QString MalvoriAcceptMethodDoubles() const;
  void JuniorDoublesNumMainDraw(int32_t& main, int32_t& qualifyOrWildCard) const;
  int32_t JuniorDoublesNumRanked() const;
  int32_t Ranking() const;
  int32_t RankingGroup() const;
  int32_t ZRPConfidence() const;
  int32_t Level() const;
  int32_t UTRStatus() const;
  double ZRP() const;
  double UTR() const;
  double Rating() const;
  double LTAPseudoRating() const;
  double Points() const;
  double TeamRating() const;
  int32_t CombinedPro_or_QORRanking() const;
  int32_t CombinedProRanking() const;
  int32_t CombinedRanking() const;
  int32_t CombinedRankWheel() const;
  int32_t CombinedSeedRanking() const;
  int32_t CombinedAcceptRanking() const;
  int32_t BestSinglesRanking() const;
  int32_t BestDoublesRanking() const;
  int32_t CombinedJuniorRankingGroup() const;
  int32_t CombinedSeedRankingJunior() const;
  int32_t CombinedSeedRankingPro() const;
  int32_t CombinedRankingJunior() const;
  int32_t VirtualSeedRankingJunior() const;
  int32_t CombinedRankingPro() const;
  QString QORProDoublesSeedPrio() const;
  void CalculateMeritsMD(int32_t& bestSiRnkUsed, int32_t& combinedMerit, int32_t& bestMerit,
                         bool& protectedRankingUsedP1, bool& protectedRankingUsedP2) const;
  // One list or report column; `player` is the side shown (none for entry-only columns).
  QString GetStringValue(int32_t column, const TPlayer* player, const TStage* stage) const;
  int32_t GetIntegerValue(int32_t column, const TPlayer* player, const TStage* stage) const;
  double GetFloatValue(int32_t column, const TPlayer* player, const TStage* stage) const;

  // ---- conflicts of the entry's players (playerconflicts.cpp) --------------------------------
  // Checks both players (each always); true when either has a conflict.
  bool CheckConflicts(bool showMessage);

  // The partner orders of the tournament's settings, applied after every change of a player
  // and when a setting changes: a mixed pair by gender, another pair by name.
  void ShowWomenFirst();
  void ShowPartnersAlpha();

  // ---- availability of the players (availabilitypercentage.cpp) ------------------------------
  // The share of blocked time slots, 0 to 100, over the first maxDays tournament days (all
  // days for 0 or less); 100 when the days have no slots.
  int32_t NotAvailablePercentage(int32_t maxDays) const;

 private:
  void SetPlayer(TPlayer*& field, TPlayer* value);
  void ApplyPartnerOrder();
  TStageEntry* NewStageEntry(TStage* stage);
  // The first stage of the event with that type; none without.
  TStage* EventStage(int32_t stageType) const;
  // Refusal text when player 1, then player 2, already has an entry in the event.
  QString AlreadyEnteredText(TEvent* event) const;
  QString Joined(QString part1, QString part2) const;

  TItemList<TMatch> FMatches;
  TEvent* FEvent = nullptr;
  TPlayer* FPlayer1 = nullptr;
  TPlayer* FPlayer2 = nullptr;
  TRatingSection* FRatingSection = nullptr;
  TStageEntryList FStageEntries;
  TMatchList FScheduledMatches;
};

class TEntries : public TCollection<TEntry> {
 public:
  using TCollection::TCollection;

  // None for a blank text; else the first entry whose ForeignID equals the untrimmed text,
  // the ASCII letters folded.
  TEntry* ItemByForeignID(const QString& foreignId) const;
};
