#pragma once

#include <cstddef>

#include "foundation/datetime.h"
#include "model/draws/entrystats.h"
#include "model/kernel/collection.h"
#include "model/matches/matchlist.h"
#include "model/matches/score.h"
#include "model/matches/submatchlist.h"
#include "model/money/codeviolation.h"

#include <QString>
#include <QStringList>
#include <memory>

class TCourt;
class TDraw;
class TEntry;
class TLink;
class TLocation;
class TOfficial;
class TScoringFormat;
class TTournamentSchedule;
class TMatchOfficial;
class TSubMatch;
class TCodeViolation;
class TOrderOfPlayItem;
class TMessageMatch;
class TMatchWarning;
class TPlayer;
class TPlayerList;
class ITextMeasurer;

// A node of a draw: a position (an entry, a link or a bye) when it has no sources, a match
// between the occupants of its two sources otherwise; a decided match holds its winner, so
// it is also the winner's position in the next round.
class TMatch : public TEntity {
 public:
  explicit TMatch(TCollectionBase* collection);
  ~TMatch() override;
  // Matches come and go by the ten thousand when files open and close: they live in
  // pooled blocks that the next tournament reuses.
  static void* operator new(std::size_t size);
  static void operator delete(void* p, std::size_t size);

  // ---- life cycle ---------------------------------------------------------------------
  // Stamps the time, queues or writes the match, files it and the matches it feeds again,
  // updates the event and hands a changed match to the upload queue.
  void Save();
  // Unlinks the node from everything that points at it, then queues or deletes the record
  // and frees the node.
  void Delete();
  // Remembers the state text before an edit; the next Save uploads when it changed.
  void CacheUpdate();
  QString StateText() const;

  // ---- references ---------------------------------------------------------------------
  TMatch* WinnerTo() const { return FWinnerTo; }
  void SetWinnerTo(TMatch* value) { FWinnerTo = value; }
  TMatch* LoserTo() const { return FLoserTo; }
  void SetLoserTo(TMatch* value) { FLoserTo = value; }
  TMatch* Source1() const { return FSource1; }
  void SetSource1(TMatch* value) { FSource1 = value; }
  TMatch* Source2() const { return FSource2; }
  void SetSource2(TMatch* value) { FSource2 = value; }
  TDraw* Draw() const { return FDraw; }
  void SetDraw(TDraw* value);
  TEntry* Entry() const { return FEntry; }
  void SetEntry(TEntry* value);
  TLink* Link() const { return FLink; }
  void SetLink(TLink* value);
  TCourt* Court() const { return FCourt; }
  void SetCourt(TCourt* value);
  TLocation* Location() const { return FLocation; }
  void SetLocation(TLocation* value);
  TOfficial* Official1() const { return FOfficial1; }
  void SetOfficial1(TOfficial* value);
  TOfficial* Official2() const { return FOfficial2; }
  void SetOfficial2(TOfficial* value);
  TCourt* OrgCourt() const { return FOrgCourt; }
  void SetOrgCourt(TCourt* value) { FOrgCourt = value; }
  TTournamentSchedule* TournamentSchedule() const { return FTournamentSchedule; }
  void SetTournamentSchedule(TTournamentSchedule* value) { FTournamentSchedule = value; }
  TScoringFormat* ScoringFormat() const { return FScoringFormat; }
  void SetScoringFormat(TScoringFormat* value) { FScoringFormat = value; }

  TItemList<TMatchOfficial>& MatchOfficials() { return FMatchOfficials; }
  TSubMatchList& SubMatches() { return FSubMatches; }
  const TSubMatchList& SubMatches() const { return FSubMatches; }
  TCodeViolationList& CodeViolations() { return FCodeViolations; }
  TItemList<TOrderOfPlayItem>& OrderOfPlayItems() { return FOrderOfPlayItems; }
  const TItemList<TOrderOfPlayItem>& OrderOfPlayItems() const { return FOrderOfPlayItems; }
  TItemList<TMessageMatch>& MessageMatches() { return FMessageMatches; }
  TItemList<TMatchWarning>& MatchWarnings() { return FMatchWarnings; }

