#pragma once

#include "reports/engine/exportitem.h"
#include "reports/engine/korvelframe.h"
#include "reports/engine/reportprintable.h"

#include <functional>

enum class TTextLayout { Top = 0, Center = 1, Bottom = 2 };

// A report label with a vertical layout, shrink-to-fit and a frame whose sides have their
// own widths. It hands its caption to exports.
class TQRKorvelLabel : public TReportPrintable {
 public:
  TQRKorvelLabel();

  QString Caption;
  TTextAlignment Alignment = TTextAlignment::Left;
  TTextLayout Layout = TTextLayout::Top;
  bool ShrinkToFit = false;
  bool WordWrap = false;
  bool Transparent = true;
  QColor Color = Qt::white;
  // The plain one-pixel frame: its left and top lines move the text by one unit.
  bool FrameLeft = false, FrameTop = false, FrameRight = false, FrameBottom = false;
  TQRKorvelFrame KorvelFrame;
  // May change the printed caption; exports still get Caption as set.
  std::function<void(TQRKorvelLabel& label, QString& caption)> OnPrint;

  void Print(TReport& report, int ofsX, int ofsY) override;
};

class TReportBand;
// A label placed on a band at run time: position and size in report units, font size and
// weight, alignment.
TQRKorvelLabel* AddKorvelLabel(TReportBand& band, int left, int top, int width, int height, int fontSize = 8,
                               bool bold = false, TTextAlignment alignment = TTextAlignment::Left);
