#pragma once

#include "foundation/stringtable.h"

#include <cstdint>
#include <vector>

class IClock;
class TLocation;
class TMatchList;
class TTournament;
class TTournamentDay;

namespace str::matchnumbers {
inline constexpr TStringEntry Caption{0, "Match Numbers"};
inline constexpr TStringEntry Location{0, "Location:"};
inline constexpr TStringEntry All{0, "<All>"};
inline constexpr TStringEntry StartValue{0, "Start Value:"};
inline constexpr TStringEntry Matches{0, "Matches:"};
}  // namespace str::matchnumbers

// Gives the matches of one tournament day, optionally of one location, consecutive match
// numbers in the order in which they are played.
class TMatchNumbersForm {
 public:
  // Selects the first day that is today or later by the clock; none when all lie in the past.
  TMatchNumbersForm(TTournament& tournament, const IClock& clock);

  // The days of the list, in the tournament's order.
  const std::vector<TTournamentDay*>& Days() const { return FDays; }
  TTournamentDay* Day() const { return FDay; }
  // None: every location ("<All>").
  TLocation* Location() const { return FLocation; }
  // How many matches Apply would number.
  int32_t MatchCount() const { return FMatchCount; }
  int32_t StartValue = 1;

  // Both count again.
  void SelectDay(TTournamentDay* day);
  void SelectLocation(TLocation* location);

  // The day's scheduled and finished matches, of the chosen location only when one is chosen,
  // by time and then by their order in the slot.
  void CollectMatches(TMatchList& list) const;
  // Numbers the matches from the start value, each reverse twin with its match, and saves them
  // in one bulk change that is committed also when a save fails. Returns how many matches
  // were numbered; nothing without a day.
  int32_t Apply();

 private:
  void Recount();

  TTournament& FTournament;
  std::vector<TTournamentDay*> FDays;
  TTournamentDay* FDay = nullptr;
  TLocation* FLocation = nullptr;
  int32_t FMatchCount = 0;
};
