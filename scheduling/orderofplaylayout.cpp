#include "scheduling/orderofplaylayout.h"

#include "foundation/programcontext.h"
#include "model/kernel/tournament.h"
#include "model/matches/match.h"
#include "model/people/playerlist.h"
#include "model/venue/court.h"
#include "model/venue/orderofplay.h"
#include "model/venue/orderofplayitem.h"

#include <algorithm>
#include <cstdlib>

namespace {

// The potential players of a cell's match, sorted so that two cells compare in one merge.
std::vector<const TPlayer*> SortedPotentialPlayers(const TOrderOfPlayItem* item) {
  std::vector<const TPlayer*> result;
  if (!item->Match())
    return result;
  TPlayerList players;
  item->Match()->GetPotentialPlayers(players);
  result.assign(players.begin(), players.end());
  std::sort(result.begin(), result.end());
  result.erase(std::unique(result.begin(), result.end()), result.end());
  return result;
}

bool CellsShareAPlayer(const std::vector<const TPlayer*>& a, const std::vector<const TPlayer*>& b) {
  auto i = a.begin();
  auto j = b.begin();
  while (i != a.end() && j != b.end()) {
    if (*i == *j)
      return true;
    if (std::less<const TPlayer*>()(*i, *j))
      ++i;
    else
      ++j;
  }
  return false;
}

bool SameUmpire(const TMatch* match, const TMatch* other) {
  return other && other->Official1() == match->Official1();
}

}  // namespace

TOrderOfPlayLayout::TOrderOfPlayLayout(TTournament& tournament, TOrderOfPlay& orderOfPlay,
                                       const TLocation* location)
    : FOrderOfPlay(orderOfPlay) {
  orderOfPlay.GetVisibleCourts(location, FVisibleCourts);
  const int32_t rounds = std::max(orderOfPlay.NumRounds, 0);
  FCells.reserve(size_t(rounds) * size_t(FVisibleCourts.Count()));
  for (int32_t round = 1; round <= rounds; ++round)
    for (TCourt* court : FVisibleCourts) {
      const int32_t planning = round * 1000 + court->ID();
      TOrderOfPlayItem* item =
          tournament.OrderOfPlayItems().OOPItemByOOPPlanning(orderOfPlay.ID(), planning);
      if (!item) {
        item = tournament.OrderOfPlayItems().Add();
        item->Planning = planning;
        item->SetOrderOfPlay(&orderOfPlay);
      }
      FCells.push_back(item);
    }
}

int32_t TOrderOfPlayLayout::RowCount() const {
  return 8 * std::max(FOrderOfPlay.NumRounds, 0) + 1;
}

int32_t TOrderOfPlayLayout::TagAt(int32_t column, int32_t row) const {
  const TOrderOfPlayItem* item = ItemAt(column, row);
  return item ? item->Planning : 0;
}

TOrderOfPlayItem* TOrderOfPlayLayout::ItemAt(int32_t column, int32_t row) const {
  if (row < 1 || row >= RowCount() || column < 1 || column >= ColumnCount())
    return nullptr;
  return FCells[size_t(RoundOfRow(row) - 1) * size_t(FVisibleCourts.Count()) + size_t(column - 1)];
}

TOrderOfPlayLayout::TLineStyle TOrderOfPlayLayout::LineStyle(int32_t line) {
  switch (line) {
    case 1:
      return {1, 10, true, true};
    case 2:
      return {2, 8, true, true};
    case 5:
      return {5, 8, false, true};
    case 8:
      return {8, 10, true, false};
    default:
      return {line, 10, false, true};
  }
}

void TOrderOfPlayLayout::CheckConflicts(TOrderOfPlay& orderOfPlay) {
  TOrderOfPlayItemList& items = orderOfPlay.OrderOfPlayItems();
  const int32_t count = items.Count();
  std::vector<std::vector<const TPlayer*>> players(static_cast<size_t>(count));
  std::vector<int32_t> rounds(static_cast<size_t>(count));
  for (int32_t i = 0; i < count; ++i) {
    items[i]->Highlight = 0;
    players[size_t(i)] = SortedPotentialPlayers(items[i]);
    rounds[size_t(i)] = items[i]->RoundNr();
  }
  for (int32_t i = 0; i < count; ++i) {
    if (players[size_t(i)].empty())
      continue;
    for (int32_t j = i + 1; j < count; ++j) {
      if (players[size_t(j)].empty() || !CellsShareAPlayer(players[size_t(i)], players[size_t(j)]) ||
          items[i]->Match()->IsExclusiveWith(items[j]->Match()))
        continue;
      const int32_t level = ConflictLevel(std::abs(rounds[size_t(i)] - rounds[size_t(j)]));
      items[i]->Highlight = std::max(items[i]->Highlight, level);
      items[j]->Highlight = std::max(items[j]->Highlight, level);
    }
  }
}

