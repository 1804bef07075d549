#pragma once

#include "foundation/stringtable.h"

#include <QString>
#include <QStringList>
#include <Qt>
#include <cstdint>
#include <vector>

namespace str::pages {
inline constexpr TStringEntry Overview{0, "Overview"};
inline constexpr TStringEntry Players{0, "Players"};
inline constexpr TStringEntry Roster{0, "Roster"};
inline constexpr TStringEntry Draws{0, "Draws"};
inline constexpr TStringEntry Matches{0, "Matches"};
inline constexpr TStringEntry Notes{0, "Notes"};
inline constexpr TStringEntry Messages{0, "Messages"};
inline constexpr TStringEntry OrderOfPlay{0, "Order of play"};
inline constexpr TStringEntry PrizeMoney{0, "Prize Money"};
inline constexpr TStringEntry MatSchedule{0, "Mat Schedule"};
inline constexpr TStringEntry WeighIn{0, "Weigh In"};
inline constexpr TStringEntry Scheduled{0, "Scheduled"};
inline constexpr TStringEntry NotScheduled{0, "Not Scheduled"};
inline constexpr TStringEntry Finished{0, "Finished"};
inline constexpr TStringEntry CourtUsage{0, "%1 Usage"};
inline constexpr TStringEntry NoCourts{0, "No %1"};
inline constexpr TStringEntry AllCourtsUsed{0, "All %1 used"};
inline constexpr TStringEntry CourtSchedule{0, "%1 Schedule..."};
inline constexpr TStringEntry MatchToCourt{0, "Match To %1"};
inline constexpr TStringEntry FreeCourt{0, "Free %1"};
inline constexpr TStringEntry Sets{0, "Sets"};
inline constexpr TStringEntry Games{0, "Games"};
inline constexpr TStringEntry Points{0, "Points"};
}  // namespace str::pages

// The pages of the main window, by the number ShowPage takes.
enum TMainPage : int32_t {
  pgOverview = 1,
  pgPlayers = 2,
  pgRoster = 3,
  pgDraws = 4,
  pgMatches = 5,
  pgNotes = 6,
  pgMessages = 7,
  pgOrderOfPlay = 8,
  pgPrizeMoney = 9,
  pgMatSchedule = 10,
  pgWeighIn = 11,
};

// The page tool bars of the window: each is shown only on its page.
enum TPageToolBar : int32_t { tbNone = -1, tbRoster = 2, tbDraw = 3, tbMatch = 4, tbNotes = 6, tbJudo = 7 };

// What showing a page sets: the sheet of the page control, the caption beside the picture,
// the help topic, the picture and the page's tool bar.
struct TPageInfo {
  int32_t Page = pgOverview;
  int32_t Sheet = 0;
  QString Caption;
  int32_t HelpContext = 0;
  int32_t Image = 0;
  TPageToolBar ToolBar = tbNone;
};
// `matchesTab` is the caption of the selected tab of the match lists, `matchImage` the sport's
// match picture. A number outside 1..11 gives the overview.
TPageInfo PageInfo(int32_t page, const QString& matchesTab, int32_t matchImage);
// The texts of the match lists' tabs, each followed by one blank as the window shows them.
QStringList MatchTabCaptions();

// One item of the navigation bar.
struct TNavigationItem {
  QString Caption;
  int32_t Image = 0;
  int32_t Page = 0;
  bool operator==(const TNavigationItem&) const = default;
};
// The navigation items in their order for the sport, the order-of-play switch, the
// organization and the edition.
std::vector<TNavigationItem> NavigationItems(int32_t sport, bool useOrderOfPlay, int32_t organization,
                                             int32_t edition, int32_t matchImage);

// The event trees are between 100 and 300 pixels wide.
int32_t ClampEventTreeWidth(int32_t width);

// Column widths stored as one integer a line. Only a text with exactly one line per column is
// used; a line that is no number, or a width below -2, keeps that column's width.
std::vector<int32_t> StoredColumnWidths(const QString& text, const std::vector<int32_t>& current);
// The widths as they are stored.
QString ColumnWidthsText(const std::vector<int32_t>& widths);

// The captions that carry the court term of the sport.
struct TCourtTermCaptions {
  QString CourtUsageSheet;      // "%s Usage"
  QString NoCourts;             // "No %s"
  QString AllCourtsUsed;        // "All %s used"
  QString ReportCourtSchedule;  // "%s Schedule..."
  QString MatchToCourt;         // "Match To %s"
  QString FreeCourt;            // "Free %s"
};
TCourtTermCaptions CourtTermCaptions(const QString& courtTerm, const QString& courtsTermLower);
// Captions of columns 8 and 9 of the statistics list for the sport.
QStringList StatisticsColumnCaptions(int32_t sport);

// What a key combination of the main window does.
enum class TKeyCommand {
  None,
  PreviousDrawSheet,
  NextDrawSheet,
  PreviousOrderOfPlaySheet,
  NextOrderOfPlaySheet,
  InsertEntry,
  FindMatch,
  ClearAllCourts,
  OpenWithStructureUpdate,
  CourtPlanning,
  ConvertOrderOfPlay,
  ShowLog,
  TVInterface,
  WriteFinishedMatches,  // the court controller's finished-match copies into "finished.txt"
  ShowPlayersEmailDB,
  DownloadQORUpdates,
  WindowSize800,
  WindowSize1024,
  ShowLTAResults,
};
// Ctrl with any other modifiers for the page keys; Ctrl+Alt+Shift for the hidden commands.
TKeyCommand MainKeyCommand(int key, Qt::KeyboardModifiers modifiers, int32_t page, bool allowCourtPlan,
                           int32_t organization);