  // ---- values with setters --------------------------------------------------------------
  int32_t Planning() const { return FPlanning; }
  void SetPlanning(int32_t value);
  TDateTime PlayTime() const { return FPlayTime; }
  void SetPlayTime(TDateTime value);
  int32_t Winner() const { return FWinner; }
  void SetWinner(int32_t value);
  int32_t ScoreStatus() const { return FScoreStatus; }
  void SetScoreStatus(int32_t value);
  int32_t Duration() const { return FDuration; }
  void SetDuration(int32_t value) { FDuration = value >= 1000 ? 999 : value; }
  int32_t Livescore() const { return FLivescore; }
  void SetLivescore(int32_t value);
  int32_t VideoStreaming() const { return FVideoStreaming; }
  void SetVideoStreaming(int32_t value);
  bool Modified() const { return FModified; }
  void SetModified(bool value);

  // ---- queries --------------------------------------------------------------------------
  TEntry* Entry1() const;
  TEntry* Entry2() const;

  // ---- players and user-interface hooks (matchplayers.cpp) ------------------------------
  // The first and second player of side 1 (Player1, Player2) and of side 2 (Player3, Player4).
  TPlayer* Player1() const;
  TPlayer* Player2() const;
  TPlayer* Player3() const;
  TPlayer* Player4() const;
  // The player printed on line 1 to 4, home side first; none for the other lines of singles.
  TPlayer* PlayerOnLine(int32_t line) const;
  // Adds the node's entry's players, each once.
  void GetEntryPlayers(TPlayerList& players) const;
  bool IsEntryWinner(const TEntry* entry) const;
  // The node's entry is seeded in the draw's stage.
  bool HasSeed() const;
  // Toggles home and away of the match and its twin, saving both.
  void SwapHomeAway();
  void Show();
  void ShowOOP();
  void ShowInDraw();
  // Opens the match dialog, then re-ranks and redraws the draw.
  void Properties();
  void ReplacePartner();
  void EntryProperties();
  void StageEntryProperties();
  bool IsMatch() const;
  bool IsLoser() const;  // the LoserTo of one of its sources
  bool IsPlayable() const;
  bool IsConsolation() const { return FPlanning > 100000; }
  int32_t ParticipantsToCome() const;
  int32_t ByeCount() const;
  int32_t MatchDrawType() const;
  int32_t LineNr() const;
  bool Completed() const;
  bool OnCourt() const;
  TLocation* CalcLocation() const;
  int32_t EntryMatchesPlayedInTriplePlate() const;
  // Fills the list with the real matches of a round-robin draw that this position plays.
  void GetPouleMatches(TMatchList& list) const;

  // ---- clear operations -----------------------------------------------------------------
  void ClearAll();
  // Takes back the result, else the planning, else the entry, else the link, of the node and
  // of its twin.
  void Clear();
  void ClearEntry();
  void ClearLink();
  void ClearSchedule();
  void ClearPlanning();
  void ClearMatch(bool clearTime, bool clearResult, bool clearCourt, bool clearPlayer, bool clearLink,
                  bool clearOfficials);
  void ClearScores();

  // ---- plain values -------------------------------------------------------------------------
  TDateTime LastUpdatedUTC = 0;
  QString ForeignID, Code;
  TDateTime PrevPlayTime = 0, OrgPlayTime = 0;
  int32_t ShootOutWinner = 0;
  TDateTime StartTime = 0, EndTime = 0;
  int32_t Shuttles = 0;
  int32_t Status = 0;  // presence bits of the four players
  int32_t matchOrder = 0;
  int32_t Stage = 0;
  int32_t FixtureMatchNr = 0;
  int32_t TeamLocation = 0;
  int32_t Highlight = 0;
  QString Note;
  TDateTime NoteTimeStamp = 0;
  bool ScoreSheetPrinted = false, MatchFormPrinted = false, CompositionPrinted = false;
  bool ShowBye = false;
  bool ReverseHomeAway = false;
  bool ForwardLoser = false;
  int32_t ResultOverride = 0;
  int32_t ScoringFormat_old = 0;
  QString Team1ShirtColor, Team1ShortColor, Team2ShirtColor, Team2ShortColor;
  int32_t RandomTag = 0;
  int32_t Team1PenaltyPoints = 0, Team2PenaltyPoints = 0, Team1PenaltyPointsRubbers = 0,
          Team2PenaltyPointsRubbers = 0;
  TDateTime TeamNominationStartTime = 0, TeamNominationEndTime = 0, TeamNominationStartTimeDoubles = 0,
            TeamNominationEndTimeDoubles = 0;
  int32_t RoundNr = 0;
  QString RoundName;
  int32_t RoundNameID = 0;
  int32_t matchNr = 0;
  bool UpdatePreviousPlayTime = true;
  bool StoreDrawInfo = false;
  QString CacheString;
  int32_t SchedulePriority = 0;
  // Seven sets of side 1, side 2 and tie-break; a tie-break of -1 means none.
  TScore Scores;
  TScore CalcScores;

