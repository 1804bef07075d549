#include "online/gui/mailpagebrowser.h"

#include "online/mailtransport.h"

#include <QBuffer>
#include <QImage>
#include <QTextDocument>
#include <QUrl>
#include <exception>

QVariant TMailPageBrowser::loadResource(int type, const QUrl& name) {
  if (type != QTextDocument::ImageResource)
    return {};
  QImage image;
  if (name.isRelative() && name.scheme().isEmpty()) {
    // Painting goes on without the picture when the archive cannot be read.
    try {
      QBuffer picture;
      LoadMailPicture(name.toString(), picture);
      image = QImage::fromData(picture.data());
    } catch (const std::exception&) {
      image = QImage();
    }
  }
  // A picture that is not ours leaves an empty spot rather than the broken-picture sign.
  if (image.isNull()) {
    image = QImage(1, 1, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
  }
  return image;
}
