#include "reports/draws/drawsection.h"

#include "controls/drawcolumns.h"
#include "controls/drawdesigner.h"
#include "controls/drawsubtypes.h"
#include "controls/imagelist.h"
#include "foundation/gui/reportcanvas.h"
#include "foundation/numeric.h"
#include "foundation/programcontext.h"
#include "model/events/draw.h"
#include "model/events/event.h"
#include "model/events/stage.h"
#include "model/events/stageentry.h"
#include "model/events/stageentrylist.h"
#include "model/kernel/modelcontext.h"
#include "model/kernel/tournament.h"
#include "model/matches/match.h"
#include "model/matches/matchlist.h"
#include "model/matches/official.h"
#include "model/people/entry.h"
#include "reports/draws/printdrawview.h"
#include "reports/engine/drawingroutines.h"
#include "reports/engine/report.h"
#include "reports/engine/reportpicture.h"

#include <algorithm>
#include <cmath>

namespace {
// Text widths of names measured on the report canvas, in its units.
class TCanvasMeasurer final : public ITextMeasurer {
 public:
  explicit TCanvasMeasurer(const TReportCanvas& c) : FCanvas(c) {}
  int TextWidth(const QString& text) const override { return FCanvas.TextWidth(text); }

 private:
  const TReportCanvas& FCanvas;
};

// A width in view pixels on the report: 2.54 tenths of a millimetre each.
int ViewWidth(double pixels) {
  return int(Round(pixels * 2.54));
}

bool IsFootnoteEdition() {
  switch (Edition()) {
    case edRERUD:
    case edDEZURA:
    case edRUREDI:
    case edZIVOVA:
    case edRURODE:
      return true;
    default:
      return false;
  }
}

// Steps the font down one point at a time, never below the floor, until the text fits.
void ShrinkToWidth(TReportCanvas& c, const QString& text, int width) {
  while (c.TextWidth(text) > width && c.Font.Size > MinShrinkFontSize)
    --c.Font.Size;
}

bool RendersWholeDraw(const TDraw& draw) {
  switch (draw.DrawType) {
    case 1:
    case 3:
    case 6:
    case 10:
    case 14:
    case 15:
    case 18:
      return true;
    case 5:
      return draw.DrawSize == 32 || draw.DrawSize == 64;
    default:
      return false;
  }
}

TMatch* MatchOf(const TDraw& draw, int32_t planning) {
  return draw.Matches().ItemByDrawPlanning(draw.ID(), planning);
}
}  // namespace

int32_t SubTypeBracketSize(TKorvelDrawSubType subType, int32_t drawSize, int32_t consolationSize) {
  if ((subType == vdConsolation || subType == vdPlate) && IsFootnoteEdition())
    return consolationSize;
  return SubTypeLines(subType, drawSize);
}

bool IsEntrySubType(TKorvelDrawSubType subType) {
  return subType == vdMain || (subType >= vdCompassW && subType <= vdCompassNE);
}

std::pair<int32_t, int32_t> SectionLineRange(int32_t n, int32_t Q1, int32_t Q2) {
  const int32_t p = Q2 > 0 ? n / Q2 : n;
  return {p * (Q1 - 1), p * Q1 - 1};
}

TQRDrawSection::TQRDrawSection() {
  Font.Family = QStringLiteral("Tahoma");
  Font.Size = 8;
}

void TQRDrawSection::Print(TReport& report, int ofsX, int ofsY) {
  if (!Enabled || !report.FinalPass() || !DrawSection || !DrawSection->KorvelDraw ||
      !DrawSection->KorvelDraw->Draw())
    return;
  TReportCanvas& c = report.Canvas();
  const TReportFont saved = c.Font;
  try {
    if (DrawSection->KorvelDraw->Draw()->DrawType == 2)
      PrintRoundRobinGrid(c, ofsX, ofsY);
    else
      PrintBracket(c, ofsX, ofsY);
  } catch (...) {
    c.Font = saved;
    throw;
  }
  c.Font = saved;
}

