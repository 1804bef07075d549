#pragma once

#include "foundation/stringtable.h"
#include "reports/engine/tournamentsettingsaccess.h"

#include <QString>
#include <vector>

class IReportRunner;
class IUserInterface;
class TEntryList;
class TEvent;
class TReportColumn;
class TTournament;
class TWorkbookWriter;

namespace str::printfinalpositions {
inline constexpr TStringEntry Caption{0, "Print Final Positions"};
inline constexpr TStringEntry Event{0, "Event"};
inline constexpr TStringEntry ShowMemberID{0, "Show Member-ID"};
inline constexpr TStringEntry ShowNone{0, "<None>"};
inline constexpr TStringEntry ShowCountry{0, "Country"};
inline constexpr TStringEntry ShowCounty{0, "County"};
inline constexpr TStringEntry ShowState{0, "State"};
inline constexpr TStringEntry ShowClub{0, "Club"};
inline constexpr TStringEntry MemberID1{0, "Member ID1"};
inline constexpr TStringEntry MemberID2{0, "Member ID2"};
inline constexpr TStringEntry Player{0, "Player"};
inline constexpr TStringEntry Position{0, "Position"};
inline constexpr TStringEntry Position2{0, "Position2"};
}  // namespace str::printfinalpositions

// The logic of "Print Final Positions": the events (all ticked), the member id and the
// extra column with their stored choices, the report and the workbook of the places. The
// federation editions hide the extra column and print none; their stored choice, shared
// with the match sheets, is left as it is.
class TPrintFinalPositionsForm {
 public:
  struct TEventRow {
    TEvent* Event = nullptr;
    QString Caption;
    int32_t ImageIndex = -1;  // the event status's picture
    bool Checked = true;
  };
  // A choice of the "Show:" list and the number stored for it.
  struct TShowChoice {
    QString Caption;
    int32_t Number = 0;
  };

  TPrintFinalPositionsForm(TTournament& tournament, TTournamentSettingsAccess settings, IReportRunner& runner,
                           IUserInterface& ui);

  std::vector<TEventRow> EventRows;
  bool MemberID = false;
  std::vector<TShowChoice> ShowChoices;
  int ShowIndex = -1;  // -1: nothing chosen
  bool ShowVisible = true;

  // FormCreate: the events, the choices and the stored options.
  void Create();
  void CheckAll(bool checked);
  std::vector<TEvent*> CheckedEvents() const;
  // The columns printed: the narrow one, the place, the name, then as chosen.
  std::vector<const TReportColumn*> Columns() const;
  // Preview (true) or Print: stores the options, then runs the report.
  bool RunReport(bool preview);
  // Asks for the workbook and writes a sheet per ticked event; nothing is stored.
  void ExportToExcel();

  static void WriteEventSheet(TWorkbookWriter& workbook, const TEvent& event, const TEntryList& entries);

 private:
  void SaveSettings();
  int32_t ShowNumber() const;

  TTournament& FTournament;
  TTournamentSettingsAccess FSettings;
  IReportRunner& FRunner;
  IUserInterface& FUI;
};
