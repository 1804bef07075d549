#pragma once

#include "foundation/datetime.h"
#include "model/kernel/collection.h"
#include "model/kernel/itemlist.h"
#include "model/matches/score.h"
#include "model/matches/submatchlist.h"
#include "model/money/codeviolation.h"

#include <QString>

class TCourt;
class TMatch;
class TOfficial;
class TOrderOfPlayItem;
class TPlayer;
class TScoringFormat;

// A rubber of a team match (a tie): its type and number within the type, up to three
// players a side taken from the two teams, its own score, winner, court, officials and times.
class TSubMatch : public TEntity {
 public:
  // Live score and video streaming start at 1 in tournaments of category 19 or 20.
  explicit TSubMatch(TCollectionBase* collection);

  // Queued while a bulk change is open, else written at once; a changed state text since
  // CacheUpdate hands the rubber and its tie to the upload queue.
  void Save();
  // Deletes its code violations, leaves every list it is on, empties the order-of-play
  // cells that show it (each saved), then goes through the delete hook and is freed.
  void Delete();
  // Remembers the state text before an edit.
  void CacheUpdate();
  QString StateText() const;
  // Empties the first two players of both sides, the result, times, court and officials;
  // the third players and the rubber's identity stay.
  void Clear();

  // ---- references (each setter moves the rubber between the lists of old and new) ---------
  TMatch* Match() const { return FMatch; }
  // Also copies the tie's id into MatchID.
  void SetMatch(TMatch* value);
  int32_t MatchID() const { return FMatchID; }
  TCourt* Court() const { return FCourt; }
  void SetCourt(TCourt* value);
  TOfficial* Official1() const { return FOfficial1; }
  void SetOfficial1(TOfficial* value);
  TOfficial* Official2() const { return FOfficial2; }
  void SetOfficial2(TOfficial* value);
  // Side 1 (the tie's first source) and side 2; each setter orders the partners afterwards.
  TPlayer* Team1Player1() const { return FPlayers[0]; }
  TPlayer* Team1Player2() const { return FPlayers[1]; }
  TPlayer* Team1Player3() const { return FPlayers[2]; }
  TPlayer* Team2Player1() const { return FPlayers[3]; }
  TPlayer* Team2Player2() const { return FPlayers[4]; }
  TPlayer* Team2Player3() const { return FPlayers[5]; }
  void SetTeam1Player1(TPlayer* value) { SetPlayerSlot(0, value); }
  void SetTeam1Player2(TPlayer* value) { SetPlayerSlot(1, value); }
  void SetTeam1Player3(TPlayer* value) { SetPlayerSlot(2, value); }
  void SetTeam2Player1(TPlayer* value) { SetPlayerSlot(3, value); }
  void SetTeam2Player2(TPlayer* value) { SetPlayerSlot(4, value); }
  void SetTeam2Player3(TPlayer* value) { SetPlayerSlot(5, value); }
  // The player of slot 0-5 (side 1's three, then side 2's).
  TPlayer* PlayerSlot(int32_t slot) const { return FPlayers[slot]; }
  // Sets a slot as stored, without ordering the partners (the storage's load).
  void SetPlayerSlotAsStored(int32_t slot, TPlayer* value) { MovePlayerSlot(slot, value); }
  // Empties every slot the player fills (a deleted player).
  void RemovePlayer(const TPlayer* player);
  // The three slots of one side in one update: the partners are ordered once.
  void SetTeam1Players(TPlayer* player1, TPlayer* player2, TPlayer* player3);
  void SetTeam2Players(TPlayer* player1, TPlayer* player2, TPlayer* player3);
  void BeginUpdatePlayers() { ++FPlayersUpdate; }
  // Back at 0 the partners are ordered.
  void EndUpdatePlayers();
  // Women or men first in mixed doubles, or partners by name, as the tournament shows them;
  // a stored rubber whose slots were swapped is saved.
  void OrderPartners();
  // Makes every lined-up player a member of the team of its side (saved), where not yet.
  void CheckTeamPlayers();

  TCodeViolationList& CodeViolations() { return FCodeViolations; }
  // Kept by the cells' SubMatch setter.
  TItemList<TOrderOfPlayItem>& OrderOfPlayItems() { return FOrderOfPlayItems; }
  const TItemList<TOrderOfPlayItem>& OrderOfPlayItems() const { return FOrderOfPlayItems; }

  // ---- values with setters --------------------------------------------------------------
  int32_t Livescore() const { return FLivescore; }
  void SetLivescore(int32_t value);
  int32_t VideoStreaming() const { return FVideoStreaming; }
  void SetVideoStreaming(int32_t value);
  // The stored values, without the status change the setters report (the storage's load).
  void SetLivescoreAsStored(int32_t value) { FLivescore = value; }
  void SetVideoStreamingAsStored(int32_t value) { FVideoStreaming = value; }

