#include "app/session/overviewtext.h"

#include "app/session/mainsession.h"
#include "foundation/programcontext.h"
#include "storage/dm.h"

#include <QDir>
#include <QFileInfo>

QString OverviewHtml(const QString& title, bool open, const QString& name, const QString& fileName,
                     const TOverviewFigures& figures) {
  QString html = QStringLiteral("<html><body>");
  if (!open) {
    html += QStringLiteral("<h2>") + title.toHtmlEscaped() + QStringLiteral("</h2><p>") +
            LoadStr(str::overview::NoTournament).toHtmlEscaped() + QStringLiteral("</p>");
    return html + QStringLiteral("</body></html>");
  }
  // A file without a tournament name shows its own name.
  const QString heading = name.isEmpty() ? QFileInfo(fileName).completeBaseName() : name;
  html += QStringLiteral("<h2>") + heading.toHtmlEscaped() + QStringLiteral("</h2>");
  html += QStringLiteral("<p>") + LoadStr(str::overview::File).toHtmlEscaped() + QStringLiteral(": ") +
          QDir::toNativeSeparators(fileName).toHtmlEscaped() + QStringLiteral("</p><table>");
  const std::pair<TStringEntry, int32_t> rows[] = {{str::overview::Players, figures.Players},
                                                   {str::overview::Events, figures.Events},
                                                   {str::overview::Draws, figures.Draws},
                                                   {str::overview::Matches, figures.Matches}};
  for (const auto& [caption, count] : rows)
    html += QStringLiteral("<tr><td>") + LoadStr(caption).toHtmlEscaped() +
            QStringLiteral("</td><td align=\"right\">") + QString::number(count) +
            QStringLiteral("</td></tr>");
  html += QStringLiteral("</table>");
  // Drawn by the viewer when it shows the page (the overview's picture names).
  html +=
      QStringLiteral("<p><img src=\"donut:matchescompleted\"> <img src=\"donut:matchesscheduled\"></p><p>");
  for (const char* tile : {"players", "entries", "matches", "events", "courts", "days"})
    html += QStringLiteral("<img src=\"stat:%1\"> ").arg(QLatin1String(tile));
  return html + QStringLiteral("</p></body></html>");
}

QString OverviewPageHtml(TMainSession& session) {
  const bool open = session.IsOpen();
  return OverviewHtml(Program().ProductTitle, open, session.TournamentName(),
                      open ? session.DM().FileName() : QString(),
                      open ? OverviewFigures(session.Tournament()) : TOverviewFigures{});
}
