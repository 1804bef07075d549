#include "reports/engine/reportpicture.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageReader>

namespace {
QImage Read(QImageReader& reader) {
  reader.setAllocationLimit(MaxReportPictureAllocationMB);
  QImage image;
  if (!reader.read(&image))
    return QImage();
  return image;
}
}  // namespace

bool ReportPictureFileExists(const QString& fileName) {
  if (fileName.isEmpty())
    return false;
  const QFileInfo info(fileName);
  return info.exists() && info.isFile();
}

QImage LoadReportPicture(const QString& fileName) {
  if (!ReportPictureFileExists(fileName) || QFileInfo(fileName).size() > MaxReportPictureBytes)
    return QImage();
  QImageReader reader(fileName);
  return Read(reader);
}

QImage DecodeReportPicture(const QByteArray& bytes) {
  if (bytes.isEmpty() || bytes.size() > MaxReportPictureBytes)
    return QImage();
  QByteArray copy = bytes;
  QBuffer buffer(&copy);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer);
  return Read(reader);
}