int32_t TOrderOfPlayLayout::ConflictLevel(int32_t roundDistance) {
  switch (roundDistance) {
    case 0:
      return 4;
    case 1:
      return 3;
    case 2:
      return 2;
    default:
      return 1;
  }
}

uint32_t TOrderOfPlayLayout::HighlightColor(int32_t level, bool strong) {
  switch (level) {
    case 4:
      return strong ? 0xF51C1C : 0xFB8281;
    case 3:
      return strong ? 0xFF641E : 0xFF8C3C;
    case 2:
      return strong ? 0xFFDD01 : 0xFFF49E;
    case 1:
      return strong ? 0x5FC761 : 0xAFE9B0;
    default:
      return 0xFFFFFF;
  }
}

bool TOrderOfPlayLayout::UmpireClash(const TMatch* match) {
  const int edition = Edition();
  if (edition != edRERUD && edition != edDEZURA && edition != edMVJX && edition != edRUREDI &&
      edition != edZIVOVA)
    return false;
  if (!match || !match->Official1())
    return false;
  return SameUmpire(match, match->Source1()) || SameUmpire(match, match->Source2()) ||
         SameUmpire(match, match->WinnerTo());
}

void TOrderOfPlayLayout::LinePlayers(const TOrderOfPlayItem& item, int32_t line, TPlayer*& first,
                                     TPlayer*& second) {
  // Players holds, in order, the pairs of lines 4, 3, 6 and 7.
  int32_t pair = -1;
  switch (line) {
    case 3:
      pair = 1;
      break;
    case 4:
      pair = 0;
      break;
    case 6:
      pair = 2;
      break;
    case 7:
      pair = 3;
      break;
    default:
      break;
  }
  first = pair < 0 ? nullptr : item.Players[pair][0];
  second = pair < 0 ? nullptr : item.Players[pair][1];
}

TMatch* TOrderOfPlayLayout::ClearCell(TOrderOfPlayItem& item) {
  TMatch* match = item.Match();
  item.SetMatch(nullptr);
  item.SetSubMatch(nullptr);
  item.Text.clear();
  item.ToFinish = false;
  item.Save();
  if (match)
    match->SetPlayTimeFromOOP();
  return match;
}

std::vector<TOrderOfPlayItem*> TOrderOfPlayLayout::ClearRow(TOrderOfPlay& orderOfPlay, int32_t round) {
  std::vector<TOrderOfPlayItem*> cleared;
  // A copy: a cell leaves no list by being emptied, but the hooks it fires may touch them.
  std::vector<TOrderOfPlayItem*> cells(orderOfPlay.OrderOfPlayItems().begin(),
                                       orderOfPlay.OrderOfPlayItems().end());
  for (TOrderOfPlayItem* item : cells)
    if (item->RoundNr() == round) {
      ClearCell(*item);
      cleared.push_back(item);
    }
  return cleared;
}

std::vector<TOrderOfPlayItem*> TOrderOfPlayLayout::FillRow(TOrderOfPlayItem& item) {
  std::vector<TOrderOfPlayItem*> changed;
  TOrderOfPlay* orderOfPlay = item.OrderOfPlay();
  if (!orderOfPlay)
    return changed;
  const TCourt* court = item.Court();
  const TLocation* location = court ? court->Location() : nullptr;
  for (TOrderOfPlayItem* other : orderOfPlay->OrderOfPlayItems()) {
    if (other == &item || other->RoundNr() != item.RoundNr())
      continue;
    const TCourt* otherCourt = other->Court();
    if (!otherCourt || otherCourt->Location() != location)
      continue;
    other->Time = item.Time;
    other->OrderOfPlayType = item.OrderOfPlayType;
    other->Save();
    changed.push_back(other);
  }
  return changed;
}

void TOrderOfPlayLayout::DropCells(TOrderOfPlay& orderOfPlay) {
  std::vector<TMatch*> matches;
  for (const TOrderOfPlayItem* cell : orderOfPlay.OrderOfPlayItems()) {
    const TCourt* court = cell->Court();
    const bool dropped =
        !court || !orderOfPlay.Courts().Contains(court) || cell->RoundNr() > orderOfPlay.NumRounds;
    if (dropped && cell->Match())
      matches.push_back(cell->Match());
  }
  orderOfPlay.CheckCourtMatches();
  for (TMatch* match : matches)
    match->SetPlayTimeFromOOP();
}

QString TOrderOfPlayLayout::Dump() const {
  QString result;
  const int32_t rounds = std::max(FOrderOfPlay.NumRounds, 0);
  for (int32_t round = 1; round <= rounds; ++round)
    for (int32_t column = 1; column < ColumnCount(); ++column) {
      const TOrderOfPlayItem* item = ItemAt(column, 8 * (round - 1) + 1);
      result += QStringLiteral("R%1 %2: %3 [%4]\n")
                    .arg(round)
                    .arg(FVisibleCourts[column - 1]->Name)
                    .arg(item->Match() ? QString::number(item->Match()->Planning()) : QStringLiteral("-"))
                    .arg(item->Highlight);
    }
  return result;
}
