#pragma once

#include <array>
#include <cstdint>
#include <optional>

struct TFinishedLiveMatch;
class TMatchPropertiesForm;

// What a result reported finished by the court controller puts into the match dialog before
// it is shown, seen from the match's own sides.
struct TLivePrefill {
  struct TRow {
    int32_t Games1 = 0, Games2 = 0;
    std::optional<int32_t> TieBreak;
    bool operator==(const TRow&) const = default;
  };
  // Seven set rows; a row left alone is empty.
  std::array<std::optional<TRow>, 7> Rows;
  int32_t WinnerButton = 0;  // 1 side 1, 2 side 2, 3 draw, 0 none
  int32_t Duration = 0;
  int32_t Shuttles = 0;
  int32_t ScoreStatus = 0;
};

// Tennis: set k fills row k with the games of its last game, and a 7-6 or 6-7 row takes the
// smaller point score of that game's last point as its tie-break. Other sports: the games of
// the first set fill the rows with their last point scores. `reversed` for a match whose home
// and away are exchanged.
TLivePrefill LivePrefill(const TFinishedLiveMatch& live, bool tennis, bool reversed);

// Puts the pre-fill into the match dialog's form after its match was loaded: the rows it
// fills, the winner it names, duration, shuttles and the winner's score status (no status
// chosen when the list does not offer it).
void ApplyLivePrefill(const TLivePrefill& prefill, TMatchPropertiesForm& form);