  // ---- scores and scoring rules (score_match.cpp) ---------------------------------------
  // Set 1-7, value 1-3 (side 1, side 2, tie-break); raise ERangeError outside.
  int32_t GetScores(int32_t setNr, int32_t playerNr) const;
  // Marks the draw for printing again when the value changes.
  void SetScores(int32_t setNr, int32_t playerNr, int32_t value);
  int32_t GetCalcScores(int32_t setNr, int32_t playerNr) const;
  // Stores without a range error; a position outside the record is ignored.
  void SetCalcScores(int32_t setNr, int32_t playerNr, int32_t value);
  // Fills CalcScores from Scores, completing a walkover, retirement or default.
  void InitCalcSore();
  // The match's own format, else its stage's for its part of the draw, else the default.
  TScoringFormat* GetMatchScoringFormat() const;
  TScoreRules ScoreRules() const;
  QString Score() const;
  QString ReverseScore() const;
  int32_t SetCount() const;
  bool SetPlayed(int32_t setId) const;
  bool HasScore() const;
  int32_t GamesFor() const;
  int32_t GamesAgainst() const;
  int32_t SetsFor() const;
  int32_t SetsAgainst() const;
  int32_t ScoreDifference() const;
  int32_t SetsDifference() const;
  // The standings points of side 1, or of side 2 when `side2`.
  int32_t MatchPoints(bool side2) const;

  // ---- team matches and their rubbers (teammatch.cpp) ---------------------------------------
  // Creates, renumbers and removes the tie's rubbers to match the event's rubber definitions.
  void CreateSubMatches();
  // Gives the rubbers the first fixed play order in which no player plays two in a row.
  void AutoOrderMatches();
  // Each is true for a tie without rubbers.
  bool TeamMatchCompleted() const;
  bool SubMatchesFinished() const;
  bool SubMatchesComplete() const;
  // No winner yet, and a rubber has one.
  bool SubMatchesInProgress() const;
  bool SubMatchOnCourt() const;
  // The tie's score of side 1 and side 2 by the tournament's SubPointsType; refreshes the
  // rubbers' calculated scores. 0 for a node that is no match.
  int32_t Team1CalcScore() const;
  int32_t Team2CalcScore() const;
  // Sums over the rubbers.
  int32_t TeamGamesFor() const;
  int32_t TeamGamesAgainst() const;
  int32_t TeamGameSaldo() const;
  int32_t TeamSetsFor() const;
  int32_t TeamSetsAgainst() const;
  int32_t TeamSetSaldo() const;

  // ---- winner processing and draw navigation (winnerprocessing.cpp, drawnavigation.cpp,
  // matchtexts.cpp) ------------------------------------------------------------------------
  bool IsBye() const;        // an empty draw position
  bool IsByeWinner() const;  // decided against a bye: nobody moves on
  bool HasBye() const;       // will stay empty
  bool ManualForwardLoser() const;
  bool IsExclusiveWith(const TMatch* other) const;
  bool CanReachLink(const TLink* link) const;
  // The twin node of this node's pairing (the mirror cell, the loser node); none without.
  TMatch* ReverseMatch() const;
  // Moves winner and loser on after Winner, ScoreStatus and the scores were set, keeps the
  // twin node in step and passes byes on.
  void ProcessWinner();
  // Decides the node when its opponent is a bye; true when it did.
  bool ForwardBye();
  // Takes the result back; a next node reached only through a bye is taken back with it.
  void ClearScore();
  void SelectEntry();
  void SelectConsolationEntry();
  void GetFollowingMatches(const TEntry* entry, TMatchList& list, bool includeFinished) const;
  void GetMatchesBefore(TMatchList& list) const;
  void GetMatchesAfter(TMatchList& list) const;
  void GetOtherRoundRobinMatches(TMatchList& list, bool includeLinks) const;
  void GetSwissByeMatches(TMatchList& list) const;
  void MatchesInSameRound(TMatchList& list, bool onlyThisDraw) const;
  void MatchesInSameRoundName(TMatchList& list, bool onlyThisDraw) const;
  int32_t MaxRoundsToFinal(bool countFinishedMatches, bool rrLink1Only, bool countForwardLinks) const;
  int32_t EliminationSection() const;
  QString PlayoffTitle() const;
  QString MatchNrStr() const;
  // The draw's label; the federation editions mark the consolation part of a draw.
  QString DrawName() const;
  QString SourceName(bool showWinner) const;
  QString ByeName() const;
  QString Team1(bool showCountry, bool shortName, bool showSeed) const;
  QString Team2(bool showCountry, bool shortName, bool showSeed) const;
  void PossibleTeam1(QString& team1, QString& team2) const;
  void PossibleTeam2(QString& team1, QString& team2) const;
  // One standings figure of an entry line by its column id; empty without a record.
  QString StandingValue(int32_t statId) const;

