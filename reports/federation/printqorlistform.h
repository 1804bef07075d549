#pragma once

#include "controls/formfields.h"
#include "foundation/stringtable.h"
#include "model/information/reportcolumn.h"
#include "model/people/entrylist.h"
#include "reports/federation/qorcontacts.h"
#include "reports/federation/qrplayerlist.h"
#include "reports/federation/qrqorlist.h"

#include <functional>
#include <optional>
#include <vector>

class IReportRunner;
class IReportSettings;
class IUserInterface;
class TEntry;
class TEvent;
class TTournament;

namespace str::printqorlist {
inline constexpr TStringEntry Caption{0, "Print Entry Lists"};
inline constexpr TStringEntry CaptionGeneral{0, "Print Sign In Lists"};
inline constexpr TStringEntry ReportColumn{0, "Report"};
inline constexpr TStringEntry EventColumn{0, "Event"};
inline constexpr TStringEntry SignInPages{0, "Nr. of sign-in pages:"};
inline constexpr TStringEntry SignInOrder{0, "Sign-in Order:"};
inline constexpr TStringEntry Deadline{0, "Deadline:"};
inline constexpr TStringEntry PlaceLabel{0, "Place:"};
inline constexpr TStringEntry FreeTextLabel{0, "Free Text:"};
inline constexpr TStringEntry FreeTextHint{0, "(Leave blank to show deadline)"};
inline constexpr TStringEntry ShowLabel{0, "Show:"};
inline constexpr TStringEntry Preview{0, "Preview"};
inline constexpr TStringEntry Print{0, "Print"};
inline constexpr TStringEntry Excel{0, "Excel"};
inline constexpr TStringEntry Close{0, "Close"};
inline constexpr TStringEntry WorkbookFilter{0, "XLSX (*.xlsx)|*.xlsx"};
// "Show:"
inline constexpr TStringEntry ShowNone{0, "<None>"};
inline constexpr TStringEntry ShowCountry{0, "Country"};
inline constexpr TStringEntry ShowCounty{0, "County"};
inline constexpr TStringEntry ShowState{0, "State"};
inline constexpr TStringEntry ShowClub{0, "Club"};
// "Sign-in Order:"
inline constexpr TStringEntry AcceptanceOrder{0, "Acceptance Order"};
inline constexpr TStringEntry QOROrder{0, "QOR Order"};
inline constexpr TStringEntry MLVOrder{0, "MLV Order"};
inline constexpr TStringEntry Alphabetical{0, "Alphabetical"};
inline constexpr TStringEntry SupervisorsOffice{0, "Supervisor's Office"};
inline constexpr TStringEntry RefereesOffice{0, "Referee\u2019s Office"};
// Refusals.
inline constexpr TStringEntry SelectReport{0, "Please select a report"};
inline constexpr TStringEntry SelectEvent{0, "Please select an event"};
inline constexpr TStringEntry SelectSingles{0, "Please select a singles event for this report."};
inline constexpr TStringEntry NoConsolation{0, "This event has no consolation."};
inline constexpr TStringEntry NoQualConsolation{0, "This event has no qualifying consolation."};
inline constexpr TStringEntry NoEntries{0, "This list has no entries."};
// Footer captions.
inline constexpr TStringEntry FooterDate{0, "Date"};
inline constexpr TStringEntry FooterListClosed{0, "List Closed:"};
}  // namespace str::printqorlist

// What the federation list dialog and the dialogs that print through it work with.
struct TQORListServices {
  TTournament& Tournament;
  IReportSettings& Settings;
  IReportRunner& Runner;
  IUserInterface& UI;
  TQORContacts Contacts;
  // An entry's acceptance method for a stage type; empty: the entry's own (TEntry::AcceptMethod).
  std::function<QString(const TEntry&, int32_t stageType)> AcceptMethod = nullptr;
};

// The federation list types (report numbers) of the dialog.
enum TQORListType : int32_t {
  qlMainChipList = 2,
  qlQualChipList = 3,
  qlDoublesRanking = 4,
  qlLuckyLosers = 5,
  qlAlternates = 6,
  qlMainRoster = 7,
  qlQualRoster = 8,
  qlExclude = 9,
  qlConsolationRoster = 10,
  qlMainSignIn = 11,
  qlQualSignIn = 12,
  qlConsolationSignIn = 13,
  qlQualConsolationSignIn = 14,
  qlAccompanying = 15,
  qlMainSeedList = 17,
  qlQualSeedList = 18,
  qlNationalRanking = 99,
  qlWithdrawalsMen = 101,
  qlWithdrawalsWomen = 102,
  qlWithdrawalsJuniors = 103,
  qlWithdrawalsSeniors = 104,
  qlPlayersMen = 106,
  qlPlayersWomen = 107,
};

