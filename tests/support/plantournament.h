#pragma once

#include <cstdint>
#include <vector>

class TDraw;
class TMatch;
class TTournament;

// Builds tournaments for planning runs, the same for the same seed: days of half-hour slots,
// courts at one location counted per court, and events cycling through singles knock-outs,
// doubles knock-outs and singles round robins until they hold at least the asked number of
// matches. Players come from one pool and each enters two to four events (partners of a
// doubles pair both from the pool), so rest times and limits bind across events. Nothing is
// saved; ids are given as a load would and the match lists are classified.
//
//   TTournament t;
//   TPlanTournament plan(t, {.Matches = 750, .Seed = 3});
//   for (TMatch* match : plan.PlanOrder()) ...
class TPlanTournament {
 public:
  struct TOptions {
    int32_t Matches = 100;
    uint32_t Seed = 1;
    int32_t Days = 7;
    // Half-hour slots from 09:00.
    int32_t SlotsPerDay = 24;
    int32_t Courts = 40;
    // Lines of the knock-outs; round robins are groups of four.
    int32_t DrawSize = 16;
    // The first tournament day.
    int32_t Year = 2026, Month = 6, Day = 1;
  };

  TPlanTournament(TTournament& tournament, const TOptions& options);

  TTournament& Tournament() const { return FTournament; }
  const std::vector<TDraw*>& Draws() const { return FDraws; }
  // The real matches in draw order and, within a draw, from the first round to the final
  // (round robins in their grid order); one of each pair of reverse twins.
  std::vector<TMatch*> PlanOrder() const;
  int32_t MatchCount() const;

 private:
  TTournament& FTournament;
  std::vector<TDraw*> FDraws;
};
