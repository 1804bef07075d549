#pragma once

#include "foundation/numeric.h"

#include <algorithm>
#include <cstdint>

enum TScrollBarKind : int { sbHorizontal, sbVertical };
enum TScrollCode : int {
  scLineUp,
  scLineDown,
  scPageUp,
  scPageDown,
  scPosition,
  scTrack,
  scTop,
  scBottom,
  scEndScroll
};

// One scroll bar as a cell control sees it: a range, a page and a position. The position
// stays inside Min..Max - (Page - 1) and the page within the range's length, as the
// platform's scroll bars keep them.
struct TScrollBarState {
  int32_t Min = 0;
  int32_t Max = 0;
  int32_t Page = 0;
  int32_t Position = 0;

  // The bar counts as taking room whenever its range maximum differs from its page.
  bool InUse() const { return Max != Page; }
  // True when the position moved.
  bool SetPosition(int32_t position) {
    const int32_t highest = std::max(Min, Max - std::max(Page - 1, 0));
    const int32_t clamped = std::clamp(position, Min, highest);
    if (clamped == Position)
      return false;
    Position = clamped;
    return true;
  }
  // Where a scroll action takes the position before clamping: lines move by `line`, pages
  // by the page, the thumb to the tracking position; other actions stay.
  int32_t Target(TScrollCode code, int32_t trackPosition, int32_t line) const {
    switch (code) {
      case scLineUp:
        return CheckedSub(Position, line);
      case scLineDown:
        return CheckedAdd(Position, line);
      case scPageUp:
        return CheckedSub(Position, Page);
      case scPageDown:
        return CheckedAdd(Position, Page);
      case scPosition:
      case scTrack:
        return trackPosition;
      default:
        return Position;
    }
  }
  void SetInfo(int32_t min, int32_t max, int32_t page) {
    Min = min;
    Max = std::max(max, min);
    const int64_t length = int64_t(Max) - Min + 1;
    Page = int32_t(std::clamp<int64_t>(page, 0, length));
    SetPosition(Position);
  }
};
