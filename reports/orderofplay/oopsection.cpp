#include "reports/orderofplay/oopsection.h"

#include "controls/korvelorderofplay.h"
#include "foundation/displayformat.h"
#include "foundation/gui/reportcanvas.h"
#include "foundation/numeric.h"
#include "model/information/tournamentinformation.h"
#include "model/kernel/tournament.h"
#include "model/venue/court.h"
#include "model/venue/orderofplay.h"
#include "model/venue/orderofplayitem.h"
#include "reports/engine/drawingroutines.h"
#include "reports/engine/report.h"

#include <algorithm>
#include <cmath>

namespace {
// Lowers the canvas font one point at a time until the text fits the width or the floor is met.
void ShrinkToWidth(TReportCanvas& c, const QString& text, int width) {
  while (c.TextWidth(text) > width && c.Font.Size > MinShrinkFontSize)
    --c.Font.Size;
}

constexpr int kCellStartSize = 40;
constexpr int kCellMinLineSize = 5;
constexpr int kHeaderFontSize = 12;
}  // namespace

TOOPSectionList CutOOPSections(int32_t courts, int32_t rounds, int32_t maxCourts, int32_t maxRounds,
                               TKorvelOrderOfPlay* view) {
  TOOPSectionList list;
  if (courts < 1 || rounds < 1)
    return list;
  const int32_t across = CeilDiv(courts, std::max(maxCourts, 1));
  const int32_t down = CeilDiv(rounds, std::max(maxRounds, 1));
  const int32_t width = CeilDiv(courts, across);
  const int32_t height = CeilDiv(rounds, down);
  for (int32_t i = 0; i < down; ++i)
    for (int32_t j = 0; j < across; ++j) {
      TOOPSection s;
      s.X1 = width * j + 1;
      s.X2 = width * (j + 1);
      s.Y1 = height * i + 1;
      s.Y2 = height * (i + 1);
      s.KorvelOrderOfPlay = view;
      list.Add(s);
    }
  return list;
}

void TQROOPSection::Print(TReport& report, int ofsX, int ofsY) {
  if (!Enabled || !report.FinalPass() || !OOPSection)
    return;
  TReportCanvas& c = report.Canvas();
  const TReportFont saved = c.Font;
  c.Font = Font;
  const TOrderOfPlay* oop = OOPSection->KorvelOrderOfPlay ? OOPSection->KorvelOrderOfPlay->OrderOfPlay() : nullptr;
  const int32_t courtCount = oop ? oop->PrintCourts().Count() : 0;
  auto courtAt = [oop, courtCount](int32_t col) -> const TCourt* {
    return col >= 1 && col <= courtCount ? oop->PrintCourts()[col - 1] : nullptr;
  };
  TGridPrint grid;
  grid.ColumnName = [&](int32_t col) {
    const TCourt* court = courtAt(col);
    return court ? court->Name : QString();
  };
  grid.DrawCell = [&](TReportCanvas& canvas, const QRect& cell, int32_t row, int32_t col, int fontSize) {
    const TCourt* court = courtAt(col);
    const int32_t planning = court ? row * 1000 + court->ID() : 0;
    DrawCell(canvas, cell, fontSize, planning && oop ? oop->OrderOfPlayItems().ItemByPlanning(planning) : nullptr);
  };
  const TOOPSection& s = *OOPSection;
  DrawGridSection(c, QRect(ofsX + Left, ofsY + Top, Width, Height), s.X1, s.X2, s.Y1, s.Y2, grid);
  c.Font = saved;
}

