#pragma once

#include "draws/entryplaceholder.h"
#include "draws/lotteryindex.h"
#include "draws/matchplaceholder.h"
#include "foundation/randomsource.h"
#include "foundation/stringtable.h"
#include "model/events/linklist.h"
#include "model/kernel/indexquicksort.h"
#include "model/matches/matchlist.h"
#include "model/people/entrylist.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <climits>
#include <cstdint>
#include <functional>
#include <unordered_map>
#include <vector>

class TDraw;
class TDrawList;
class TStage;
class TTournament;

namespace str::drawmaker {
inline constexpr TStringEntry Qualifier{0, "Qualifier"};
inline constexpr TStringEntry Club{0, "Club"};
inline constexpr TStringEntry District{0, "District"};
inline constexpr TStringEntry State{0, "State"};
inline constexpr TStringEntry Country{0, "Country"};
inline constexpr TStringEntry Level{0, "Level"};
inline constexpr TStringEntry Availability{0, "Availability"};
inline constexpr TStringEntry County{0, "County"};
inline constexpr TStringEntry City{0, "City"};
inline constexpr TStringEntry Postalcode{0, "Postalcode"};
inline constexpr TStringEntry FirstRound{0, "First Round"};
inline constexpr TStringEntry Optimal{0, "Optimal"};
}  // namespace str::drawmaker

// The version of the lottery written into the draw log: a draw replays from its logged seed
// only with the lottery of the same version.
inline constexpr int32_t DrawMakerVersion = 1;

// Fills the first-round positions of all draws of one stage with the stage's entries (and
// qualifier links) by a lottery: seeds on their seed positions, byes next to the best
// participants, and the others placed so that participants sharing a club, country or other
// separation value meet as late as possible. It tries many random lotteries on place holders,
// keeps the one with the fewest errors, and writes only that one into the draws, when the
// caller asks.
//
// Randomness comes from one run seed per Execute, drawn from the random source or given, so a
// logged draw can be made again: preparation draws from a generator on the run seed, and
// every try from a generator on its own seed, derived from the run seed and the try number.
class TDrawMaker {
 public:
  explicit TDrawMaker(IRandomSource& random);
  TDrawMaker(const TDrawMaker&) = delete;
  TDrawMaker& operator=(const TDrawMaker&) = delete;

  // ---- settings -------------------------------------------------------------------------
  bool ShowWarnings = true;  // read by no operation of the engine
  TStage* Stage = nullptr;
  TStage* PreviousStage = nullptr;  // gives groups and seeds for separation type 10
  TEntryList SecondStageEntries;    // the entries drawn for separation type 10
  TLinkList LinkList;               // qualifier links drawn as participants
  bool Consolation = false;         // draw the consolation part
  int32_t SeparationType = 0;
  int32_t SeparationType2 = 0;
  int32_t SeparationOptimization = 0;  // 1 first round only, 2 optimal
  bool SeparateOddCouples = false;
  bool SeparateQualifiers = false;
  bool SeparateDoublesPartners = false;
  int32_t SeparateTopX = 0;
  int32_t SeparateTopXType = 0;  // 0 ranking, 1 points, 2 rating, 3 acceptance order
  bool SeparateTopXSeedOnly = false;
  bool UseSeedGroups = true;

  // ---- working lists and results ------------------------------------------------------------
  TMatchList FillOrder;
  TMatchPlaceHolderList RandomFillOrder;
  TEntryPlaceHolders EntryPlaceHolders;
  TEntryPlaceHolderList EntryPlaceHolderList;
  TMatchPlaceHolders MatchPlaceHolders;
  TMatchPlaceHolderList LotteryFillOrder;
  TMatchPlaceHolderList LotteryDrawOrder;
  TMatchPlaceHolders BestLottery;
  int32_t BestNumErrors = 0;
  QStringList Log;
  QStringList LotteryLog;
  // Tries of the lottery running or last run: 5000, or 1000 above 128 participants.
  int32_t LotteryTries = 0;

