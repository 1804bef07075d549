#pragma once

#include <QRect>

// A rectangle by its four edges, right and bottom exclusive, as the printed-form layouts
// compute them; QRect's inclusive right edge would put every edge one unit off.
struct TRect {
  int Left = 0, Top = 0, Right = 0, Bottom = 0;
  int Width() const { return Right - Left; }
  int Height() const { return Bottom - Top; }
  QRect Q() const { return QRect(Left, Top, Right - Left, Bottom - Top); }
  static TRect From(const QRect& r) {
    return {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
  }
  bool operator==(const TRect&) const = default;
};
