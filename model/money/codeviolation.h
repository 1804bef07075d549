#pragma once

#include "foundation/currency.h"
#include "foundation/datetime.h"
#include "model/kernel/collection.h"
#include "model/kernel/itemlist.h"

#include <QString>

class TEvent;
class TMatch;
class TOfficial;
class TPlayer;
class TSubMatch;

enum : int32_t { otEntryOffence = 1 };

// A penalty of a player: a code violation on court (in a match or rubber) or, with
// OffenceType 1, an entry offence such as a late withdrawal or a no-show.
class TCodeViolation : public TEntity {
 public:
  explicit TCodeViolation(TCollectionBase* collection);

  // Always written at once, never queued.
  void Save();
  // Leaves its match, rubber and player first.
  void Delete();

  TMatch* Match() const { return FMatch; }
  // Moves the item between the matches' CodeViolations lists.
  void SetMatch(TMatch* value);
  TSubMatch* SubMatch() const { return FSubMatch; }
  // Moves the item between the rubbers' CodeViolations lists.
  void SetSubMatch(TSubMatch* value);
  TPlayer* Player() const { return FPlayer; }
  // Moves the item between the players' CodeViolations lists.
  void SetPlayer(TPlayer* value);

  bool IsEntryOffence() const { return OffenceType == otEntryOffence; }
  // Sets Code of an entry offence of a player from its kind, the player's place in the main
  // draw, the prize money of the player's gender and the edition; nothing otherwise.
  void CalculateOffence();
  // The violation may be appealed without a hearing.
  bool AutoAppeal() const;
  // The section letter of the federation's offence report.
  QString QORReportSection() const;

  QString ForeignID;
  int32_t OffenceType = 0;  // 1 entry offence, else a code violation in a match
  int32_t Step = 0;         // penalty step: 1 warning, 2 point, 3 game, 4 default, ...
  QString SetScore;
  QString GameScore;
  QString PointsScore;
  int32_t Code = 0;
  QString Description;
  int32_t SortOrder = 0;  // among the violations of one match
  TOfficial* Official = nullptr;
  TDateTime Date = 0;  // today (no time) at creation
  Currency Fine;
  int32_t EntryOffence = 0;  // the kind of an entry offence
  TEvent* Event = nullptr;   // the event of an entry offence
  int32_t WithdrawalMethod = 0;
  int32_t Reason = 0;
  bool FollowUp = false;
  QString TournamentKey;

 private:
  TMatch* FMatch = nullptr;
  TSubMatch* FSubMatch = nullptr;
  TPlayer* FPlayer = nullptr;
};

class TCodeViolations : public TCollection<TCodeViolation> {
 public:
  using TCollection::TCollection;
  // The plain references to an event or official that is being freed are cleared (unsaved).
  void ForgetEvent(const TEvent* event);
  void ForgetOfficial(const TOfficial* official);
};

// Violations of a match, rubber or player. The three sorts need a player on every item.
class TCodeViolationList : public TItemList<TCodeViolation> {
 public:
  TCodeViolation* FindEntryOffence(const TPlayer* player, const TEvent* event) const;
  Currency TotalFines() const;
  // Player's last and first name, match ID, SortOrder.
  void Sort();
  // Short code text, day, player's last and first name, match ID, Step, SortOrder.
  void SortCode();
  // Report section, day, player's last and first name, match ID, SortOrder.
  void SortQOR();
};
