#pragma once

#include <QColor>
#include <QString>
#include <cstdint>

// What the publish or submit warning bar shows for the change counters: hidden without
// changes (and in edition 1 when the desk hid it), else yellow for other changes only and red
// once an urgent change is counted, with the edition's text.
struct TWarningBarState {
  bool Visible = false;
  QString Text;
  QColor Brush;
  QColor Pen;
};
TWarningBarState WarningBarState(int32_t edition, bool hideQORWarning, int32_t urgent, int32_t other);
