#pragma once

#include "foundation/stringtable.h"
#include "reports/engine/tournamentsettingsaccess.h"

#include <QStringList>
#include <vector>

class IReportRunner;
class TEvent;
class TTournament;

namespace str::printdrawgroup {
inline constexpr TStringEntry Caption{0, "Print Draw Group"};
inline constexpr TStringEntry Event{0, "Event"};
inline constexpr TStringEntry ShowCourt{0, "Show court"};
inline constexpr TStringEntry ShowStartTime{0, "Show starttime"};
inline constexpr TStringEntry Extra{0, "Extra:"};
inline constexpr TStringEntry None{0, "<None>"};
inline constexpr TStringEntry Country{0, "Country"};
inline constexpr TStringEntry Club{0, "Club"};
inline constexpr TStringEntry State{0, "State"};
}  // namespace str::printdrawgroup

// The logic of "Print Draw Group": the events that have round robins (all ticked), whether
// the groups show the start time and the court, and the extra after every name; kept in the
// tournament's settings on OK.
class TPrintDrawGroupForm {
 public:
  struct TEventRow {
    TEvent* Event = nullptr;
    QString Caption;
    bool Checked = true;
  };

  TPrintDrawGroupForm(TTournament& tournament, TTournamentSettingsAccess settings, IReportRunner& runner);

  std::vector<TEventRow> EventRows;
  int SelectedRow = -1;
  bool ShowStartTime = true;
  bool ShowCourt = true;
  QStringList ExtraChoices;  // "<None>", "Country", the member number's caption, "Club", "State"
  int Extra = 0;

  // FormCreate and FormShow: the choices, the stored options and the events.
  void Create();
  void CheckAll(bool checked);
  // OK: stores the options, then prints the round robins of the ticked events when a row is
  // selected or there is a draw to print; true when the dialog closes.
  bool Ok();

 private:
  TTournament& FTournament;
  TTournamentSettingsAccess FSettings;
  IReportRunner& FRunner;
};
