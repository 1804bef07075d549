#pragma once

#include "foundation/datetime.h"
#include "links/livescore/set.h"

#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

namespace livescore {

class TCourt;

// A match the court controller reported finished, copied off its court so that the court can
// take the next match: who played, the winner, and the sets with their games and each game's
// last point score. Not the tournament model's match.
class TMatch {
 public:
  TMatch() : FSets(nullptr) {}
  TMatch(const TMatch&) = delete;
  TMatch& operator=(const TMatch&) = delete;

  // The copy of what the court holds, read under the court's lock.
  static std::unique_ptr<TMatch> FromCourt(const TCourt& court);

  int32_t ID = 0;
  int32_t CourtID = 0;
  QString CourtCode;
  QString Round;
  TDateTime PlannedTime = 0;
  QString Event;
  int32_t EventGender = 0;
  bool DoubleEvent = false;
  QString Official1, Official2;
  QString Team1, Team2;
  QString Team1Flag, Team2Flag;
  int32_t Team1XJXID = 0, Team2XJXID = 0;
  int32_t Team1Points = 0, Team2Points = 0;
  QString Team1Player1, Team1Player2, Team2Player1, Team2Player2;
  int32_t Team1Player1XJXID = 0, Team1Player2XJXID = 0, Team2Player1XJXID = 0, Team2Player2XJXID = 0;
  QString Team1Player1MemberID, Team1Player2MemberID, Team2Player1MemberID, Team2Player2MemberID;
  QString Team1Player1Number, Team1Player2Number, Team2Player1Number, Team2Player2Number;
  int32_t Winner = 0;
  int32_t WinnerScoreStatus = 0;
  int32_t Duration = 0;
  int32_t ShuttlesUsed = 0;

  TSets& Sets() { return FSets; }
  const TSets& Sets() const { return FSets; }

 private:
  TSets FSets;
};

// The finished-match copies, oldest first.
class TMatches {
 public:
  TMatch* Add(std::unique_ptr<TMatch> match);
  int Count() const { return int(FItems.size()); }
  TMatch* GetItem(int index) const;  // raises ERangeError outside the list
  void Delete(int index);
  // The first copy (from the oldest) of that match; none.
  TMatch* FindFirst(int32_t id) const;
  // The last copy (from the newest) of that match; -1 for none.
  int LastIndexOf(int32_t id) const;
  void Clear() { FItems.clear(); }

 private:
  std::vector<std::unique_ptr<TMatch>> FItems;
};

}  // namespace livescore
