#pragma once

#include <QRect>
#include <QString>
#include <cstdint>

class TCustomKorvelTable;
class TReportCanvas;
class TTournament;

// Moves of a cell table whose cells carry the block they belong to as their Tag (0: none),
// shared by the tables that select a whole block at once. Each gives the row or column to go
// to, or -1 when there is no other block that way.
namespace tableblocks {
int32_t TagAt(const TCustomKorvelTable& table, int32_t col, int32_t row);
// The last row of the next block below; only tags above 0 count where `positiveOnly`.
int32_t RowBelow(const TCustomKorvelTable& table, int32_t col, int32_t row, bool positiveOnly);
// The first row of the previous block above.
int32_t RowAbove(const TCustomKorvelTable& table, int32_t col, int32_t row);
// The nearest column of another block in the row, to the left (step -1) or right (step 1).
int32_t ColBeside(const TCustomKorvelTable& table, int32_t col, int32_t row, int32_t step);
}  // namespace tableblocks

// Pieces of the printed header band of a day's table (order of play, event schedule).
namespace dayheader {
// Sets the canvas font to the largest size from `start` down to 8 at which the text fits.
void FitFont(TReportCanvas& c, const QString& text, int32_t width, int32_t start);
// A band from its edges, right and bottom exclusive.
QRect Band(int32_t left, int32_t top, int32_t right, int32_t bottom);
// The tournament's logo scaled into a square of `box` at the right end of the band, between
// two vertical lines (the logo picture in the federation edition, the logo file otherwise).
// Gives the width left for the texts.
int32_t PaintLogo(TCustomKorvelTable& table, TReportCanvas& c, const TTournament& tournament, int32_t X, int32_t Y,
                  int32_t W, int32_t box);
// At size 8: the time of printing right-aligned in the band's line between 4 and 5 `lineHeight`,
// then the web site, the program title and the club in the line under it.
void PaintFoot(TReportCanvas& c, const TTournament& tournament, int32_t X, int32_t Y, int32_t textWidth,
               int32_t lineHeight);
}  // namespace dayheader
