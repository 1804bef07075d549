#include "reports/engine/formcanvas.h"

#include "reports/engine/drawingroutines.h"

void TFormCanvas::Pen(int width, int style) {
  SetGeometricPen(C, style, width);
}

void TFormCanvas::Font(int size, bool bold) {
  C.Font.Size = size;
  C.Font.Bold = bold;
}

void TFormCanvas::Fill(int left, int top, int right, int bottom, const QColor& color) {
  C.BrushColor = color;
  C.FillRect(R(left, top, right, bottom).Q());
  C.BrushColor = Qt::white;
  C.BrushClear = true;
}

void TFormCanvas::Fit(int left, int top, int right, int bottom, const QString& text, int flags) {
  DrawTextFit(C, text, R(left, top, right, bottom), flags);
}
