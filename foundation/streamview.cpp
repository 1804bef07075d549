#include "foundation/streamview.h"

TStreamView::TStreamView(QIODevice& base, qint64 start, qint64 length)
    : FBase(base), FStart(start), FLength(length < 0 ? 0 : length) {
  QIODevice::open(QIODevice::ReadOnly | QIODevice::Unbuffered);
}

qint64 TStreamView::readData(char* data, qint64 maxSize) {
  const qint64 at = pos();
  const qint64 count = qMin(maxSize, FLength - at);
  if (count <= 0)
    return 0;
  if (FBase.pos() != FStart + at && !FBase.seek(FStart + at))
    return -1;
  return FBase.read(data, count);
}

qint64 TStreamView::writeData(const char*, qint64) {
  return -1;
}
