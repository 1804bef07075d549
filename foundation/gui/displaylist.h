#pragma once

#include <QColor>
#include <QImage>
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

enum class TPenStyle { Solid, Dash };

// A font as the layouts name it; the face is mapped to an installed one when measured or drawn.
struct TReportFont {
  QString Family = QStringLiteral("Tahoma");
  int Size = 8;  // points
  bool Bold = false;
  bool Italic = false;
  bool Underline = false;
  int Rotation = 0;  // degrees counter-clockwise; 270 runs the text downwards
  QColor Color = Qt::black;
  bool operator==(const TReportFont&) const = default;
};

struct TDisplayPage;

// One drawing operation of a page. Lengths are in tenths of a millimetre, which is one
// device pixel at 254 dpi.
struct TDisplayItem {
  enum TKind { Line, Rectangle, Fill, Text, Picture, SubPage };
  TKind Kind = Line;
  QRect Box;        // Rectangle, Fill, Text, Picture, SubPage: the box
  QPoint From, To;  // Line
  int PenWidth = 1;
  TPenStyle PenStyle = TPenStyle::Solid;
  QColor Color = Qt::black;  // pen colour, fill colour, text colour
  bool Filled = false;       // Rectangle: interior filled with FillColor
  QColor FillColor = Qt::white;
  TReportFont Font;
  QString TextValue;
  int Flags = 0;  // dt… flags of Text
  QImage Image;
  std::shared_ptr<const TDisplayPage> Page;  // SubPage: drawn stretched into Box
};

// One printed page: its size and what is drawn on it, in drawing order.
struct TDisplayPage {
  int Width = 2100;  // tenths of a millimetre
  int Height = 2970;
  bool Landscape = false;
  std::vector<TDisplayItem> Items;

  QStringList Texts() const;  // every text run in drawing order, for tests and look-ups
};

// The pages of one run of a printable.
struct TDisplayList {
  QString Title;
  std::vector<TDisplayPage> Pages;
  int PageCount() const { return int(Pages.size()); }
};
