#include "app/main/overviewbrowser.h"

#include "foundation/gui/sysarchivegraphics.h"

#include <QPainter>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QUrl>
#include <algorithm>
#include <exception>
#include <utility>
#include <vector>

namespace {
// The name as the page wrote it: the engine hands pictures and links over percent-encoded.
QString WrittenName(const QUrl& url) {
  return QUrl::fromPercentEncoding(url.toEncoded());
}
}  // namespace

TOverviewBrowser::TOverviewBrowser(QWidget* parent) : QTextBrowser(parent) {
  setOpenLinks(false);
  connect(this, &QTextBrowser::anchorClicked, this, [this](const QUrl& url) {
    if (HotSpotClick)
      HotSpotClick(WrittenName(url));
  });
}

void TOverviewBrowser::LoadFromString(const QString& html) {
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
  // ignores the body's padding, so the picture is drawn here and the padding becomes the
  // document's top margin.
  QString header;
  int top = 0;
  static const QRegularExpression bodyRule(QStringLiteral("^body \\{[^}]*\\}"),
                                           QRegularExpression::MultilineOption);
  if (const QRegularExpressionMatch body = bodyRule.match(page); body.hasMatch()) {
    QString rule = body.captured(0);
    static const QRegularExpression background(QStringLiteral("background:[^;]*url\\(([^)]*)\\)[^;]*;\\s*"));
    if (const QRegularExpressionMatch picture = background.match(rule); picture.hasMatch()) {
      header = picture.captured(1);
      rule.remove(picture.capturedStart(0), picture.capturedLength(0));
    }
    static const QRegularExpression padding(QStringLiteral("padding:\\s*(\\d+)px"));
    top = padding.match(rule).captured(1).toInt();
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

  FHeader = header.isEmpty() ? QImage() : Picture(header);
  setHtml(page);
  KeepStyleSheetSizes();
  document()->setDocumentMargin(0);
  QTextFrameFormat root = document()->rootFrame()->frameFormat();
  root.setTopMargin(top);
  document()->rootFrame()->setFrameFormat(root);
  viewport()->update();
}

void TOverviewBrowser::KeepStyleSheetSizes() {
  // The engine scales a heading's text on top of the size the style sheet gives it.
  QTextDocument& page = *document();
  std::vector<std::pair<int, int>> headings;
  for (QTextBlock block = page.begin(); block.isValid(); block = block.next())
    for (auto at = block.begin(); !at.atEnd(); ++at) {
      const QTextCharFormat format = at.fragment().charFormat();
      if (format.hasProperty(QTextFormat::FontPointSize) && format.hasProperty(QTextFormat::FontSizeAdjustment))
        headings.emplace_back(at.fragment().position(), at.fragment().length());
    }
  for (const auto& [position, length] : headings) {
    QTextCursor text(&page);
    text.setPosition(position);
    text.setPosition(position + length, QTextCursor::KeepAnchor);
    QTextCharFormat format = text.charFormat();
    format.clearProperty(QTextFormat::FontSizeAdjustment);
    text.setCharFormat(format);
  }
}

QImage TOverviewBrowser::Picture(const QString& source) {
  // A failed picture only leaves a gap in the page.
  try {
    QImage picture;
    if (DrawPicture)
      picture = DrawPicture(source);
    if (picture.isNull())
      LoadGraphicFromSysArchive(picture, source);
    return picture;
  } catch (const std::exception&) {
    return QImage();
  }
}

QVariant TOverviewBrowser::loadResource(int type, const QUrl& name) {
  if (type != QTextDocument::ImageResource)
    return QTextBrowser::loadResource(type, name);
  const QImage picture = Picture(WrittenName(name));
  return picture.isNull() ? QVariant() : QVariant(picture);
}

void TOverviewBrowser::paintEvent(QPaintEvent* event) {
  if (!FHeader.isNull()) {
    QPainter canvas(viewport());
    canvas.drawImage(QPoint(-horizontalScrollBar()->value(), -verticalScrollBar()->value()), FHeader);
  }
  QTextBrowser::paintEvent(event);
}
