#pragma once

class TImageList;

// The court strip's pictures (56 x 32): a free court at 0 and, from 1, a busy court for each
// match-type icon 1 to 7 (men's, women's, men's doubles, women's doubles, mixed doubles,
// singles, doubles), told apart by their letters. The strip writes each court's name over its
// picture, wrapping what does not fit: a court seen from the side is wide enough for a name
// like "Court 12" on one line.
namespace courtpictures {
inline constexpr int Width = 56;
inline constexpr int Height = 32;
inline constexpr int CourtImage = 0;
inline constexpr int CourtBusyImage = 1;
TImageList& Images();
}  // namespace courtpictures