void DrawGridSection(TReportCanvas& c, const QRect& area, int32_t x1, int32_t x2, int32_t y1, int32_t y2,
                     const TGridPrint& grid) {
  const int L = area.left(), T = area.top(), W = area.width(), H = area.height();
  c.BrushClear = true;
  SetGeometricPen(c, 0, 4);
  c.Rectangle(area);
  if (y2 < y1 || x2 < x1)
    return;
  const int CX = L + TQROOPSection::RoundColumnWidth;
  const int RY = T + TQROOPSection::HeaderHeight;
  const double cw = double(W - TQROOPSection::RoundColumnWidth) / (x2 - x1 + 1);
  double rh = double(H - TQROOPSection::HeaderHeight) / (y2 - y1 + 1);
  if (rh > cw)
    rh = cw;  // a row never grows taller than a column is wide
  auto rowEdge = [RY, rh](int k) { return RY + int(Round(k * rh)); };
  // Rounding makes some rows a unit taller than others; fitting each cell to its own row
  // would print those rows a point larger, so the section takes the size of its lowest row.
  int lowestRow = rowEdge(1) - rowEdge(0);
  for (int k = 1; k <= y2 - y1; ++k)
    lowestRow = std::min(lowestRow, rowEdge(k + 1) - rowEdge(k));
  const int cellFontSize = GridCellFontSize(c, lowestRow);
  for (int32_t r = y1; r <= y2; ++r) {
    const int k = r - y1;
    const int rowTop = rowEdge(k);
    const int rowBottom = rowEdge(k + 1);
    for (int32_t col = x1; col <= x2; ++col) {
      const int m = col - x1;
      const int cellLeft = CX + int(Round(m * cw));
      const int cellRight = CX + int(Round((m + 1) * cw));
      if (r == y1) {
        SetGeometricPen(c, 0, 1);
        const QRect box(cellLeft, T, cellRight - cellLeft, RY - T);
        c.Rectangle(box);
        c.Font.Bold = true;
        c.Font.Size = kHeaderFontSize;
        const QString name = grid.ColumnName ? grid.ColumnName(col) : QString();
        ShrinkToWidth(c, name, box.width());
        c.DrawText(box, name, dtSingleLine | dtCenter | dtVCenter | dtNoPrefix);
        c.Font.Size = kHeaderFontSize;
        c.Font.Bold = false;
      }
      if (grid.DrawCell)
        grid.DrawCell(c, QRect(cellLeft, rowTop, cellRight - cellLeft, rowBottom - rowTop), r, col, cellFontSize);
    }
    SetGeometricPen(c, 0, 1);
    const QRect box(L, rowTop, CX - L, rowBottom - rowTop);
    c.Rectangle(box);
    // The row number takes a fixed size rather than whatever the last cell left behind.
    c.Font.Bold = true;
    c.Font.Size = kHeaderFontSize;
    c.DrawText(QRect(L, rowTop + box.height() / 8, box.width(), box.height() - box.height() / 8),
               QString::number(r), dtSingleLine | dtCenter | dtNoPrefix);
    c.Font.Bold = false;
  }
}

int GridCellFontSize(TReportCanvas& c, int rowHeight) {
  const int lh = rowHeight / TOrderOfPlay::OOPLinesPerMatch();
  const int saved = c.Font.Size;
  c.Font.Size = kCellStartSize;
  while (c.TextHeight(QStringLiteral("0")) > lh && c.Font.Size > kCellMinLineSize)
    --c.Font.Size;
  const int fitted = c.Font.Size;
  c.Font.Size = saved;
  return fitted;
}

int FitGridCell(TReportCanvas& c, const QRect& cell, int fontSize) {
  SetGeometricPen(c, 0, 1);
  c.Rectangle(cell);
  c.Font.Size = fontSize;
  return cell.height() / TOrderOfPlay::OOPLinesPerMatch();
}

