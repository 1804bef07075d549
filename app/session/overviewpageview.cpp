#include "app/session/overviewpage.h"

#include <QRegularExpression>
#include <algorithm>

TOverviewViewDocument OverviewPageForView(const QString& html) {
  QStringList lines = html.split(u'\n');
  // A style sheet inside a comment is no style sheet to the engine.
  lines.removeAll(QStringLiteral("<!--"));
  lines.removeAll(QStringLiteral("//-->"));
  // A logo standing after a heading or a paragraph starts a line of its own in a browser; the
  // engine would add it to the end of that heading or paragraph.
  static const QStringList blockEnds = {QStringLiteral("</h1>"), QStringLiteral("</h2>"), QStringLiteral("</h3>"),
                                        QStringLiteral("</p>"),  QStringLiteral("</ul>"), QStringLiteral("</table>")};
  for (qsizetype i = 1; i < lines.size(); ++i) {
    const bool inlineStart = lines[i].startsWith(QStringLiteral("<a ")) || lines[i].startsWith(QStringLiteral("<img "));
    if (inlineStart && std::any_of(blockEnds.begin(), blockEnds.end(),
                                   [&](const QString& end) { return lines[i - 1].endsWith(end); }))
      lines[i] = QStringLiteral("<div>") + lines[i] + QStringLiteral("</div>");
  }
  QString page = lines.join(u'\n');

  // The body's picture stands once at the top; the engine would repeat it down the page and
  // ignores the body's padding, so the viewer draws the picture and the padding becomes the
  // document's top margin.
  TOverviewViewDocument view;
  static const QRegularExpression bodyRule(QStringLiteral("^body \\{[^}]*\\}"),
                                           QRegularExpression::MultilineOption);
  if (const QRegularExpressionMatch body = bodyRule.match(page); body.hasMatch()) {
    QString rule = body.captured(0);
    static const QRegularExpression background(QStringLiteral("background:[^;]*url\\(([^)]*)\\)[^;]*;\\s*"));
    if (const QRegularExpressionMatch picture = background.match(rule); picture.hasMatch()) {
      view.HeaderPicture = picture.captured(1);
      rule.remove(picture.capturedStart(0), picture.capturedLength(0));
    }
    static const QRegularExpression padding(QStringLiteral("padding:\\s*(\\d+)px"));
    view.TopMargin = padding.match(rule).captured(1).toInt();
    page.replace(body.capturedStart(0), body.capturedLength(0), rule);
  }
  // In a style sheet a backslash escapes the next letter: the pictures' folders need two.
  static const QRegularExpression url(QStringLiteral("url\\(([^)]*)\\)"));
  for (qsizetype at = 0;;) {
    const QRegularExpressionMatch found = url.match(page, at);
    if (!found.hasMatch())
      break;
    const QString name = QString(found.captured(1)).replace(u'\\', QStringLiteral("\\\\"));
    page.replace(found.capturedStart(1), found.capturedLength(1), name);
    at = found.capturedStart(1) + name.size() + 1;
  }
  view.Html = page;
  return view;
}
