#include "controls/korveldraw.h"

#include "controls/drawsubtypes.h"

#include "foundation/numeric.h"
#include "model/events/draw.h"
#include "model/kernel/log2.h"
#include "model/vocabulary/vocabulary.h"

#include <cmath>

namespace {

void AddBelowItem(TKorvelTableCell* cell, int32_t kind) {
  if (!cell)
    return;
  TKorvelTableCellItem* item = cell->Items().Add();
  item->ItemType = kind;
  item->VerticalAlignment = vaTop;
  if (kind == 8) {
    item->FontColor = clRed;
    item->FontItalic = true;
  } else {
    item->FontColor = Qt::blue;
    item->ShrinkToFit = kind == 3;
  }
}

void AddTitleItem(TKorvelTableCell* cell, const QString& title) {
  if (!cell || title.isEmpty())
    return;
  TKorvelTableCellItem* item = cell->Items().Add();
  item->Text = title;
  item->FontBold = true;
  item->VerticalAlignment = vaBottom;
  item->HorizontalAlignment = haLeft;
}

void SetTag(TKorvelTableCell* cell, int32_t tag) {
  if (cell)
    cell->Tag = tag;
}
}  // namespace

void TKorvelDraw::DrawEliminationConsolation(int32_t Size) {
  int32_t base = 0;
  switch (FDrawSubType) {
    case vdConsolation:
    case vdPlate:
      base = 100000;
      break;
    case vdConsolationPlayoff:
      base = 100002;
      break;
    case vdSpecialPlate:
      base = 200000;
      break;
    case vdConsolationPlate:
      base = 300000;
      break;
    default:
      break;
  }
  const int32_t R = RoundLog2(Size) + 1;
  ResetTable(4 * Size, R + 1);
  for (int32_t r = 0; r < Rows(); ++r) {
    for (int32_t k = 1; k <= R; ++k)
      GetCell(k, r)->SetWidth(TKorvelDraw::RoundWidth);
    GetCell(0, r)->FrameRight = true;
  }
  if (TKorvelTableCell* corner = GetCell(0, 0))
    corner->FrameBottom = true;
  for (int32_t i = 1; i <= Size; ++i)
    AddLineNumber((i - 1) * 4 + 2, i, false);
  const bool playOff = FDrawSubType == vdPlayOff || FDrawSubType == vdConsolationPlayoff;
  for (int32_t k = 1; k <= R; ++k)
    AddTitle(k, KnockOutTitle(k, R, playOff ? str::korveldraw::ThirdPlace : str::korveldraw::Winner));
  const bool doubles = IsDoublesDraw();
  int32_t n = Size, s = 2, d = 4;
  for (int32_t k = 1; k <= R; ++k) {
    for (int32_t i = 1; i <= n; ++i) {
      const int32_t L = s + (i - 1) * d;
      const int32_t tag = (R - k + 1) * 1000 + base + i;
      for (int32_t row = L - 1; row <= L + 1; ++row)
        SetTag(GetCell(k, row), tag);
      if (TKorvelTableCell* line = GetCell(k, L))
        line->FrameBottom = true;
      AddPositionItems(k, L, doubles, false);
      AddBelowItem(GetCell(k, L + 1), k == 1 ? 7 : 3);
      if (i % 2 == 0)
        AddConnector(k, L - d + 1, L);
    }
    n /= 2;
    s += d / 2;
    d *= 2;
  }
  FinishLayout();
}