// The logic of "Print Entry Lists" ("Print Sign In Lists" in the general edition): the list
// types of the edition, the events, the sign-in and deadline options, and for the chosen list
// its entries, order, columns, title and layout, printed or previewed through the report
// runner or written to a workbook. Without being shown it also prints the national ranking
// selection and the withdrawal/retirement reports.
class TPrintQORListForm {
 public:
  struct TReportItem {
    QString Caption;
    int32_t Type = 0;
  };

  explicit TPrintQORListForm(TQORListServices services);

  QString Caption;
  std::vector<TReportItem> Reports;  // lvReport
  int32_t ReportIndex = -1;
  std::vector<TEvent*> Events;  // lvEvent
  int32_t EventIndex = -1;
  TSpinField SignInPages{1, 999, 1};
  TChoiceField SignInOrder;
  TDateField DeadlineDate;
  TTimeField DeadlineTime;
  TTextField Place;
  TTextField FreeText;
  TChoiceField Show;
  // Print and Preview are disabled while a list prints.
  bool PrintEnabled = true;

  // What the last list was built and printed with.
  TEntryList EntryList;
  TQORPlayerItems PlayerList;
  TReportColumns ReportColumns;
  TReportColumnList ReportColumnList;
  std::optional<TQORListPrint> LastPrint;

  // FormCreate: "Show:", the caption, the list types, the events, the deadline, the sign-in
  // orders, the place and the stored "Show:" choice.
  void Create();
  // Select the event's or the list type's row; nothing when it is not listed.
  void SetEvent(const TEvent* event);
  void SetReportType(int32_t reportType);
  // lvReportSelectItem: the options that the chosen list type uses are enabled.
  void ReportSelected();

  int32_t SelectedReport() const;
  TEvent* SelectedEvent() const;

  // Preview (true) or Print (false).
  void PrintSelected(bool preview);
  void PrintEntryList(bool preview, int32_t report, TEvent* event);
  void PrintPlayerList(bool preview, int32_t report);
  void ExportToExcel();

  void BuildList(TEvent* event, int32_t report);
  void BuildPlayerList(int32_t report);
  void LoadSettings();
  void SaveSettings();

  // The title's first line for the event: the edition's name of its match type.
  static QString FirstTitleLine(const TEvent& event);
  // The doubles ranking information's title; empty for a match type the edition does not name.
  static QString DoublesRankingTitle(const TEvent& event);
  // The instruction text of a withdrawal/retirement report.
  QString WithdrawalInstructions(int32_t report) const;
  // The caption of a list type as the list shows it.
  QString ReportCaption(int32_t report) const;
  static bool ShowsDeadline(int32_t report);
  static bool IsLandscape(int32_t report);

  // ---- column sets (printqorlistform_columns.cpp)
  void AddShowColumn();
  void CreateChipListColumns(const TEvent& event);
  void CreateNationalRankingColumns();
  void CreateExcludeColumns(const TEvent& event);
  void CreateConsolationColumns(const TEvent& event);
  void CreateDoublesRankingColumns(const TEvent& event);
  void CreateAlternatesColumns(const TEvent& event);
  void CreateMainRosterColumns(const TEvent& event);
  void CreateQualifyingRosterColumns(const TEvent& event);
  void CreateLuckyLoserColumns(const TEvent& event);
  void CreateSignInColumns(const TEvent& event);
  void CreateAccompanyingColumns();
  void CreateSeedListColumns(const TEvent& event);
  void CreatePlayerColumns();
  void CreateWithdrawalColumns();

 private:
  // Copies of the tournament's entry columns; a code the tournament lacks adds nothing.
  TReportColumn* AddColumn(int32_t code);
  TReportColumn* AddColumn(int32_t code, const QString& printCaption);
  TReportColumn* AddFree(const QString& caption, int32_t code, int32_t width);
  void AddColumns(std::initializer_list<int32_t> codes);
  // The beach edition's own 7-day acceptance points column.
  void AddBeachPointsColumn();
  // The rosters' first columns: number, names, show, birth date, [age group], order.
  void AddRosterHead();
  // The editions' parts that differ only in the draw status column they show.
  void AddWheelchairPart(const TEvent& event, int32_t status);
  // The beach part: its points column and `always`, then the codes for a singles or doubles
  // event.
  void AddBeachPart(const TEvent& event, std::initializer_list<int32_t> always,
                    std::initializer_list<int32_t> codes);
  // Seniors: singles 71, status, 74; doubles 72, status, 77, or 77 alone.
  void AddSeniorsPart(const TEvent& event, int32_t status, bool doublesStatus);
  void AddStageEntries(const TEvent& event, int32_t stageType, bool chipNumberedOnly);
  bool Refused(const TStringEntry& text);
  void FillShow();
  void FillReports();
  void FillSignInOrders();

  TQORListServices FServices;
};
