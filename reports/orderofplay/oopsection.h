#pragma once

#include "foundation/datetime.h"
#include "foundation/stringtable.h"
#include "reports/engine/reportprintable.h"

#include <QRect>
#include <cstdint>
#include <functional>
#include <vector>

class TKorvelOrderOfPlay;
class TOrderOfPlay;
class TOrderOfPlayItem;
class TReportCanvas;
class TTournament;

namespace str::oopsection {
inline constexpr TStringEntry Released{0, "Order of Play released"};
inline constexpr TStringEntry TournamentDirector{0, "Tournament Director"};
}  // namespace str::oopsection

// One printed page of an order of play: court positions X1..X2 of its PrintCourts and rounds
// Y1..Y2, all from 1.
class TOOPSection {
 public:
  int32_t X1 = 0;
  int32_t X2 = 0;
  int32_t Y1 = 0;
  int32_t Y2 = 0;
  TKorvelOrderOfPlay* KorvelOrderOfPlay = nullptr;  // not owned
};

// The sections of one print in page order. A value list: it owns its sections.
class TOOPSectionList {
 public:
  int Count() const { return int(FItems.size()); }
  void Add(const TOOPSection& section) { FItems.push_back(section); }
  void Delete(int index) { FItems.erase(FItems.begin() + index); }
  const TOOPSection& GetOOPSection(int index) const { return FItems.at(size_t(index)); }
  void SetOOPSection(int index, const TOOPSection& section) { FItems.at(size_t(index)) = section; }
  const TOOPSection& OOPSections(int index) const { return GetOOPSection(index); }

 private:
  std::vector<TOOPSection> FItems;
};

// Tiles a grid of `courts` by `rounds` in equal blocks of at most maxCourts by maxRounds,
// round band by round band and left to right; the last blocks may reach past the grid.
// Limits below 1 count as 1. Nothing for an empty grid.
TOOPSectionList CutOOPSections(int32_t courts, int32_t rounds, int32_t maxCourts, int32_t maxRounds,
                               TKorvelOrderOfPlay* view = nullptr);

// The ruled grid both grid prints draw in the area: a 0.4 mm frame, the 15 mm row-label column
// with the row numbers, the 6 mm header row of column names (bold 12 pt, shrinking to fit) and
// one cell per row and column; a row never grows taller than a column is wide. Columns x1..x2
// and rows y1..y2 count from 1; a block the wrong way round leaves the frame alone.
// DrawCell gets the cell font size, fitted once for the whole section (GridCellFontSize).
struct TGridPrint {
  std::function<QString(int32_t column)> ColumnName;
  std::function<void(TReportCanvas& c, const QRect& cell, int32_t row, int32_t column, int cellFontSize)> DrawCell;
};
void DrawGridSection(TReportCanvas& c, const QRect& area, int32_t x1, int32_t x2, int32_t y1, int32_t y2,
                     const TGridPrint& grid);

// One of a grid cell's eight lines.
struct TGridCellLine {
  QString Text;
  bool Bold = false;
  bool Italic = false;
};
// The font size whose "0" fits an eighth of a row of that height: 40 pt down to 5 pt.
// The grid fits it to its lowest row, so that rows a unit apart by rounding share one size.
int GridCellFontSize(TReportCanvas& c, int rowHeight);
// The cell's 0.1 mm rectangle and the font at the given size; returns the line height, an
// eighth of the cell's height.
int FitGridCell(TReportCanvas& c, const QRect& cell, int fontSize);
// The lines, each centred in its strip of the line height from the cell's top, one point
// smaller at a time while wider than the cell (down to the shrink floor), then clipped.
void DrawGridCellLines(TReportCanvas& c, const QRect& cell, int lineHeight, const std::vector<TGridCellLine>& lines);

// Draws one section as a ruled grid: a 15 mm round column, a 6 mm court header row and one
// cell per round and court with the cell's eight lines.
class TQROOPSection : public TReportPrintable {
 public:
  TQROOPSection() { Name = QStringLiteral("QROOPSection"); }
  const TOOPSection* OOPSection = nullptr;  // set for each page; not owned

  void Print(TReport& report, int ofsX, int ofsY) override;

  static constexpr int RoundColumnWidth = 150;
  static constexpr int HeaderHeight = 60;

 private:
  static void DrawCell(TReportCanvas& c, const QRect& cell, int fontSize, const TOrderOfPlayItem* item);
};

// The order-of-play footer: two rows of four ruled boxes with the footer texts, the release
// stamp and the director's and referee's boxes.
class TQROOPFooter : public TReportPrintable {
 public:
  TQROOPFooter();
  const TOrderOfPlay* OOP = nullptr;  // not owned
  TDateTime Released = 0;             // set by the report; 0: none
  // Whose director and referee the footer names without an order of play; not owned.
  const TTournament* Tournament = nullptr;

  void Print(TReport& report, int ofsX, int ofsY) override;

  // The release stamp of row 2: empty for 0.
  static QString ReleasedText(TDateTime released);
  static constexpr int Row1Height = 40;
};
