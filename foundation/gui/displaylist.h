#pragma once

#include <QColor>
#include <QImage>
#include <QPolygon>
#include <QRect>
#include <QString>
#include <memory>
#include <vector>

// Text flags of the drawing routines; the values are those the printed-form layouts use.
enum : int {
  dtLeft = 0,
  dtCenter = 1,
  dtRight = 2,
  dtVCenter = 4,
  dtBottom = 8,
  dtWordBreak = 16,
  dtSingleLine = 32,
  dtExpandTabs = 64,
  dtNoClip = 256,
  dtCalcRect = 1024,
  dtNoPrefix = 2048,
};

// Pen styles in the order the layouts and cell frames store them. Dash is 0.2 mm on and off
// (the printed forms' geometric pen); UserStyle carries no pattern of its own and draws
// solid; Dotted is a pen of zero-length dashes three pen widths apart.
enum class TPenStyle {
  Solid,
  Dash,
  Dot,
  DashDot,
  DashDotDot,
  Clear,
  InsideFrame,
  UserStyle,
  Alternate,
  Dotted
};

// A font as the layouts name it; the face is mapped to an installed one when measured or drawn.
struct TReportFont {
  QString Family = QStringLiteral("Tahoma");
  int Size = 8;  // points
  bool Bold = false;
  bool Italic = false;
  bool Underline = false;
  bool StrikeOut = false;
  int Rotation = 0;  // degrees counter-clockwise; 270 runs the text downwards
  QColor Color = Qt::black;
  bool operator==(const TReportFont&) const = default;
};

struct TDisplayPage;

// One drawing operation of a page. Lengths are in the page's units: tenths of a millimetre
// (one device pixel at 254 dpi) unless the page says otherwise.
struct TDisplayItem {
  // Checkerboard: every point of Box whose x + y is even turns black, the others stay.
  enum TKind { Line, Rectangle, Fill, Text, Picture, SubPage, Polygon, Checkerboard };
  TKind Kind = Line;
  QRect Box;             // Rectangle, Fill, Text, Picture, SubPage: the box
  QPoint From, To;       // Line
  bool OpenEnd = false;  // Line: the end point itself is left out, as device line drawing does
  QPolygon Points;       // Polygon
  int PenWidth = 1;
  TPenStyle PenStyle = TPenStyle::Solid;
  QColor Color = Qt::black;  // pen colour, fill colour (its alpha blends), text colour
  bool Filled = false;       // Rectangle, Polygon: interior filled with FillColor
  QColor FillColor = Qt::white;
  QColor BackColor;  // Text: the text's cells filled with it first; invalid for none
  TReportFont Font;
  QString TextValue;
  int Flags = 0;  // dt… flags of Text
  QImage Image;
  std::shared_ptr<const TDisplayPage> Page;  // SubPage: drawn stretched into Box
};

// One printed page: its size and what is drawn on it, in drawing order.
struct TDisplayPage {
  int Dpi = 254;     // units per inch: 254 for tenths of a millimetre, 96 for screen pixels
  int Width = 2100;  // in units
  int Height = 2970;
  bool Landscape = false;
  std::vector<TDisplayItem> Items;

  TDisplayPage() = default;
  TDisplayPage(const TDisplayPage&) = default;
  TDisplayPage(TDisplayPage&&) noexcept = default;
  TDisplayPage& operator=(const TDisplayPage&) = default;
  TDisplayPage& operator=(TDisplayPage&&) noexcept = default;
  ~TDisplayPage();  // leaves a large item list's storage to the next page made on this thread

  QStringList Texts() const;  // every text run in drawing order, for tests and look-ups

  // An empty item list with room for `items` at least, in the storage of a page gone before
  // where one is left: a report of many full pages, printed again, writes into memory it has
  // already touched instead of having the system hand out and clear fresh pages.
  static std::vector<TDisplayItem> RecycledItems(size_t items);
};

// The pages of one run of a printable.
struct TDisplayList {
  QString Title;
  std::vector<TDisplayPage> Pages;
  int PageCount() const { return int(Pages.size()); }
};