  // ---- the calling order: settings, Execute, read the result, SaveLottery -----------------------
  // Draws a run seed from the random source.
  void Execute();
  // Replays the run of a logged seed.
  void Execute(uint32_t runSeed);
  uint32_t RunSeed() const { return FRunSeed; }
  // The kept try and its seed; 0 before a lottery ran.
  int32_t BestTry() const { return FBestTry; }
  uint32_t BestTrySeed() const { return FBestTrySeed; }
  // How many tries the last lottery ran.
  int32_t TriesRun() const { return FTriesRun; }

  void PrepareEntries();
  // Rebuilds FillOrder; the order does not depend on the number of participants.
  void SetFillOrder(int32_t numEntries);
  void DoLottery();
  // Writes the kept lottery into the draws in one bulk change, with its draw log.
  void SaveLottery();
  // Puts the kept lottery's participants on their positions (nothing where none) and saves
  // each position; with `checkConflicts` each placed entry checks its conflicts. Returns the
  // draws written, each once, in order. The caller holds the bulk change.
  // `progress` runs after each position.
  std::vector<TDraw*> WriteLotteryPositions(bool checkConflicts, const std::function<void()>& progress = {});
  void WriteDrawLog();
  // Takes the entries, links and results off the stage's first-round positions.
  void ClearDraws();

  // LotteryDrawOrder by draw name and planning, one position a line: the position, the
  // participant, its shown separation value and its top-X rank.
  QString LotteryDrawOrderText() const;

  // ---- the lottery's steps (drawmaker_lottery.cpp, drawmaker_searches.cpp) -------------------
  void SetSeedGroups(int32_t numSeeds);
  void SetSeedGroupsBySeed();
  void GiveByesToSeeds(int32_t numByes, int32_t numSeeds);
  void SpreadByes(int32_t numByes, int32_t numSeeds);
  void PlaceSeeds(int32_t numSeeds);
  void PlaceEntries(int32_t tryNr);
  void PlaceEntry(TEntryPlaceHolder* participant);
  void CountFirstRoundClash(const TEntryPlaceHolder* participant, const TMatchPlaceHolder* position);
  bool UseQualifyingSections() const;

 private:
  // The value a search looks for: the participant's, or a stand-in while seeds are placed
  // without regard to separation.
  struct TSearchValue {
    int32_t Fold = 0, Exact = 0, Fold2 = 0;
  };

  void Run();
  void RunTry(int32_t tryNr, uint32_t seed, bool log);
  void KeepTry(int32_t tryNr, uint32_t seed);
  void RestoreBestLottery();
  void RankSortKeys();
  uint32_t TrySeed(int32_t tryNr) const;
  void SeedTryRandom(int32_t tryNr, uint32_t seed);
  // Makes place k of the participants' order final, or places 0..k (see RunTry).
  void SettleParticipant(int32_t k);
  void SettleParticipants(int32_t k);
  int32_t Below(int32_t range) {
    return static_cast<int32_t>(FTryRandom.Below(static_cast<uint32_t>(range)));
  }

  // ---- preparation (drawmaker.cpp) --------------------------------------------------------------
  void GetSeparationValues(TEntryPlaceHolder* holder, int32_t type, const TDrawList& previousDraws,
                           QString& value1, QString& value2);
  void SetSeparation(TEntryPlaceHolder* holder, int32_t type, const TDrawList& previousDraws,
                     QString& separation, QString& display);
  void IndexSeparationValues();
  int32_t FoldKeyOf(const QString& value);
  int32_t ExactKeyOf(const QString& value);

  // ---- fill order (drawmaker_fillorder.cpp) -------------------------------------------------------
  void AddFillLine(const TDraw* draw, int32_t line, bool consolationPart, bool keepMissing);
  void AddSectionOrder(const TDraw* draw, int32_t size);
  void SetGroupFillOrder(int32_t maxSize);

