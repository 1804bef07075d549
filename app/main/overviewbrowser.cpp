#include "app/main/overviewbrowser.h"

#include "foundation/gui/sysarchivegraphics.h"

#include <QTextDocument>
#include <QUrl>
#include <exception>

QVariant TOverviewBrowser::loadResource(int type, const QUrl& name) {
  if (type != QTextDocument::ImageResource)
    return QTextBrowser::loadResource(type, name);
  // A failed picture only leaves a gap in the page.
  try {
    const QString source = name.toString();
    QImage picture;
    if (DrawPicture)
      picture = DrawPicture(source);
    if (picture.isNull())
      LoadGraphicFromSysArchive(picture, source);
    if (!picture.isNull())
      return picture;
  } catch (const std::exception&) {
  }
  return QVariant();
}
