#pragma once

#include <QColor>

// One side of a frame: width in tenths of a millimetre (0 leaves the side out), colour and
// pen style (0 solid, 1 dashed; other values leave the pen unchanged).
class TQRKorvelLine {
 public:
  int Width = 0;
  QColor Color = Qt::black;
  int Style = 0;
};
