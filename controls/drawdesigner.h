#pragma once

#include "controls/drawdesignercolumn.h"
#include "storage/korveldrawsubtype.h"
#include "foundation/exceptions.h"
#include "foundation/stringtable.h"

#include <QString>
#include <QStringList>
#include <cstdint>

class TDraw;

namespace str::drawlayout {
inline constexpr TStringEntry CompassPos21_24{0, "CD Pos 21-24"};
inline constexpr TStringEntry CompassPos29_32{0, "CD Pos 29-32"};
inline constexpr TStringEntry CompassPos5_8{0, "MD Pos 5-8"};
inline constexpr TStringEntry CompassPos13_16{0, "MD Pos 13-16"};
inline constexpr TStringEntry SizeBelowOne{0, "A bracket of %1 lines cannot be laid out."};
inline constexpr TStringEntry FeedInRoundTooSmall{0, "A last feed-in round of %1 cannot be laid out."};
inline constexpr TStringEntry TooManyColumns{
    0, "A bracket cannot have more than 19 columns (column %1 asked for)."};
inline constexpr TStringEntry DesignerNotEmpty{0, "A draw is laid out only into an empty layout."};
inline constexpr TStringEntry TemplateTooFewFields{0, "Line %1 of the draw template has too few fields: %2"};
inline constexpr TStringEntry TemplateBadColumn{
    0, "Line %1 of the draw template names a column outside 0 to 999: %2"};
inline constexpr TStringEntry TemplateUnknownColumn{
    0, "Line %1 of the draw template sets the width of a column that does not exist: %2"};
inline constexpr TStringEntry PrintPartsBelowOne{0, "A printed section cannot be split into %1 parts."};
inline constexpr TStringEntry IndexOutOfBounds{0, "List index out of bounds (%1)"};
}  // namespace str::drawlayout

// A layout that cannot be made: a size whose logarithm does not exist, a bracket wider than
// the column limit, a malformed template line.
class EDrawLayoutError : public Exception {
 public:
  using Exception::Exception;
};

enum TBracketType : int {
  btStandard,    // plain knock-out
  btFirstMatch,  // one feed-in column after the first column
  btFullFeedin,  // a feed-in column after every odd column, up to the last feed-in round
  btAMT,         // two feed-in columns
  btRepechage,   // laid out as btStandard
};

// Places the positions and matches of a knock-out style draw on a grid of round columns,
// without drawing: what the draw view, draw printing and published draws share. Planning
// numbers are round x 1000 + position (round 1 is the final's result) plus the part's offset,
// the same numbers the draw generator gives the draw's matches.
class TDrawDesigner {
 public:
  TDrawDesigner();
  ~TDrawDesigner();
  TDrawDesigner(const TDrawDesigner&) = delete;
  TDrawDesigner& operator=(const TDrawDesigner&) = delete;

  int32_t BracketID = 0;  // number of DrawBracket calls so far
  TDrawDesignerColumns Columns;
  // The printed section: columns X1..X2 (from 1), part Q1 of Q2 of each column's lines.
  int32_t X1 = 0;
  int32_t X2 = 0;
  int32_t Q1 = 1;
  int32_t Q2 = 1;
  bool WrapLastColumn = false;  // play-off brackets end one column further left

  TBracketType BracketType() const { return FBracketType; }
  int32_t Size() const { return FSize; }
  int32_t DrawType() const { return FDrawType; }
  void SetDrawType(int32_t value) { FDrawType = value; }

  // ---- brackets (drawdesigner.cpp) ------------------------------------------------------
  void SetMinColumns(int32_t aCols);
  // Appends one bracket below what is there. Raises EDrawLayoutError for a size below 1, a
  // full feed-in whose last feed-in round is below 2, or a bracket reaching column 20; the
  // lines of earlier brackets stay.
  void DrawBracket(int32_t PlanningOffset, bool AutoIncreasePlanning, int32_t Size,
                   int32_t QualificationRounds, TBracketType BracketType, bool RightAlign, int32_t Position,
                   bool IsQualification, bool IsConsolation, int32_t LastFeedInRound,
                   const QString& CaptionLeft);
  void DrawMatchPlay(int32_t Size);
  void DrawRepechage(int32_t PlanningOffset, int32_t aSize);
  void DrawFullRepechage(int32_t PlanningOffset, int32_t aSize);
  void DrawDoubleElimination(int32_t aSize);
  // The greatest Row among the last lines of the columns; 0 without lines.
  int32_t MaxRow() const;

  // ---- draw types (drawdesigner_render.cpp) ---------------------------------------------
  // Lays out one view of a draw into this designer, which must be empty.
  void RenderDraw(TDraw* Draw, TKorvelDrawSubType subType, int32_t OutputType);

  // ---- templates and print rows (drawdesigner_template.cpp) ----------------------------
  // Adds the Entry and Colwidth records of a layout template (first line a heading).
  void RenderFromStrings(const QStringList& DrawTemplate);
  // Raises EFOpenError when the file cannot be read.
  void RenderFromFile(const QString& Filename);
  void CalculatePrintRows();
  // Height, as a fraction of the printed section, of line `line` of column `col` (both from 0).
  double SectionPercentage(int32_t col, int32_t line) const;

  // Every column and line field, one line of text each, in a fixed order.
  QString Dump() const;

 private:
  TDrawDesignerColumn* ColumnAt(int32_t number);  // from 1; appends columns as needed

  TBracketType FBracketType = btStandard;
  int32_t FSize = 0;
  int32_t FDrawType = 0;
};
