#pragma once

#include "foundation/stringtable.h"

#include <QString>
#include <cstdint>

class TTournament;

namespace str::overview {
inline constexpr TStringEntry NoTournament{0, "No tournament is open."};
inline constexpr TStringEntry File{0, "File"};
inline constexpr TStringEntry Players{0, "Players"};
inline constexpr TStringEntry Events{0, "Events"};
inline constexpr TStringEntry Draws{0, "Draws"};
inline constexpr TStringEntry Matches{0, "Matches"};
}  // namespace str::overview

// What the overview page counts of the open tournament.
struct TOverviewCounts {
  int32_t Players = 0;
  int32_t Events = 0;
  int32_t Draws = 0;
  int32_t Matches = 0;  // real matches, not the draw positions that only hold an entry
  bool operator==(const TOverviewCounts&) const = default;
};
TOverviewCounts CountTournament(const TTournament& tournament);

// The overview page: the tournament's name (the file's, when it has none), its file and the
// counts; every text escaped.
// Without a tournament, the program's title and a line saying none is open.
QString OverviewHtml(const QString& title, bool open, const QString& name, const QString& fileName,
                     const TOverviewCounts& counts);
