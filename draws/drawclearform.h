#pragma once

#include "foundation/stringtable.h"

#include <QString>
#include <vector>

class TDraw;
class TMatchList;
class TTournament;

namespace str::drawclear {
inline constexpr TStringEntry Caption{0, "Clear Draws"};
inline constexpr TStringEntry SelectDraws{0, "Select the draws you wish to clear"};
inline constexpr TStringEntry Draw{0, "Draw"};
inline constexpr TStringEntry Type{0, "Type"};
inline constexpr TStringEntry Size{0, "Size"};
inline constexpr TStringEntry Consolation{0, "Consolation"};
inline constexpr TStringEntry Playoff{0, "Playoff"};
inline constexpr TStringEntry Entries{0, "Entries"};
inline constexpr TStringEntry Times{0, "Times"};
inline constexpr TStringEntry Results{0, "Results"};
inline constexpr TStringEntry Officials{0, "Officials"};
inline constexpr TStringEntry Links{0, "Links"};
inline constexpr TStringEntry None{0, "None"};
inline constexpr TStringEntry All{0, "All"};
}  // namespace str::drawclear

// Clears chosen parts (entries, times, results, officials, links) of any number of draws.
class TDrawClearForm {
 public:
  struct TRow {
    TDraw* Draw = nullptr;
    QString Name, Type, Size, Consolation, Playoff;
    bool Checked = false;
  };

  // One row per draw of every event: events in collection order, draws in each event's order.
  explicit TDrawClearForm(TTournament& tournament);

  std::vector<TRow> Rows;
  bool ClearEntries = false;
  bool ClearTimes = false;
  bool ClearResults = false;
  bool ClearOfficials = false;
  bool ClearLinks = false;

  void CheckAll();
  void CheckNone();
  // Clears every checked draw in one bulk change; the change is committed also when a draw
  // fails, and the failure raised afterwards.
  void Apply();

  // Clears every match of the draw (and its reverse) with the options, then updates the
  // event's status. The match list is accepted and not used.
  static void Execute(TDraw* draw, TMatchList* matchList, bool clearTimes, bool clearResults,
                      bool clearCourts, bool clearPlayers, bool clearLinks, bool clearOfficials);

 private:
  TTournament& FTournament;
};
