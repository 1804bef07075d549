#pragma once

#include "model/vocabulary/vocabulary.h"

#include <cstdint>

// Progress counters of a draw, a stage or an event.
struct TDrawStats {
  int32_t Progress = 0;  // results per match in percent
  int32_t NumEntriesInDraw = 0;
  int32_t NumMatches = 0;
  int32_t NumResults = 0;
  int32_t NumScheduled = 0;
  int32_t NumNotScheduled = 0;
  int32_t NumEntries = 0;
  int32_t NumDraws = 0;

  void Clear() { *this = TDrawStats(); }
  // Adds the five draw sums of another set of counters (checked: an overflow raises).
  void AddDrawSums(const TDrawStats& other);
  // NumResults / NumMatches × 100, halves to even; 0 without matches.
  void UpdateProgress();
};

TEventStatus EventStatusFromDrawStats(const TDrawStats& stats);