TQRDrawSection::TFrame TQRDrawSection::PrintFrame(TReportCanvas& c, int ofsX, int ofsY, bool bracket) {
  TFrame f;
  c.Font = Font;
  f.h = c.TextHeight(QStringLiteral("123456789"));
  f.L = ofsX + Left;
  f.T = ofsY + Top;
  f.W = Width;
  f.K = bracket ? Height - f.h : 0;
  c.BrushClear = true;
  c.PenStyle = TPenStyle::Solid;
  SetGeometricPen(c, 0, 4);
  c.Line(f.L, f.T, f.L + f.W, f.T);
  SetGeometricPen(c, 0, 2);
  c.Line(f.L, f.T + f.h, f.L + f.W, f.T + f.h);
  f.Y0 = f.T + f.h;
  return f;
}

void TQRDrawSection::PrintBracket(TReportCanvas& c, int ofsX, int ofsY) {
  IPrintDrawView& view = *DrawSection->KorvelDraw;
  TDraw& draw = *view.Draw();
  const TKorvelDrawSubType subType = view.DrawSubType();
  TFrame f = PrintFrame(c, ofsX, ofsY, true);

  const int32_t O = SubTypePlanningOffset(subType);
  const int32_t S = SubTypeBracketSize(subType, draw.DrawSize, draw.ConsolationSize);
  const bool isConsolation = O != 0;
  TBracketType bt = btStandard;
  if (isConsolation && draw.Consolation == 2)
    bt = btFirstMatch;
  else if (isConsolation && draw.Consolation == 3)
    bt = btFullFeedin;
  if (draw.DrawType == 11)
    bt = btAMT;
  const bool isDoubles = draw.Event() && draw.Event()->IsDoubles();

  TDrawDesigner D;
  D.X1 = DrawSection->X1;
  D.X2 = DrawSection->X2;
  D.Q1 = DrawSection->Q1;
  D.Q2 = DrawSection->Q2;
  D.WrapLastColumn = DrawSection->WrapLastColumn;
  if (RendersWholeDraw(draw))
    D.RenderDraw(&draw, subType, 1);
  else
    D.DrawBracket(O, false, S, draw.DrawEndSize, bt, true, draw.Position, draw.ShowAsQualification(),
                  isConsolation, draw.GetLastFeedInRound(), QString());
  D.CalculatePrintRows();
  const int32_t X1 = DrawSection->X1, X2 = std::min(DrawSection->X2, D.Columns.Count());
  if (X1 < 1 || X1 > X2)
    return;
  auto lineY = [&](int32_t col, int32_t line) {
    return f.Y0 + int(Round(f.K * D.SectionPercentage(col, line)));
  };

  // The line pitch of the first column decides the font.
  const int32_t m = D.Columns.GetItem(X1 - 1)->NumLinesInColumn() / std::max(1, DrawSection->Q2);
  const int pitch = m > 0 ? f.K / (isDoubles ? 2 * m : m) : f.K;
  while (c.TextHeight(QStringLiteral("1234567890")) > pitch && c.Font.Size > MinShrinkFontSize)
    --c.Font.Size;
  f.h = c.TextHeight(QStringLiteral("123456789"));

  int E = 0;
  if (X1 == 1 && IsEntrySubType(subType)) {
    E = ViewWidth(25);
    const int32_t n0 = D.Columns.GetItem(0)->NumLinesInColumn();
    const int32_t u = SectionLineRange(n0, DrawSection->Q1, DrawSection->Q2).second;
    const int bottom = f.Y0 + int(Round(f.K * D.SectionPercentage(0, u)));
    c.Line(f.L + E, f.Y0, f.L + E, bottom);
    if (const TDrawColumns* columns = view.DrawColumns()) {
      int running = 25;
      for (int32_t i = 0; i < columns->Count(); ++i) {
        const TDrawColumn* col = columns->GetItem(i);
        if (!col->Visible)
          continue;
        const int previous = E;
        running += col->Width;
        E = ViewWidth(running);
        c.Line(f.L + E, f.Y0, f.L + E, bottom);
        c.DrawText(QRect(f.L + previous, f.T, E - previous, f.h), col->Caption,
                   dtCenter | dtSingleLine | dtVCenter | dtNoPrefix);
      }
    }
  }

  int Z = 0;
  const TDrawDesignerColumn* last = D.Columns.GetItem(D.Columns.Count() - 1);
  for (const auto& line : last->DrawLines)
    if (!line->CaptionRight.isEmpty())
      Z = std::max(Z, c.TextWidth(line->CaptionRight));
  const int N = std::max(1, X2 - X1 + 1 - (DrawSection->WrapLastColumn ? 1 : 0));
  const int C = int(Round(double(f.W - E - Z) / N));
  int X = f.L + E;
  for (int32_t col = X1; col <= X2; ++col) {
    if (!(DrawSection->WrapLastColumn && col == X2))
      c.DrawText(QRect(X, f.Y0 - f.h, C, f.h), view.ColumnTitle(col, D.Columns.Count()),
                 dtCenter | dtSingleLine | dtVCenter | dtNoPrefix);
    const TDrawDesignerColumn* column = D.Columns.GetItem(col - 1);
    const auto [first, lastLine] =
        SectionLineRange(column->NumLinesInColumn(), DrawSection->Q1, DrawSection->Q2);
    for (int32_t i = std::max(0, first); i <= lastLine && i < column->NumLinesInColumn(); ++i) {
      const TDrawLine* line = column->DrawLines.GetItem(i);
      const int Y = lineY(col - 1, i);
      if (col == 1 && IsEntrySubType(subType))
        PrintEntryColumns(c, f.L, Y, isDoubles, line->Planning);
      if (line->FrameRight && i + 1 < column->NumLinesInColumn())
        c.Line(X + C, Y, X + C, lineY(col - 1, i + 1));
      PrintDrawLine(c, X, Y, line->ShowSource, line->ShowScore, line->Planning, C);
      if (!line->CaptionLeft.isEmpty())
        PrintCaption(c, X - C, Y, line->CaptionLeft, C);
      if (!line->CaptionRight.isEmpty())
        PrintCaption(c, X + C, Y, line->CaptionRight, C);
    }
    if (!(DrawSection->WrapLastColumn && col + 1 == X2))
      X += C;
  }
  if (IsFederationEdition())
    PrintCorner(c, D, f, E, Z, N);
}

