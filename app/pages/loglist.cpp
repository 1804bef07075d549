#include "app/pages/loglist.h"

#include "foundation/displayformat.h"
#include "foundation/stringtable.h"
#include "model/messages/tournamentlog.h"
#include "storage/usagelog.h"

#include <QRegularExpression>
#include <QStringList>

namespace str::loglist {
inline constexpr TStringEntry All{0, "All"};
inline constexpr TStringEntry ExportName{0, "Log "};
}  // namespace str::loglist

std::vector<TLogCategoryItem> LogCategoryItems() {
  std::vector<TLogCategoryItem> items{{LoadStr(str::loglist::All), 0}};
  for (int32_t category : {lcRanking, lcInternet, lcDownloadTournament, lcDraw, lcFile, lcValidate, lcUpload, lcEvent})
    items.push_back({LogCategoryToText(category), category});
  return items;
}

std::vector<TLogRow> LoadLogList(TDM& dm, int32_t category, const QString& filter) {
  std::vector<TLogRow> rows;
  ReadTournamentLog(dm, filter.trimmed(), [&](const TTournamentLogRecord& record) {
    if (category != 0 && record.Category != category)
      return;
    rows.push_back({FormatDateTimeDisplay(record.TimeStamp), LogCategoryToText(record.Category),
                    LogActionToText(record.Action), record.Description});
  });
  return rows;
}

QString LogDetailHtml(const QString& description) {
  // Descriptions carry imported names: every line is text, never markup.
  QString html = QStringLiteral("<HTML>\n");
  for (const QString& line : description.split(QRegularExpression(QStringLiteral("\r\n|\r|\n"))))
    html += line.toHtmlEscaped() + QStringLiteral("<br>\n");
  return html + QStringLiteral("</HTML>");
}

QString LogExportFileName(const QString& tournamentName) {
  return LoadStr(str::loglist::ExportName) + tournamentName;
}