void TKorvelDraw::DrawBracket(int32_t X0, int32_t Y0, int32_t Planning, int32_t Size,
                              int32_t QualificationRounds, const QString& TitleLeft,
                              const QString& TitleRight) {
  const int32_t rounds = RoundLog2(Size);
  const int32_t count = rounds + 1 - QualificationRounds;
  const bool doubles = IsDoublesDraw();
  int32_t n = Size, s = Y0 + 2, d = 2;
  for (int32_t i = 1; i <= count; ++i) {
    const int32_t h = X0 + i;
    const int32_t round = rounds + 2 - i;
    if (i == 1)
      AddTitleItem(GetCell(h - 1, s), TitleLeft);
    if (i == count)
      AddTitleItem(GetCell(h + 1, s), TitleRight);
    for (int32_t j = 0; j < n; ++j) {
      const int32_t L = s + j * d;
      const int32_t tag = round * 1000 + Planning + j;
      if (TKorvelTableCell* line = GetCell(h, L))
        line->FrameBottom = true;
      SetTag(GetCell(h, L - 1), tag);
      SetTag(GetCell(h, L), tag);
      AddPositionItems(h, L, doubles, true);
      if (i > 1) {
        SetTag(GetCell(h, L + 1), tag);
        SetTag(GetCell(h, L + 2), tag);
        AddBelowItem(GetCell(h, L + 1), 3);
        AddBelowItem(GetCell(h, L + 2), 8);
      }
      if (j % 2 == 1 && i < count)
        AddConnector(h, L - d + 1, L);
    }
    n /= 2;
    s += d / 2;
    d *= 2;
  }
}

void TKorvelDraw::DrawMiniBracket(int32_t X0, int32_t Y0, int32_t Planning, int32_t Size, int32_t DeltaY,
                                  const QString& Title) {
  const int32_t count = RoundLog2(Size) + 1;
  const bool doubles = IsDoublesDraw();
  int32_t n = Size, s = Y0 + 2, d = DeltaY;
  for (int32_t i = 1; i <= count; ++i) {
    const int32_t h = X0 + i;
    for (int32_t j = 0; j < n; ++j) {
      const int32_t L = s + j * d;
      if (TKorvelTableCell* line = GetCell(h, L))
        line->FrameBottom = true;
      if (j % 2 == 1 && i < count)
        AddConnector(h, L - d + 1, L);
    }
    if (i == count && n >= 1) {
      // Only the line of the match the small bracket feeds is a position of its own.
      SetTag(GetCell(h, s - 1), Planning);
      SetTag(GetCell(h, s), Planning);
      AddPositionItems(h, s, doubles, true);
      if (i > 1) {
        SetTag(GetCell(h, s + 1), Planning);
        SetTag(GetCell(h, s + 2), Planning);
        AddBelowItem(GetCell(h, s + 1), 3);
        AddBelowItem(GetCell(h, s + 2), 8);
      }
      AddTitleItem(GetCell(h + 1, s), Title);
    }
    n /= 2;
    s += d / 2;
    d *= 2;
  }
}

int32_t TKorvelDraw::NumCols() const {
  if (!FDraw)
    return 0;
  const int32_t S = SubTypeLines(FDrawSubType, FDraw->DrawSize);
  int32_t n = RoundLog2(S) + 1;
  if (FDrawSubType == vdConsolation) {
    switch (FDraw->Consolation) {
      case consolationFirstMatch:
        n = RoundLog2(S) + 2;
        break;
      case consolationFullFeedIn: {
        const int32_t m = FDraw->GetLastFeedInRound() / 2;
        if (m >= 1 && S >= 1)
          n = RoundLog2(m) + 1 + 2 * int32_t(Round(std::log2(double(S)) - std::log2(double(m))));
        break;
      }
      case consolationRepechageAll:
        switch (FDraw->DrawSize) {
          case 8:
            n = 3;
            break;
          case 16:
            n = 5;
            break;
          case 32:
            n = 7;
            break;
          case 64:
            n = 9;
            break;
          case 128:
            n = 11;
            break;
          default:
            break;
        }
        break;
      default:
        break;
    }
  }
  if (FDraw->DrawType == drawTypeQualifying && FDrawSubType != vdConsolation)
    n -= RoundLog2(FDraw->DrawEndSize);
  if (FDraw->DrawType == drawTypeAMT)
    n += 2;
  if (FDraw->DrawType == drawTypeDoubleElimination)
    n = FDrawSubType == vdConsolation ? 2 * RoundLog2(FDraw->DrawSize) - 1 : n + 2;
  if (FDraw->DrawType == drawTypeProgressiveKnockout) {
    if (FDraw->DrawSize == 8)
      n = 9;
    else if (FDraw->DrawSize == 16)
      n = 13;
    else if (FDraw->DrawSize == 32)
      n = 17;
  }
  return n;
}