void TQRDrawSection::PrintCorner(TReportCanvas& c, const TDrawDesigner& D, const TFrame& f, int E, int Z,
                                 int N) {
  IPrintDrawView& view = *DrawSection->KorvelDraw;
  TDraw& draw = *view.Draw();
  const TTournament* t = draw.Tournament();
  const int R = f.L + f.W;
  const int N5 = std::max(N, 5);
  const int C5 = int(Round(0.98 * (f.W - E - Z) / N5));
  const int Lc = R - C5;
  const int32_t cornerCol = DrawSection->WrapLastColumn ? DrawSection->X2 - 1 : DrawSection->X2;
  int top = f.Y0;
  if (cornerCol >= 1 && cornerCol <= D.Columns.Count()) {
    const TDrawDesignerColumn* column = D.Columns.GetItem(cornerCol - 1);
    const int32_t lastLine =
        std::min(SectionLineRange(column->NumLinesInColumn(), DrawSection->Q1, DrawSection->Q2).second,
                 column->NumLinesInColumn() - 1);
    top = f.Y0 + int(Round(f.K * D.SectionPercentage(cornerCol - 1, lastLine))) + f.h;
  }
  int B = f.Y0 + f.K;
  c.Font.Size = 8;
  c.Font.Bold = false;
  if (Edition() == edRERUD) {
    const bool doubles = draw.Event() && draw.Event()->IsDoubles();
    const QString legend =
        LoadStr(doubles ? str::drawsection::RankingLegendDoubles : str::drawsection::RankingLegendSingles);
    const int th = c.TextHeight(QStringLiteral("0"));
    c.DrawText(QRect(f.L, B - th, R - f.L, th), legend, dtLeft | dtSingleLine | dtNoPrefix);
  }
  c.Font.Size = 6;
  c.Font.Bold = true;
  const int th = c.TextHeight(QStringLiteral("0"));
  const bool mainDraw = draw.Stage() && draw.Stage()->StageType == 1;
  if (mainDraw) {
    B -= th;
    const QString federation =
        LoadStr(Edition() == edMVJX ? str::drawsection::MalvoriWebsite : str::drawsection::QORWebsite);
    c.DrawText(QRect(Lc, B, R - Lc, th), federation, dtRight | dtSingleLine | dtNoPrefix);
    if (t && !t->TournamentWebsite.isEmpty())
      c.DrawText(QRect(Lc - 3 * C5, B, (R - C5) - (Lc - 3 * C5), th), t->TournamentWebsite,
                 dtRight | dtSingleLine | dtNoPrefix);
  }
  const QImage logo = t ? DecodeReportPicture(t->QORRegionLogo) : QImage();
  if (logo.width() > 0) {
    if (mainDraw && t->Region != 0) {
      B -= th;
      QString region = QStringLiteral(" ");
      if (t->Region == 1)
        region = LoadStr(str::drawsection::MalvoriWebsite);
      else if (t->Region == 2)
        region = LoadStr(str::drawsection::ProCircuitWebsite);
      c.DrawText(QRect(Lc, B, R - Lc, th), region, dtRight | dtSingleLine | dtNoPrefix);
    }
    TRect box{Lc, top, R, B};
    const int w = int(Round(double(B - top) / logo.height() * logo.width()));
    if (R - w < Lc)
      box.Top = B - int(Round(double(R - Lc) / logo.width() * logo.height()));
    else
      box.Left = R - w;
    if (box.Width() > 0 && box.Height() > 0)
      DrawPictureFit(c, logo, box.Left, box.Top, box.Width(), box.Height());
  }
  c.Font.Bold = false;
}

