#include "reports/engine/exportitem.h"

#include <algorithm>

std::vector<TExportRow> ExportRows(const std::vector<TExportItem>& items) {
  std::vector<TExportItem> sorted = items;
  std::stable_sort(sorted.begin(), sorted.end(), [](const TExportItem& a, const TExportItem& b) {
    if (a.Page != b.Page)
      return a.Page < b.Page;
    if (a.Y != b.Y)
      return a.Y < b.Y;
    return a.X < b.X;
  });
  std::vector<TExportRow> rows;
  for (const TExportItem& item : sorted) {
    if (rows.empty() || rows.back().front().Page != item.Page || rows.back().front().Y != item.Y)
      rows.emplace_back();
    rows.back().push_back(item);
  }
  return rows;
}
