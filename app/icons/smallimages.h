#pragma once

#include <QIcon>
#include <QImage>
#include <cstdint>

// The window's small pictures (16 x 16) by their number in its image list. Only the numbers
// the window shows are drawn: the sports' match pictures (16 to 19, 23, 26, 27), the event
// statuses 114 to 120, a result waiting at the court controller 121, the draw list's 57, the
// entry list's 62, the warning bar's 85, a player's note 104 and the league 288. Any other
// number, -1 included, has no picture.
namespace smallimages {
inline constexpr int32_t Draw = 57;
inline constexpr int32_t Entry = 62;
inline constexpr int32_t Warning = 85;
inline constexpr int32_t Memo = 104;
inline constexpr int32_t LiveResult = 121;
inline constexpr int32_t League = 288;

// A null image for a number without a picture.
QImage Image(int32_t index);
QIcon Icon(int32_t index);
bool Has(int32_t index);
// The picture of an event's status in the event trees.
QIcon EventStatusIcon(int32_t status);
}  // namespace smallimages