void TQRDrawSection::PrintDrawLine(TReportCanvas& c, int X, int Y, bool ShowSource, bool ShowScore,
                                   int32_t Planning, int Width) {
  IPrintDrawView& view = *DrawSection->KorvelDraw;
  const TDraw& draw = *view.Draw();
  const int h = c.TextHeight(QStringLiteral("123456789"));
  c.Line(X, Y, X + Width, Y);
  const TMatch* match = MatchOf(draw, Planning);
  if (!match)
    return;
  const TViewPrintFields fields = view.PrintFields();
  const TTournament* t = draw.Tournament();
  if (t && t->ShowSeedsBold && match->Entry() && draw.Stage()) {
    const TStageEntry* se = match->Entry()->StageEntries().FindStage(draw.Stage());
    if (se && se->Seed1 != 0)
      c.Font.Bold = true;
  }
  const TCanvasMeasurer measurer(c);
  const bool doubles = draw.Event() && draw.Event()->IsDoubles();
  QString line1, line2;
  if (doubles) {
    line1 =
        u' ' + match->Player1Line(&measurer, Width, fields.PrintScheduledDate, fields.PrintScheduledMatches);
    line2 =
        u' ' + match->Player2Line(&measurer, Width, fields.PrintScheduledDate, fields.PrintScheduledMatches);
  } else {
    line2 =
        u' ' + match->Player1Line(&measurer, Width, fields.PrintScheduledDate, fields.PrintScheduledMatches);
  }
  const int size = c.Font.Size;
  ShrinkToWidth(c, line1, Width);
  c.DrawText(QRect(X, Y - 2 * h, Width, h), line1, dtLeft | dtBottom | dtSingleLine | dtNoPrefix);
  c.Font.Size = size;
  ShrinkToWidth(c, line2, Width);
  c.DrawText(QRect(X, Y - 2 * h, Width, 2 * h), line2, dtLeft | dtBottom | dtSingleLine | dtNoPrefix);
  c.Font.Size = size;
  c.Font.Bold = false;

  const QString score = u' ' + match->ScoreLine(fields.PrintScheduledMatches, fields.PrintScheduledDate);
  ShrinkToWidth(c, score, Width);
  if (ShowScore)
    c.TextOut(X, Y, score);
  c.Font.Size = size;
  const TKorvelDrawSubType subType = view.DrawSubType();
  if (ShowSource && subType != vdPlate && subType != vdSpecialPlate && subType != vdConsolationPlate)
    c.TextOut(X, Y, u' ' + match->SourceName(false));
  if (fields.PrintOfficials && match->Official1() && !(draw.DrawSize >= 64 && match->RoundNr <= 1)) {
    c.Font.Italic = true;
    c.TextOut(X, Y + h, u' ' + match->Official1()->InitialName());
    c.Font.Italic = false;
  }
}

