#include "app/session/pages.h"
#include "foundation/programcontext.h"

#include <gtest/gtest.h>

namespace {
QStringList Pages(const std::vector<TNavigationItem>& items) {
  QStringList pages;
  for (const TNavigationItem& item : items)
    pages << QString::number(item.Page);
  return pages;
}
}  // namespace

TEST(Navigation, ItemsBySportSwitchOrganizationAndEdition) {
  struct TCase {
    const char* Name;
    int Sport;
    bool UseOrderOfPlay;
    int Organization;
    int Edition;
    QString Pages;
  };
  const TCase cases[] = {
      {"tennis, general edition", 0, false, 0, edJX, "1 2 3 4 5 6 7"},
      {"judo puts weigh-in and mat schedule before the draws", 13, false, 0, edJX, "1 2 3 11 10 4 5 6 7"},
      {"the order of play", 0, true, 0, edJX, "1 2 3 4 8 5 6 7"},
      {"prize money of organization 31", 0, false, 31, edJX, "1 2 3 4 5 9 6 7"},
      {"prize money of organization 28", 0, false, 28, edJX, "1 2 3 4 5 9 6 7"},
      {"no messages in DEZURA", 0, true, 0, edDEZURA, "1 2 3 4 8 5 6"},
      {"messages in RUREDI", 0, true, 0, edRUREDI, "1 2 3 4 8 5 6 7"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    EXPECT_EQ(Pages(NavigationItems(c.Sport, c.UseOrderOfPlay, c.Organization, c.Edition, 16)).join(u' '),
              c.Pages);
  }
  const auto items = NavigationItems(0, false, 0, edJX, 17);
  EXPECT_EQ(items[0], (TNavigationItem{QStringLiteral("Overview"), 48, 1}));
  EXPECT_EQ(items[4], (TNavigationItem{QStringLiteral("Matches"), 17, 5}));
}

TEST(Pages, EachPageShowsItsSheetCaptionAndToolBar) {
  struct TCase {
    int Page;
    int Sheet;
    QString Caption;
    int Help;
    TPageToolBar Bar;
  };
  const TCase cases[] = {
      {1, 0, "Overview", 1000, tbNone},
      {2, 1, "Players", 2000, tbNone},
      {3, 2, "Roster", 3000, tbRoster},
      {4, 3, "Draws", 4000, tbDraw},
      {5, 4, "Matches - Finished ", 5000, tbMatch},
      {6, 5, "Notes", 6000, tbNotes},
      {7, 6, "Messages", 7000, tbNone},
      {8, 8, "Order of play", 8000, tbNone},
      {9, 9, "Prize Money", 8500, tbNone},
      {10, 10, "Mat Schedule", 8500, tbJudo},
      {11, 11, "Weigh In", 8500, tbNone},
      {0, 0, "Overview", 1000, tbNone},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Page);
    const TPageInfo info = PageInfo(c.Page, QStringLiteral("Finished "), 16);
    EXPECT_EQ(info.Sheet, c.Sheet);
    EXPECT_EQ(info.Caption, c.Caption);
    EXPECT_EQ(info.HelpContext, c.Help);
    EXPECT_EQ(info.ToolBar, c.Bar);
  }
}

