#pragma once

#include "foundation/stringtable.h"
#include "reports/engine/tournamentsettingsaccess.h"

#include <QStringList>

class IReportRunner;
class IUserInterface;
class TTournament;

namespace str::printwinners {
inline constexpr TStringEntry Caption{0, "Winners"};
inline constexpr TStringEntry Semis{0, "Print semi finalists"};
inline constexpr TStringEntry ConsWinner{0, "Print consolation winners"};
inline constexpr TStringEntry ConsRunnerUp{0, "Print consolation runner-up"};
inline constexpr TStringEntry ExtraNone{0, "<None>"};
}  // namespace str::printwinners

// The logic of "Winners": which places the list holds and what the extra column shows, kept
// in the tournament's settings when the list has been shown.
class TPrintWinnersForm {
 public:
  TPrintWinnersForm(TTournament& tournament, TTournamentSettingsAccess settings, IReportRunner& runner,
                    IUserInterface& ui);

  bool Semis = false;
  bool ConsWinner = true;
  bool ConsRunnerUp = false;
  QStringList ExtraChoices;  // "<None>", "Country", "Club", "State"
  int ExtraIndex = 2;        // -1: nothing chosen

  // FormCreate: the choices and the stored settings.
  void Create();
  // OK: the winners list in the preview, then the settings are stored.
  void Ok();

 private:
  TTournament& FTournament;
  TTournamentSettingsAccess FSettings;
  IReportRunner& FRunner;
  IUserInterface& FUI;
};
