#pragma once

#include <QString>
#include <cstdint>
#include <vector>

class TDM;

// The log sub-page of the overview: the category box, the rows of the activity log and the
// detail pane, without widgets.

// One item of the category box: its text and the category it filters on (0 for all).
struct TLogCategoryItem {
  QString Text;
  int32_t Value = 0;
};
// The box's items in the window's order: "All", then the categories (File before Validate).
std::vector<TLogCategoryItem> LogCategoryItems();

// One row of the log list.
struct TLogRow {
  QString Caption;  // the time stamp as displayed
  QString Category;
  QString Action;
  QString Description;
};

// The log's records newest first, only those of `category` unless it is 0 and only those
// whose description contains the trimmed `filter` unless that is empty.
std::vector<TLogRow> LoadLogList(TDM& dm, int32_t category, const QString& filter);

// The detail pane's page: every description line escaped and followed by "<br>".
QString LogDetailHtml(const QString& description);

// The workbook name the log's export proposes.
QString LogExportFileName(const QString& tournamentName);
