#pragma once

#include "model/people/player.h"
#include "model/people/playerlist.h"

#include <algorithm>
#include <utility>
#include <vector>

// Sorts the list by a key that is costly to compute (a walk over the player's entries or
// payments): each key once per sort instead of once per comparison, then by name and ID,
// in the list's direction. Stable, so players equal in all three keep their order.
template <class KeyOf, class CompareKeys>
void SortPlayersByKey(TPlayerList& list, KeyOf keyOf, CompareKeys compareKeys) {
  using TKey = decltype(keyOf(static_cast<const TPlayer*>(nullptr)));
  std::vector<std::pair<TKey, TPlayer*>> rows;
  rows.reserve(size_t(list.Count()));
  for (TPlayer* player : list)
    rows.emplace_back(keyOf(player), player);
  const bool descending = !list.SortAscending;
  std::stable_sort(rows.begin(), rows.end(), [&](const auto& a, const auto& b) {
    int result = compareKeys(a.first, b.first);
    if (result == 0)
      result = TPlayerList::CompareName(a.second, b.second);
    if (result == 0)
      result = (a.second->ID() > b.second->ID()) - (a.second->ID() < b.second->ID());
    return descending ? result > 0 : result < 0;
  });
  std::vector<TPlayer*>& data = list.Data();
  for (size_t i = 0; i < rows.size(); ++i)
    data[i] = rows[i].second;
}
