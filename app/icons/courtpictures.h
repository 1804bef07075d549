#pragma once

class TImageList;

// The court strip's pictures (32 x 32): a free court at 0 and, from 1, a busy court for each
// match-type icon 1 to 7 (men's, women's, men's doubles, women's doubles, mixed doubles,
// singles, doubles), told apart by their letters.
namespace courtpictures {
inline constexpr int CourtImage = 0;
inline constexpr int CourtBusyImage = 1;
TImageList& Images();
}  // namespace courtpictures