  // ---- standings of round robins (standings.cpp) ------------------------------------------
  // The standings record of an entry line; none until the line is first ranked.
  TEntryStats* EntryStats() const { return FEntryStats.get(); }
  // The record, created when the line has none yet.
  TEntryStats& AddRankingStats();

  // ---- draw document and federation status codes (matchxml.cpp) -------------------------
  // The line under a draw position: the result, or the planned date, time and court (planned
  // times only when shown and not after the limit date).
  QString ScoreLine(bool showPlanned, TDateTime limitDate) const;
  // Appends the MATCH element of the draw document; texts are escaped.
  void DrawXML(QStringList& lines) const;
  QString QORMatchStatus() const;
  int32_t QORJuniorMatchStatus() const;
  // The MATCH element of the TV and order-of-play documents, home side first; values are
  // escaped. No line break after the end tag.
  QString AsXML() const;
  // The federation's identifiers of a match and of a team match; the latter is empty without
  // a team-match key record.
  QString QORMatchID() const;
  QString QORTeamMatchID() const;
  // "[position/matches in the round]" in elimination and qualifying draws, else empty.
  QString QORRoundName() const;

  // ---- texts of draws, orders of play, press and log (matchlines.cpp) ---------------------
  // Match type code with marks for qualifying, consolation and age.
  QString ShortEventName() const;
  // Planned date and time, with the number of the last order-of-play cell.
  QString PlayTimeAsString() const;
  // The name lines of a draw position. A name at least `availableWidth` wide on `canvas` (the
  // context's measurer when none) is shortened to initials; with no measurer it is kept.
  QString Player1Line(const ITextMeasurer* canvas, int32_t availableWidth, TDateTime limitDate,
                      bool showPlanned) const;
  QString Player2Line(const ITextMeasurer* canvas, int32_t availableWidth, TDateTime limitDate,
                      bool showPlanned) const;
  // Line 1-4 of the match in an order-of-play cell; `bold` when the line's side won,
  // `possible` when the line shows who may still come. `nameForm` 1 shows initials.
  QString OOPLine(int32_t item, bool& bold, bool& possible, int32_t nameForm) const;
  // "winner def. loser score." with names by `nameFormat` and extra information by `extraInfo`.
  QString AsPress(int32_t nameFormat, int32_t extraInfo) const;
  QString AsTeamPress() const;
  QString LogInfo() const;
  // The structural data of the match, shown through the model's notifier.
  void ShowDebugInfo() const;
  QString AsCSV() const { return {}; }

  // ---- availability of the players over the remaining tournament days (availabilitypercentage.cpp)
  int32_t NotAvailablePercentage() const;