  // ---- bookkeeping of a try ---------------------------------------------------------------------------
  void Assign(TMatchPlaceHolder* position, TEntryPlaceHolder* participant);
  // The position's rank in the fill order when a participant may still take it; None if not.
  int32_t FreeRank(const TMatchPlaceHolder* position) const;
  void PrepareDrawOrder();
  void NumberDrawOrder();
  void NumberRandomFillOrder();
  void NumberLotteryFillOrder();
  void MoveToEnd(TMatchPlaceHolder* position);
  TMatchPlaceHolder* FirstRoundOpponent(const TMatchPlaceHolder* position) const;
  TDraw* FirstDraw() const;
  int32_t NumDraws() const;
  // The stage's tournament's sport and organization; 0 without a tournament.
  int32_t Sport() const;
  int32_t Organization() const;
  int32_t SumOfSections() const;
  void LogLine(const QString& line) {
    if (FLogging)
      LotteryLog << line;
  }
  void AddError(int32_t weight) { FErrors += weight; }
  void AddErrorText(const TEntryPlaceHolder* participant, const QString& prefix);
  // FCandidates as the log shows them (TMatchPlaceHolderList::AsString).
  QString CandidatesText() const;

  // ---- the candidate searches (drawmaker_searches.cpp) -----------------------------------------------
  TSearchValue SearchValue(const TEntryPlaceHolder* participant) const;
  // `node`: lo..hi's node of the halving, 0 when none.
  // An empty value clashes with nobody in the positional searches.
  int32_t CountFold(int32_t key, int32_t lo, int32_t hi, int32_t node = 0) const {
    return key == 0 ? 0 : FIndex.CountAt(TLotteryIndex::Fold, key, node, lo, hi);
  }
  int32_t CountFold2(int32_t key, int32_t lo, int32_t hi, int32_t node = 0) const {
    return key == 0 ? 0 : FIndex.CountAt(TLotteryIndex::Fold2, key, node, lo, hi);
  }
  int32_t CountExact(int32_t key, int32_t lo, int32_t hi) const;
  // False only when the try's free places are indexed and lo..hi has none.
  bool HasFreePlace(int32_t lo, int32_t hi, int32_t node) const;
  bool IsFreePlace(const TMatchPlaceHolder* position) const;
  // The seed window's places in draw order; none when the lottery fill order is not numbered
  // as it stands.
  const std::vector<TMatchPlaceHolder*>* SortedWindow(int32_t groupSize, int32_t groupStart) const;
  bool InWindow(const TMatchPlaceHolder* position, int32_t groupSize, int32_t groupStart) const;
  void AddEmptyPositions(int32_t lo, int32_t hi, int32_t node, int32_t groupSize, int32_t groupStart,
                         TMatchPlaceHolderList& list) const;
  void FindSeparatedPositions(const TSearchValue& value, int32_t groupSize, int32_t groupStart, int32_t lo,
                              int32_t hi, TMatchPlaceHolderList& list);
  void FindSecondarySeparatedPositions(const TSearchValue& value, int32_t groupSize, int32_t groupStart,
                                       int32_t lo, int32_t hi, TMatchPlaceHolderList& list);
  // `node`: lo..hi's node of the halving, 0 when none.
  void FindSecondarySeparatedPositions(const TSearchValue& value, int32_t groupSize, int32_t groupStart,
                                       int32_t lo, int32_t hi, int32_t node, TMatchPlaceHolderList& list);
  void FindFirstRoundPositions(const TSearchValue& value, int32_t lo, int32_t hi,
                               TMatchPlaceHolderList& list);
  void FindSectionPositions(const TSearchValue& value, TMatchPlaceHolderList& list);
  void FindSeedSectionPositions(const TSearchValue& value, int32_t groupSize, int32_t groupStart, int32_t lo,
                                int32_t hi, TMatchPlaceHolderList& list);
  // The group whose winner each line of the knock-out receives, when the groups all feed one.
  TDraw* GetGroupDraws(std::vector<TDraw*>& groups) const;
  void FindGroupPositions(const TSearchValue& value, int32_t groupSize, int32_t groupStart, int32_t lo,
                          int32_t hi, TMatchPlaceHolderList& list);
  void FindSeparatedGroups(const TSearchValue& value, const std::vector<TDraw*>& groups, int32_t lo,
                           int32_t hi, int32_t groupSize, int32_t groupStart, TMatchPlaceHolderList& list);
  void FilterTopXPositions(const TEntryPlaceHolder* participant, const TSearchValue& value, int32_t t,
                           TMatchPlaceHolderList& list);
  void RemovePartnerPositions(const TEntryPlaceHolder* participant, TMatchPlaceHolderList& list);

