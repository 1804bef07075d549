#include "app/main/overviewbrowser.h"

#include "app/session/overviewpage.h"
#include "foundation/gui/sysarchivegraphics.h"

#include <QPainter>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QUrl>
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
  const TOverviewViewDocument view = OverviewPageForView(html);
  FHeader = view.HeaderPicture.isEmpty() ? QImage() : Picture(view.HeaderPicture);
  setHtml(view.Html);
  KeepStyleSheetSizes();
  document()->setDocumentMargin(0);
  QTextFrameFormat root = document()->rootFrame()->frameFormat();
  root.setTopMargin(view.TopMargin);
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
    else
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
