#pragma once

#include "foundation/stringtable.h"
#include "reports/engine/integersettings.h"

#include <QString>
#include <cstdint>
#include <functional>

class IReportRunner;
class TPlayerList;
class TTournament;

namespace str::activeplayers {
inline constexpr TStringEntry Caption{0, "Active Players"};
inline constexpr TStringEntry Prompt{0, "Select the minimum number of events:"};
}  // namespace str::activeplayers

// The logic of "Active Players": the minimum number of events a player is still active in,
// kept in the tournament setting "NumActivePlayers", and the report of those players.
class TActivePlayersForm {
 public:
  using TSettingsAccess = TIntegerSettings;
  static constexpr int32_t MinimumLow = 1;
  static constexpr int32_t MinimumHigh = 10;

  TActivePlayersForm(TTournament& tournament, TSettingsAccess settings, IReportRunner& runner);

  int32_t Minimum = 1;

  // FormCreate: the stored minimum, kept within the spin box's range.
  void Load();
  // OK: stores the minimum and prints the players active in at least that many events.
  void Ok();

  // Every player of the tournament with at least `minimum` active events, by gender.
  static void CollectPlayers(const TTournament& tournament, int32_t minimum, TPlayerList& list);

 private:
  TTournament& FTournament;
  TSettingsAccess FSettings;
  IReportRunner& FRunner;
};
