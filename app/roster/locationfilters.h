#pragma once

#include <QString>
#include <cstdint>
#include <vector>

class TLocation;
class TTournament;

// One entry of a location filter box: "All" carries no location and no picture.
struct TLocationFilterItem {
  QString Caption;
  TLocation* Location = nullptr;
  int32_t ImageIndex = -1;
};

// The items of the three location filter boxes (court usage, matches, order of play) and
// which one each shows first; the boxes only copy them.
struct TLocationFilters {
  std::vector<TLocationFilterItem> CourtUsage;
  std::vector<TLocationFilterItem> Matches;
  std::vector<TLocationFilterItem> OrderOfPlay;
  int32_t CourtUsageIndex = 0;
  int32_t MatchesIndex = 0;
  int32_t OrderOfPlayIndex = 0;
};

// "All", then one item per location in collection order. With court counts the caption
// reads "name (6 courts)" in the sport's lower-case plural, as the court usage box shows it.
std::vector<TLocationFilterItem> LocationFilterItems(const TTournament& tournament, bool withCourtCounts);

// The three boxes' items; the matches box starts on the tournament's location filter.
TLocationFilters FillLocationFilters(const TTournament& tournament);

// The index of the item carrying the location; 0 ("All") for none or an unknown one.
int32_t LocationFilterIndex(const std::vector<TLocationFilterItem>& items, const TLocation* location);

// What the order-of-play page counts for the status line: its rows times its courts, the
// cells that hold a match, and those whose match has no winner.
struct TOrderOfPlayCounts {
  int32_t Cells = 0;
  int32_t Matches = 0;
  int32_t NotFinished = 0;
};

// The status line's count text of a page (the page numbers of ShowPage); the order-of-play
// page passes its counts, none without an active view.
QString StatusCountText(int32_t page, const TTournament& tournament, const TOrderOfPlayCounts* orderOfPlay);
