#pragma once

class TImageList;

// The court strip's pictures (92 x 32): a free court at 0 and, from 1, a busy court for each
// match-type icon 1 to 7 (men's, women's, men's doubles, women's doubles, mixed doubles,
// singles, doubles), told apart by their letters in the top-left corner. The strip writes
// each court's name over its picture: the court is seen from the side, wide enough for a
// name like "Centre Court" on one line, and its lines stay at the edges (the outline and the
// net's posts) so that none runs through the name.
namespace courtpictures {
inline constexpr int Width = 92;
inline constexpr int Height = 32;
inline constexpr int CourtImage = 0;
inline constexpr int CourtBusyImage = 1;
// The picture's middle, where the strip writes the name: the court's surface alone.
inline constexpr int LabelTop = 8;
inline constexpr int LabelBottom = Height - 9;
TImageList& Images();
}  // namespace courtpictures