void TQRDrawSection::PrintCaption(TReportCanvas& c, int X, int Y, const QString& Text, int Width) {
  const int h = c.TextHeight(QStringLiteral("123456789"));
  c.Font.Bold = true;
  c.DrawText(QRect(X, Y - h, Width, h), Text, dtLeft | dtBottom | dtSingleLine | dtNoPrefix);
  c.Font.Bold = false;
}

void TQRDrawSection::PrintEntryColumns(TReportCanvas& c, int X, int Y, bool IsDoubles, int32_t Planning) {
  IPrintDrawView& view = *DrawSection->KorvelDraw;
  const TDraw& draw = *view.Draw();
  const int h = c.TextHeight(QStringLiteral("123456789"));
  int E = ViewWidth(25);
  int running = 25;
  TMatch* match = MatchOf(draw, Planning);
  if (match) {
    c.DrawText(QRect(X, Y - h, E, h), QString::number(Planning % 1000) + u' ',
               dtRight | dtSingleLine | dtBottom | dtNoPrefix);
    if (const TDrawColumns* columns = view.DrawColumns()) {
      const TImageList* images = view.ImageList();
      for (int32_t i = 0; i < columns->Count(); ++i) {
        const TDrawColumn* col = columns->GetItem(i);
        if (!col->Visible)
          continue;
        const int previous = E;
        running += col->Width;
        E = ViewWidth(running);
        const QRect lower(X + previous, Y - h, E - previous, h);
        const QRect upper(X + previous, Y - 2 * h, E - previous, h);
        const auto cell = [&](int32_t type, const QRect& box) {
          QString text;
          int32_t image = -1;
          view.UpdateExtraColumnInformation(match, type, text, image);
          if (!text.isEmpty())
            c.DrawText(box, text, dtCenter | dtSingleLine | dtVCenter | dtNoPrefix);
          if (image != -1 && images && image >= 0 && image < images->Count()) {
            const QImage picture = images->Image(image);
            const QRect inset = box.adjusted(0, 1, 0, -1);
            if (picture.height() > 0 && inset.height() > 0) {
              const int w = int(Round(double(picture.width()) * inset.height() / picture.height()));
              c.DrawImage(QRect(inset.left() + (inset.width() - w) / 2, inset.top(), w, inset.height()),
                          picture);
            }
          }
        };
        cell(IsDoubles ? col->Type2 : col->Type1, lower);
        cell(IsDoubles ? col->Type1 : col->Type2, upper);
      }
    }
  }
  c.Line(X, Y, X + E, Y);
}

void TQRDrawSection::PrintRoundRobinGrid(TReportCanvas& c, int ofsX, int ofsY) {
  const TFrame f = PrintFrame(c, ofsX, ofsY, false);
  const int R = c.TextWidth(QStringLiteral("0000000000"));
  const int M = c.TextWidth(QStringLiteral("00000000000000000000"));
  const int Dw = c.TextWidth(QStringLiteral("00."));
  const int n = DrawSection->KorvelDraw->Draw()->DrawSize;
  SetGeometricPen(c, 0, 2);
  c.Font.Bold = false;
  c.BrushClear = true;
  for (int i = 0; i <= n; ++i) {
    const int top = i == 0 ? f.Y0 : f.Y0 + f.h + (i - 1) * 3 * f.h;
    const int bottom = i == 0 ? f.Y0 + f.h + 1 : top + 3 * f.h + 1;
    for (int j = 0; j <= n + 1; ++j) {
      int left, right;
      if (j == 0) {
        left = f.L;
        right = f.L + Dw + 1;
      } else if (j == 1) {
        left = f.L + Dw;
        right = f.L + Dw + M + 1;
      } else {
        left = f.L + Dw + M + (j - 2) * R;
        right = left + R + 1;
      }
      c.Rectangle(QRect(left, top, right - left, bottom - top));
    }
  }
}