  // ---- queries ------------------------------------------------------------------------
  // "MS", "MD1": the type's code, then the number within the type when not 0.
  QString MatchTypeName() const;
  bool Completed() const;
  bool SetPlayed(int32_t setNr) const;
  bool HasScore() const;
  bool IsDoubles() const;
  bool IsTriples() const;
  int32_t NumPlayersPerTeam() const;
  bool PlayersComplete() const;
  // False for a man in a women's type and a woman in a men's type.
  bool IsGenderAllowed(int32_t gender) const;
  // How many filled slots of this rubber hold a player who also plays in the other.
  int32_t NumSamePlayers(const TSubMatch* other) const;
  // Side 1, or side 2 when the tie has home and away reversed; the away side the other.
  TPlayer* HomeTeamPlayer1() const;
  TPlayer* HomeTeamPlayer2() const;
  TPlayer* HomeTeamPlayer3() const;
  TPlayer* AwayTeamPlayer1() const;
  TPlayer* AwayTeamPlayer2() const;
  TPlayer* AwayTeamPlayer3() const;
  // The player printed on line 1-4 (1-2 home, 3-4 away); none for other lines.
  TPlayer* GetPlayerOnLine(int32_t line) const;
  // The place in the playing order of the player's first team membership; 0 without.
  int32_t PlayerOrder(const TPlayer* player) const;
  QString PlayerOrderAsString(const TPlayer* player) const;
  bool OnCourt() const;

  // ---- scores ----------------------------------------------------------------------------
  // Set 1-7, value 1-3 (side 1, side 2, tie-break); ERangeError outside, for all four.
  int32_t GetScores(int32_t setNr, int32_t playerNr) const;
  void SetScores(int32_t setNr, int32_t playerNr, int32_t value);
  int32_t GetCalcScores(int32_t setNr, int32_t playerNr) const;
  void SetCalcScores(int32_t setNr, int32_t playerNr, int32_t value);
  const TScore& Scores() const { return FScores; }
  const TScore& CalcScores() const { return FCalcScores; }
  // Completes a walkover, retirement or default for the winner under the rubber's format.
  void InitCalcScores();
  // Its own format; else the one the league scoring format gives its type; else the default.
  TScoringFormat* GetMatchScoringFormat() const;
  QString Score() const;
  QString ReverseScore() const;
  int32_t GamesFor() const;
  int32_t GamesAgainst() const;
  int32_t SetsFor() const;
  int32_t SetsAgainst() const;
  int32_t SetsPlayed() const;
  int32_t GamesPlayed() const;
  // What the rubber earns side 1 (side 2) in the tie, by the tournament's SubPointsType.
  int32_t TeamPoints1() const;
  int32_t TeamPoints2() const;

  // ---- texts (submatch_texts.cpp) -----------------------------------------------------------
  QString QORMatchID() const;
  QString LogInfo() const;
  // Names by `nameFormat`: 0 first and last name, 1 initials, 2 last name.
  QString AsPress(int32_t nameFormat) const;
  // The SUBMATCH element of the tie's MATCH element; values are escaped.
  QString AsXML() const;

  // ---- plain values -------------------------------------------------------------------------
  QString Code;
  int32_t MatchType = 0;
  int32_t MatchTypeNo = 0;
  int32_t MatchOrder = 0;
  int32_t Winner = 0;
  int32_t ScoreStatus = 0;
  bool Walkover = false;
  bool Retired = false;
  TDateTime StartTime = 0, EndTime = 0, ResultEntered = 0;
  int32_t Duration = 0;
  int32_t Shuttles = 0;
  TScoringFormat* ScoringFormat = nullptr;
  bool ScoreSheetPrinted = false;
  int32_t ResultOverride = 0;
  bool Team1BonusMatch = false, Team2BonusMatch = false;

 private:
  void SetPlayerSlot(int32_t slot, TPlayer* value);
  void MovePlayerSlot(int32_t slot, TPlayer* value);
  void SetSide(int32_t first, TPlayer* player1, TPlayer* player2, TPlayer* player3);
  int32_t TeamPoints(int32_t side) const;
  QString ResultText(bool reverse) const;
  int32_t GamesOfSide(int32_t side) const;

  TMatch* FMatch = nullptr;
  int32_t FMatchID = 0;
  TCourt* FCourt = nullptr;
  TOfficial* FOfficial1 = nullptr;
  TOfficial* FOfficial2 = nullptr;
  TPlayer* FPlayers[6] = {};
  int32_t FLivescore = 0;
  int32_t FVideoStreaming = 0;
  TScore FScores = TScore::Cleared();
  TScore FCalcScores;
  int32_t FPlayersUpdate = 0;
  QString FCacheString;
  TCodeViolationList FCodeViolations;
  TItemList<TOrderOfPlayItem> FOrderOfPlayItems;
};

class TSubMatches : public TCollection<TSubMatch> {
 public:
  using TCollection::TCollection;
  // None for a blank text; else the first rubber whose federation identifier equals the
  // text (compared as it stands) without regard to case.
  TSubMatch* ItemByQORID(const QString& qorId) const;
};