void DrawGridCellLines(TReportCanvas& c, const QRect& cell, int lineHeight, const std::vector<TGridCellLine>& lines) {
  const int fitted = c.Font.Size;
  int n = 0;
  for (const TGridCellLine& line : lines) {
    c.Font.Bold = line.Bold;
    c.Font.Italic = line.Italic;
    const QRect box(cell.left(), cell.top() + n++ * lineHeight, cell.width(), lineHeight);
    ShrinkToWidth(c, line.Text, cell.width());
    if (!line.Text.isEmpty())
      c.DrawText(box, line.Text, dtSingleLine | dtCenter | dtNoPrefix);
    c.Font.Size = fitted;
  }
  c.Font.Bold = false;
  c.Font.Italic = false;
}

void TQROOPSection::DrawCell(TReportCanvas& c, const QRect& cell, int fontSize, const TOrderOfPlayItem* item) {
  if (!item) {
    SetGeometricPen(c, 0, 1);
    c.Rectangle(cell);
    return;
  }
  const int lh = FitGridCell(c, cell, fontSize);
  std::vector<TGridCellLine> lines;
  for (int n = 1; n <= TOrderOfPlay::OOPLinesPerMatch(); ++n) {
    TGridCellLine line;
    line.Text = item->GetString(TOrderOfPlay::LineType(n), 0, line.Bold, line.Italic);
    lines.push_back(line);
  }
  DrawGridCellLines(c, cell, lh, lines);
}

TQROOPFooter::TQROOPFooter() {
  Width = 172;  // 65 pixels at 96 dpi
  Height = 172;
}

QString TQROOPFooter::ReleasedText(TDateTime released) {
  if (released == 0)
    return QString();
  return QStringLiteral("\n ") +
         (FormatDateTime(QStringLiteral("dd mmm yyyy "), released) + FormatTimeDisplay(released)).toUpper();
}

void TQROOPFooter::Print(TReport& report, int ofsX, int ofsY) {
  if (!Enabled || !report.FinalPass())
    return;
  TReportCanvas& c = report.Canvas();
  const TReportFont saved = c.Font;
  const QRect R(ofsX + Left, ofsY + Top, Width, Height);
  c.BrushClear = true;
  SetGeometricPen(c, 0, 4);
  c.Rectangle(R);
  const int right = R.left() + R.width();
  const int bottom = R.top() + R.height();
  const int row1 = R.top() + Row1Height;
  const int xs[5] = {R.left(), right - 900, right - 600, right - 300, right};
  auto box = [&](int col, bool firstRow, const QString& text, int size, bool bold, int flags) {
    SetGeometricPen(c, 0, 1);
    const QRect r = firstRow ? QRect(xs[col], R.top(), xs[col + 1] - xs[col], row1 - R.top())
                             : QRect(xs[col], row1, xs[col + 1] - xs[col], bottom - row1);
    c.Rectangle(r);
    if (text.isEmpty())
      return;
    c.Font.Size = size;
    c.Font.Bold = bold;
    c.DrawText(r, text, flags | dtNoPrefix);
  };
  const TTournament* t = OOP ? OOP->Tournament() : Tournament;
  const TTournamentInformation* info = t ? t->TournamentInformation : nullptr;
  const QString blank = QStringLiteral(" ");
  const int oneLine = dtSingleLine | dtVCenter | dtLeft;
  box(0, true, OOP ? blank + OOP->Text1 : QString(), 8, true, oneLine);
  box(1, true, blank + LoadStr(str::oopsection::Released), 7, false, oneLine);
  box(2, true, blank + LoadStr(str::oopsection::TournamentDirector), 7, false, oneLine);
  box(3, true, blank + (info ? info->RefereeTitle : QString()), 7, false, oneLine);
  box(0, false, OOP ? blank + OOP->Text2 + QStringLiteral("\n ") + OOP->Text3 : QString(), 7, false, dtLeft);
  box(1, false, ReleasedText(Released), 7, false, dtCenter);
  box(2, false, QStringLiteral("\n ") + (info ? info->Director : QString()), 7, false, dtLeft);
  box(3, false, QStringLiteral("\n ") + (info ? info->Referee : QString()), 7, false, dtLeft);
  c.Font = saved;
}
