#include "reports/oopsection.h"

#include "controls/korvelorderofplay.h"
#include "foundation/displayformat.h"
#include "foundation/gui/reportcanvas.h"
#include "foundation/numeric.h"
#include "model/information/tournamentinformation.h"
#include "model/kernel/tournament.h"
#include "model/venue/court.h"
#include "model/venue/orderofplay.h"
#include "model/venue/orderofplayitem.h"
#include "reports/drawingroutines.h"
#include "reports/report.h"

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
  DrawSection(c, oop, ofsX + Left, ofsY + Top, Width, Height);
  c.Font = saved;
}

void TQROOPSection::DrawSection(TReportCanvas& c, const TOrderOfPlay* oop, int L, int T, int W, int H) {
  const TOOPSection& s = *OOPSection;
  c.BrushClear = true;
  SetGeometricPen(c, 0, 4);
  c.Rectangle(QRect(L, T, W, H));
  if (s.Y2 < s.Y1 || s.X2 < s.X1)
    return;
  const int CX = L + RoundColumnWidth;
  const int RY = T + HeaderHeight;
  const double cw = double(W - RoundColumnWidth) / (s.X2 - s.X1 + 1);
  double rh = double(H - HeaderHeight) / (s.Y2 - s.Y1 + 1);
  if (rh > cw)
    rh = cw;  // a row never grows taller than a column is wide
  const int32_t courtCount = oop ? oop->PrintCourts().Count() : 0;
  for (int32_t r = s.Y1; r <= s.Y2; ++r) {
    const int k = r - s.Y1;
    const int rowTop = RY + int(Round(k * rh));
    const int rowBottom = RY + int(Round((k + 1) * rh));
    for (int32_t col = s.X1; col <= s.X2; ++col) {
      const int m = col - s.X1;
      const int cellLeft = CX + int(Round(m * cw));
      const int cellRight = CX + int(Round((m + 1) * cw));
      const TCourt* court = col <= courtCount ? oop->PrintCourts()[col - 1] : nullptr;
      if (r == s.Y1) {
        SetGeometricPen(c, 0, 1);
        const QRect box(cellLeft, T, cellRight - cellLeft, RY - T);
        c.Rectangle(box);
        c.Font.Bold = true;
        c.Font.Size = kHeaderFontSize;
        const QString name = court ? court->Name : QString();
        ShrinkToWidth(c, name, box.width());
        c.DrawText(box, name, dtSingleLine | dtCenter | dtVCenter | dtNoPrefix);
        c.Font.Size = kHeaderFontSize;
        c.Font.Bold = false;
      }
      const int32_t planning = court ? r * 1000 + court->ID() : 0;
      const TOrderOfPlayItem* item = planning && oop ? oop->OrderOfPlayItems().ItemByPlanning(planning) : nullptr;
      DrawCell(c, QRect(cellLeft, rowTop, cellRight - cellLeft, rowBottom - rowTop), item);
    }
    SetGeometricPen(c, 0, 1);
    const QRect box(L, rowTop, CX - L, rowBottom - rowTop);
    c.Rectangle(box);
    // The round number takes a fixed size rather than whatever the last cell left behind.
    c.Font.Bold = true;
    c.Font.Size = kHeaderFontSize;
    c.DrawText(QRect(L, rowTop + box.height() / 8, box.width(), box.height() - box.height() / 8),
               QString::number(r), dtSingleLine | dtCenter | dtNoPrefix);
    c.Font.Bold = false;
  }
}

void TQROOPSection::DrawCell(TReportCanvas& c, const QRect& cell, const TOrderOfPlayItem* item) {
  SetGeometricPen(c, 0, 1);
  c.Rectangle(cell);
  if (!item)
    return;
  const int lines = TOrderOfPlay::OOPLinesPerMatch();
  const int lh = cell.height() / lines;
  c.Font.Size = kCellStartSize;
  while (c.TextHeight(QStringLiteral("0")) > lh && c.Font.Size > kCellMinLineSize)
    --c.Font.Size;
  const int fitted = c.Font.Size;
  for (int n = 1; n <= lines; ++n) {
    bool bold = false, italic = false;
    const QString text = item->GetString(TOrderOfPlay::LineType(n), 0, bold, italic);
    c.Font.Bold = bold;
    c.Font.Italic = italic;
    const QRect box(cell.left(), cell.top() + (n - 1) * lh, cell.width(), lh);
    ShrinkToWidth(c, text, cell.width());
    if (!text.isEmpty())
      c.DrawText(box, text, dtSingleLine | dtCenter | dtNoPrefix);
    c.Font.Size = fitted;
  }
  c.Font.Bold = false;
  c.Font.Italic = false;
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
  const TTournament* t = OOP ? OOP->Tournament() : nullptr;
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
