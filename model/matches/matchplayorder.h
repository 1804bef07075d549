#pragma once

#include "model/kernel/ownedlist.h"

#include <cstdint>

class TMatch;

// The rubber of a type and number within the type is played as number PlayOrder.
class TMatchPlayOrder {
 public:
  int32_t MatchType = 0;
  int32_t MatchTypeNo = 0;
  int32_t PlayOrder = 0;
};

// A team format's order of play of a tie's rubbers, in the order the rubbers are played.
class TMatchPlayerOrderList : public TOwnedList<TMatchPlayOrder> {
 public:
  void AddPlayOrder(int32_t matchType, int32_t matchTypeNo, int32_t playOrder);
  // Gives the tie's rubbers their play order (saving those that change), then sorts them by it.
  void SetMatchPlayOrder(TMatch* teamMatch) const;
  // Every rubber the list names exists in the tie, and no two played one after the other
  // share a player.
  bool CheckMatch(const TMatch* teamMatch) const;

  bool IsDefault = false;
};

// The play orders a team format offers.
class TMatchPlayerOrderListCollection : public TOwnedList<TMatchPlayerOrderList> {
 public:
  // The first list marked default; none without.
  TMatchPlayerOrderList* GetDefault() const;
};