TEST(Pages, EventTreeWidthAndStoredColumnWidths) {
  EXPECT_EQ(ClampEventTreeWidth(50), 100);
  EXPECT_EQ(ClampEventTreeWidth(400), 300);
  EXPECT_EQ(ClampEventTreeWidth(180), 180);
  struct TCase {
    const char* Name;
    QString Stored;
    std::vector<int32_t> Expected;
  };
  const std::vector<int32_t> current{80, 120, 60};
  const TCase cases[] = {
      {"one width a line", "50\r\n-1\r\n-2", {50, -1, -2}},
      {"a final line break", "50\r\n70\r\n90\r\n", {50, 70, 90}},
      {"a line that is no number keeps its column", "50\r\nwide\r\n90", {50, 120, 90}},
      {"below -2 keeps its column", "50\r\n-3\r\n90", {50, 120, 90}},
      {"fewer lines than columns: ignored", "50\r\n70", {80, 120, 60}},
      {"more lines than columns: ignored", "1\r\n2\r\n3\r\n4", {80, 120, 60}},
      {"nothing stored", "", {80, 120, 60}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    EXPECT_EQ(StoredColumnWidths(c.Stored, current), c.Expected);
  }
  EXPECT_EQ(ColumnWidthsText({50, -1, 90}), QStringLiteral("50\r\n-1\r\n90"));
}

TEST(Pages, KeyCombinations) {
  const auto ctrl = Qt::ControlModifier;
  const auto all = Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier;
  struct TCase {
    const char* Name;
    int Key;
    Qt::KeyboardModifiers Modifiers;
    int Page;
    bool AllowCourtPlan;
    int Organization;
    TKeyCommand Command;
  };
  const TCase cases[] = {
      {"Ctrl+PageDown on the draws", Qt::Key_PageDown, ctrl, 4, false, 0, TKeyCommand::NextDrawSheet},
      {"Ctrl+Shift+PageUp on the draws", Qt::Key_PageUp, ctrl | Qt::ShiftModifier, 4, false, 0,
       TKeyCommand::PreviousDrawSheet},
      {"Ctrl+PageUp on the order of play", Qt::Key_PageUp, ctrl, 8, false, 0,
       TKeyCommand::PreviousOrderOfPlaySheet},
      {"Ctrl+PageDown elsewhere", Qt::Key_PageDown, ctrl, 5, false, 0, TKeyCommand::None},
      {"PageDown without Ctrl", Qt::Key_PageDown, Qt::NoModifier, 4, false, 0, TKeyCommand::None},
      {"Ctrl+I on the roster", Qt::Key_I, ctrl, 3, false, 0, TKeyCommand::InsertEntry},
      {"Ctrl+I elsewhere", Qt::Key_I, ctrl, 2, false, 0, TKeyCommand::None},
      {"Ctrl+F on the matches", Qt::Key_F, ctrl, 5, false, 0, TKeyCommand::FindMatch},
      {"clear all courts", Qt::Key_X, all, 1, false, 0, TKeyCommand::ClearAllCourts},
      {"Ctrl+Alt+X is not enough", Qt::Key_X, ctrl | Qt::AltModifier, 1, false, 0, TKeyCommand::None},
      {"forced structure update", Qt::Key_O, all, 7, false, 0, TKeyCommand::OpenWithStructureUpdate},
      {"court planning switched off", Qt::Key_P, all, 1, false, 0, TKeyCommand::None},
      {"court planning switched on", Qt::Key_P, all, 1, true, 0, TKeyCommand::CourtPlanning},
      {"the log", Qt::Key_L, all, 1, false, 0, TKeyCommand::ShowLog},
      {"800 x 600", Qt::Key_8, all, 1, false, 0, TKeyCommand::WindowSize800},
      {"1024 x 768", Qt::Key_1, all, 1, false, 0, TKeyCommand::WindowSize1024},
      {"LTA results for organization 17", Qt::Key_R, all, 1, false, 17, TKeyCommand::ShowLTAResults},
      {"LTA results for another", Qt::Key_R, all, 1, false, 31, TKeyCommand::None},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    EXPECT_EQ(MainKeyCommand(c.Key, c.Modifiers, c.Page, c.AllowCourtPlan, c.Organization), c.Command);
  }
}

TEST(Pages, SportCaptionsAndStatisticsColumns) {
  const TCourtTermCaptions mats = CourtTermCaptions(QStringLiteral("Mat"), QStringLiteral("mats"));
  EXPECT_EQ(mats.CourtUsageSheet, QStringLiteral("Mat Usage"));
  EXPECT_EQ(mats.NoCourts, QStringLiteral("No mats"));
  EXPECT_EQ(mats.AllCourtsUsed, QStringLiteral("All mats used"));
  EXPECT_EQ(mats.ReportCourtSchedule, QStringLiteral("Mat Schedule..."));
  EXPECT_EQ(mats.MatchToCourt, QStringLiteral("Match To Mat"));
  EXPECT_EQ(mats.FreeCourt, QStringLiteral("Free Mat"));
  for (int sport : {0, 11, 15, 3, 13})
    EXPECT_EQ(StatisticsColumnCaptions(sport), (QStringList{"Sets", "Games"})) << sport;
  for (int sport : {1, 2, 10, 16})
    EXPECT_EQ(StatisticsColumnCaptions(sport), (QStringList{"Games", "Points"})) << sport;
}
