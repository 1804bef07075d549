#pragma once

#include "foundation/stringtable.h"

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

class IClock;
class TCourt;

namespace str::courtoverview {
inline constexpr TStringEntry Start{0, "Start:"};
inline constexpr TStringEntry Minutes{0, "(%d minutes)"};
}  // namespace str::courtoverview

// Where the court overview puts its pictures: P courts a row, at most four rows.
struct TCourtOverviewLayout {
  int32_t PerRow = 1;
  int32_t Rows = 0;
  int32_t Height = 0;
  std::vector<QRect> Items;  // each court's rectangle, in the courts' order
};
// For `courts` courts in a control `width` wide with pictures of `imageWidth` x `imageHeight`
// (32 x 32 without pictures) and the border. No courts take no height.
TCourtOverviewLayout CourtOverviewLayout(int32_t courts, int32_t width, int32_t imageWidth,
                                         int32_t imageHeight, int32_t border);

// The three lines of a court's hint: the event, the sides, the start and the minutes played
// of the match on the court; of the rubber when a rubber of a team match is on it. Empty
// lines for a court with neither.
struct TCourtHintLines {
  QString S1, S2, S3;
};
TCourtHintLines CourtHintLines(const TCourt& court, const IClock& clock);

// Whole minutes from the start to now, rounded half to even.
int32_t MinutesSince(double start, const IClock& clock);

// The hint's size: at least 200 wide and 84 high, as wide as its widest line plus 20 in the
// bold hint font (`textWidth` measures a line in it).
QSize CourtHintSize(const TCourtHintLines& lines, const std::function<int(const QString&)>& textWidth);

// The bubble's place on the screen: its centre 16 pixels right of the court's top-left corner,
// its bottom 2 pixels above it; moved to the screen's left edge when it would start left of
// it, with the pointer shifted back by that much (XOffset, negative).
struct TCourtHintPlacement {
  QRect Rect;
  int32_t XOffset = 0;
};
TCourtHintPlacement PlaceCourtHint(QPoint courtTopLeft, QSize size, int32_t screenLeft);

// The bubble: a rectangle with a pointer at the bottom centre, shifted by XOffset.
std::vector<QPoint> CourtHintBubble(int32_t width, int32_t height, int32_t xOffset);
