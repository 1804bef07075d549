#pragma once

#include "app/main/overviewbrowser.h"
#include "foundation/gui/startpagedrawing.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QUrl>
#include <QWidget>

// The main window's overview page as a person sees it: its links clicked with the mouse and the
// pictures it shows.

inline TOverviewBrowser* OverviewViewer(QWidget& window) {
  return window.findChild<TOverviewBrowser*>(QStringLiteral("HTMLViewer1"));
}

// The link `href` whose text reads `text` (any link with that text when `href` is empty),
// clicked where it stands on the screen: pressed and released on its second letter. False when
// the page shows no such link.
inline bool ClickOverviewLink(QTextBrowser& viewer, const QString& text, const QString& href = QString()) {
  QTextDocument& document = *viewer.document();
  for (QTextCursor found = document.find(text); !found.isNull(); found = document.find(text, found)) {
    QTextCursor inside(&document);
    inside.setPosition(found.selectionStart() + 1);
    const QTextCharFormat format = inside.charFormat();
    if (!format.isAnchor() || (!href.isEmpty() && format.anchorHref() != href))
      continue;
    viewer.setTextCursor(inside);
    viewer.ensureCursorVisible();
    const QRect at = viewer.cursorRect(inside);
    QTest::mouseClick(viewer.viewport(), Qt::LeftButton, {}, QPoint(at.left() + 1, at.center().y()));
    QApplication::processEvents();
    return true;
  }
  return false;
}

// The picture the page shows for a source, as the viewer loaded it; null when it shows none.
inline QImage ShownPicture(QTextBrowser& viewer, const QString& source) {
  return viewer.document()->resource(QTextDocument::ImageResource, QUrl(source)).value<QImage>();
}

// A statistics tile as the page draws it: 150 x 70 pixels, the value over the caption.
inline QImage OverviewTile(const QString& caption, int value) {
  QImage picture(150, 70, QImage::Format_RGB32);
  picture.fill(Qt::white);
  QPainter canvas(&picture);
  DrawInfoTile(canvas, picture.rect(), caption, QString::number(value), QColor(0xCF, 0x20, 0x14));
  return picture;
}