  IRandomSource& FRandom;
  TRandomSource FRunRandom{0};
  TRandomSource FTryRandom{0};
  // The generators of the three tries after the one that seeded them along with its own.
  TRandomSource FAheadRandom[3] = {TRandomSource{0}, TRandomSource{0}, TRandomSource{0}};
  int64_t FAheadSeed[3] = {-1, -1, -1};
  // A try sorts its participants only as far as it reads them: most tries stop early.
  enum class TParticipantOrder { Settled, BySeedLevel, ByBye };
  TParticipantOrder FParticipantOrder = TParticipantOrder::Settled;
  int32_t FNumSeeds = 0;        // participants with a seed, the same in every try
  bool FCountsClashes = false;  // optimal separation of a knock-out counts first-round clashes
  indexquicksort::TKeys FParticipantKeys;
  uint32_t FRunSeed = 0;
  int32_t FBestTry = 0;
  int32_t FTriesRun = 0;
  uint32_t FBestTrySeed = 0;
  bool FLogging = false;

  // A try stops once its errors reach this: it could no longer be kept.
  int32_t FErrorLimit = INT32_MAX;
  int32_t FSumOfSections = 1;            // of the stage's draws, for the whole run
  bool FEarliestOnly = false;            // the searches offer the earliest free place of each range only
  mutable int32_t FEarliestOffered = 0;  // the earliest rank offered so far, where only that counts
  // The free places of the try's draw order while the other participants are placed.
  TEarliestFreePlace FFreePlaces;
  std::vector<int32_t> FFreeRanks;
  bool FFreePlacesKept = false;
  // A seed group's window of the lottery fill order in draw order, kept while the group is
  // placed; FWindowSize 0 when none is kept.
  mutable std::vector<TMatchPlaceHolder*> FWindow;
  mutable int32_t FWindowStart = 0, FWindowSize = 0;
  mutable bool FWindowNumbered = false;

  // Per try.
  int32_t FErrors = 0;
  QStringList FErrorText;
  int32_t FNumByes = 0;
  int32_t FNumParticipants = 0;  // N: only the first N places of the random fill order are filled
  TLotteryIndex FIndex;
  bool FIndexExact = true;  // FIndex keeps the exact values (for the round-robin searches)
  std::vector<TMatchPlaceHolder*> FLineInFillOrder;  // first position of each line, by line
  // For the whole run: the line of every fill-order place, and (line, fill-order place) of
  // the first position of every line in draw order when that order is worked out once.
  std::vector<int32_t> FFillLines;
  std::vector<std::pair<int32_t, int32_t>> FLineFirstFill;
  std::vector<QString> FPositionTexts;  // by fill-order place: its text in the log's candidate lists
  std::vector<int32_t> FDrawRank;       // fill-order place to draw-order place; empty: sort every try
  TMatchPlaceHolderList FCandidates;
  indexquicksort::TKeys FSortKeys;
  std::vector<int32_t> FGroupCounts;
  std::vector<int32_t> FSeedGroupSizes;  // by seed group, while the seeds are placed
  // Separation values and their keys, for the whole run.
  QHash<QString, int32_t> FFoldKeys, FExactKeys;
  // The places of each draw in the try's draw order (first, last).
  std::unordered_map<const TDraw*, std::pair<int32_t, int32_t>> FGroupRanges;
  std::vector<char> FMarkedParts;
  std::vector<TQualSection> FSections;
};