  // ---- scheduling, conflicts and match warnings (matchscheduling.cpp) -------------------------
  // Raises the time to the latest planned time of the undecided matches played before this one.
  void FindMatchFirstTime(TDateTime& aTime) const;
  // Lowers the time (0: no limit yet) to the earliest planned time of the matches after this one.
  void FindMatchLastTime(TDateTime& aTime, bool StartRecursion) const;
  // Adds, each once, the players who may play the match; false when a side is not known.
  bool FindMatchPlayers(TPlayerList& Players) const;
  // Adds the players of the two sides, or of the entries feeding an undecided side.
  void GetPotentialPlayers(TPlayerList& PlayerList) const;
  int32_t NumPlayersPreviouwWeek() const;
  // Stores and returns the priority: seeded side, unavailability and matches still to come.
  int32_t CalculateSchedulePriority();
  // Asks the user interface to plan the match; a tournament without days gets a message.
  void Plan();
  // Day and court from the match's last order-of-play cell; the reverse match follows.
  void SetPlayTimeFromOOP();
  // Day and court of a team match from its rubbers.
  void CalculatePlayTimeFromSubMatches();
  // Appends the match to its time slot.
  void CalculateMatchOrder();
  // Exchange places with the neighbour in the same time slot; false at a slot boundary.
  bool MoveUp();
  bool MoveDown();
  // Reorder the time slot by the players' presence.
  void MoveCompleteMatch();
  void MoveIncompleteMatch();
  bool Conflicts(const TMatch* match) const;
  // Every player is there: by check-in or by the presence bits, as the tournament works.
  bool IsComplete() const;
  bool ReadyToPlay() const;
  TMatch* PlayerNextMatchOnThisDay(TPlayer* player) const;
  // The player is one of the match's four players.
  bool IsPlayerConfirmed(const TPlayer* player) const;
  // The player confirmed the match's current play time.
  bool IsPlayerWarned(TPlayer* player) const;
  void SetPlayerWarned(TPlayer* player, bool Warned);
  // Keeps the player's warnings in step with the play time; the warning to show, or none.
  TMatchWarning* CheckMatchPlayerWarnings(TPlayer* player);
  // Keeps the last confirmation, the last other warning and the last sent one.
  void CleanMatchWarnings(TPlayer* player);
  void CheckMatchWarnings();
  // True when the official is not neutral: a player shares the official's country or club.
  bool CheckOfficalNeutrality(const TOfficial* official) const;

 private:
  // The name line of an empty position: link, bye, or where the match is planned.
  QString EmptyPositionLine(bool secondLine, TDateTime limitDate, bool showPlanned) const;
  // Empties the node and takes its result back, then saves and re-ranks its draw.
  void ClearOccupantAndResult();
  void UnlinkFromDraw(TDraw* draw);
  void ClearCellsOfPlay();

  TMatch* FWinnerTo = nullptr;
  TMatch* FLoserTo = nullptr;
  TMatch* FSource1 = nullptr;
  TMatch* FSource2 = nullptr;
  TDraw* FDraw = nullptr;
  TEntry* FEntry = nullptr;
  TLink* FLink = nullptr;
  TCourt* FCourt = nullptr;
  TLocation* FLocation = nullptr;
  TOfficial* FOfficial1 = nullptr;
  TOfficial* FOfficial2 = nullptr;
  TCourt* FOrgCourt = nullptr;
  TTournamentSchedule* FTournamentSchedule = nullptr;
  TScoringFormat* FScoringFormat = nullptr;
  int32_t FPlanning = 0;
  TDateTime FPlayTime = 0;
  int32_t FWinner = 0;
  int32_t FScoreStatus = 0;
  int32_t FDuration = 0;
  int32_t FLivescore = 0;
  int32_t FVideoStreaming = 0;
  bool FModified = false;
  TItemList<TMatchOfficial> FMatchOfficials;
  TSubMatchList FSubMatches;
  TCodeViolationList FCodeViolations;
  TItemList<TOrderOfPlayItem> FOrderOfPlayItems;
  TItemList<TMessageMatch> FMessageMatches;
  TItemList<TMatchWarning> FMatchWarnings;
  std::unique_ptr<TEntryStats> FEntryStats;  // standings record of an entry line
};

class TMatches : public TCollection<TMatch> {
 public:
  using TCollection::TCollection;
  // None for a text that is blank; else the first match with that foreign id, ignoring case.
  TMatch* ItemByForeignID(const QString& foreignId) const;
  // None for a blank text; else the first match whose federation identifier equals it.
  TMatch* ItemByQORID(const QString& qorId) const;
  // `drawId` is a draw's id; none for a planning of 0 or below.
  TMatch* MatchByDrawPlanning(int32_t drawId, int32_t planning) const;
};
