#include "controls/korveldraw.h"

#include "model/events/draw.h"
#include "model/kernel/log2.h"

#include <cstdlib>

namespace {
constexpr int32_t kFeedInWidth = 160;
constexpr int32_t kCompassWidth = 140;

// The brackets of the continuous feed-in views: a DrawBracket entry reads (X0, Y0, planning,
// size, title); a mini bracket also gives its line spacing.
struct TBracketCall {
  int32_t X0, Y0, Planning, Size;
  const char* Title;
};
struct TMiniCall {
  int32_t X0, Y0, Planning, Size, DeltaY;
  const char* Title;
};

// The compass brackets of one draw size.
struct TCompassCall {
  int32_t Size, Column, Row, Spacing, Base;
  bool Sources, Right, BothSides, LastStays;
};
}  // namespace

void TKorvelDraw::DrawContinuous(int32_t Size, int32_t Tab) {
  int32_t rows = Rows() + 1, C = 0;
  if (Size == 16 && Tab == 1)
    rows = 36, C = 6;
  else if (Size == 16 && Tab == 2)
    rows = 74, C = 7;
  else if (Size == 32 && Tab == 1)
    rows = 68, C = 7;
  else if (Size == 32 && Tab == 2)
    rows = 72, C = 9;
  else if (Size == 32 && Tab == 3)
    rows = 104, C = 5;
  ResetTable(rows, C + 1);
  for (int32_t r = 0; r < Rows(); ++r)
    for (int32_t k = 1; k <= C; ++k)
      GetCell(k, r)->SetWidth(kFeedInWidth);
  GetCell(0, 0)->FrameBottom = true;
  GetCell(0, 0)->FrameRight = true;
  if (Tab == 1)
    for (int32_t i = 1; i <= Size; ++i)
      AddLineNumber(2 * i, i, true);
  for (int32_t k = 1; k <= C; ++k)
    AddTitle(k, KnockOutTitle(k, C, str::korveldraw::Winner));

  auto bracket = [this](const TBracketCall& b) {
    DrawBracket(b.X0, b.Y0, b.Planning, b.Size, 0, QString(), QString::fromLatin1(b.Title));
  };
  auto mini = [this](const TMiniCall& m) {
    DrawMiniBracket(m.X0, m.Y0, m.Planning, m.Size, m.DeltaY, QString::fromLatin1(m.Title));
  };
  // A place bracket followed by the single line of its loser's place.
  auto placeTitled = [&](const TBracketCall& b, int32_t miniX0, int32_t miniY0, const char* miniTitle) {
    bracket(b);
    mini({miniX0, miniY0, 1000 + b.Planning + 1, 1, 0, miniTitle});
  };
  if (Size == 16 && Tab == 1) {
    bracket({0, 0, 1, 16, "1."});
    mini({4, 27, 1002, 1, 0, "2."});
  } else if (Size == 16 && Tab == 2) {
    for (int32_t k = 0; k <= 7; ++k)
      mini({0, 4 * k, 6017 + k, 1, 0, ""});
    for (int32_t k = 0; k <= 3; ++k) {
      mini({0, 8 * k, 5017 + 2 * k, 2, 4, ""});
      mini({1, 8 * k + 6, 5018 + 2 * k, 1, 0, ""});
    }
    for (int32_t k = 0; k <= 3; ++k)
      mini({1, 8 * k + 2, 4009 + k, 2, 4, ""});
    mini({2, 4, 3005, 2, 8, ""});
    mini({3, 16, 3006, 1, 0, ""});
    mini({2, 20, 3007, 2, 8, ""});
    mini({3, 32, 3008, 1, 0, ""});
    mini({3, 8, 2003, 2, 8, ""});
    mini({3, 24, 2004, 2, 8, ""});
    mini({4, 12, 1003, 2, 16, "3."});
    mini({5, 32, 1004, 1, 0, "4."});
    placeTitled({4, 34, 5, 2, "5."}, 5, 38, "6.");
    placeTitled({4, 40, 7, 2, "7."}, 5, 44, "8.");
    placeTitled({3, 45, 9, 4, "9."}, 5, 51, "10.");
    placeTitled({4, 53, 11, 2, "11."}, 5, 57, "12.");
    placeTitled({3, 58, 13, 4, "13."}, 5, 64, "14.");
    placeTitled({4, 66, 15, 2, "15."}, 5, 70, "16.");
  } else if (Size == 32 && Tab == 1) {
    bracket({0, 0, 1, 32, "1."});
    mini({5, 55, 1002, 1, 0, "2."});
  } else if (Size == 32 && Tab == 2) {
    for (int32_t k = 0; k <= 15; ++k)
      mini({0, 4 * k, 8033 + k, 1, 0, ""});
    for (int32_t k = 0; k <= 7; ++k) {
      mini({0, 8 * k, 7033 + 2 * k, 2, 4, ""});
      mini({1, 8 * k + 6, 7034 + 2 * k, 1, 0, ""});
    }
    for (int32_t k = 0; k <= 7; ++k)
      mini({1, 8 * k + 2, 6033 + k, 2, 4, ""});
    for (int32_t k = 0; k <= 3; ++k) {
      mini({2, 16 * k + 4, 5017 + 2 * k, 2, 8, ""});
      mini({3, 16 * k + 16, 5018 + 2 * k, 1, 0, ""});
    }
    for (int32_t k = 0; k <= 3; ++k)
      mini({3, 16 * k + 8, 4009 + k, 2, 8, ""});
    for (int32_t k = 0; k <= 1; ++k) {
      mini({4, 32 * k + 12, 3005 + 2 * k, 2, 16, ""});
      mini({5, 32 * k + 36, 3006 + 2 * k, 1, 0, ""});
    }
    for (int32_t k = 0; k <= 1; ++k)
      mini({5, 32 * k + 20, 2003 + k, 2, 16, ""});
    mini({6, 28, 1003, 2, 32, "3."});
    mini({7, 68, 1004, 1, 0, "4."});
  } else if (Size == 32 && Tab == 3) {
    placeTitled({2, 0, 5, 2, "5."}, 3, 4, "6.");
    placeTitled({2, 6, 7, 2, "7."}, 3, 10, "8.");
    placeTitled({1, 11, 9, 4, "9."}, 3, 17, "10.");
    placeTitled({2, 19, 11, 2, "11."}, 3, 23, "12.");
    placeTitled({1, 24, 13, 4, "13."}, 3, 30, "14.");
    placeTitled({2, 32, 15, 2, "15."}, 3, 36, "16.");
    placeTitled({0, 35, 17, 8, "17."}, 3, 48, "18.");
    placeTitled({2, 50, 19, 2, "19."}, 3, 54, "20.");
    placeTitled({1, 55, 21, 4, "21."}, 3, 62, "22.");
    placeTitled({2, 64, 23, 2, "23."}, 3, 68, "24.");
    placeTitled({0, 67, 25, 8, "25."}, 3, 80, "26.");
    placeTitled({2, 82, 27, 2, "27."}, 3, 86, "28.");
    placeTitled({1, 87, 29, 4, "29."}, 3, 94, "30.");
    placeTitled({2, 96, 31, 2, "31."}, 3, 100, "32.");
  }
  FHomePos = QPoint(1, 1);
  FEndPos = QPoint(1, 2 * Size);
  if (Tab == 1)
    InsertBracketEntryColumns(1, 2 * Size, 2 * Size);
  FinishLayout();
}

void TKorvelDraw::DrawCompassBracket(int32_t Size, int32_t FirstColumn, int32_t FirstRow, int32_t Spacing,
                                     int32_t Base, bool SourceLines, bool ToTheRight, bool BothSides,
                                     bool LastStays) {
  const bool doubles = IsDoublesDraw();
  int32_t n = RoundLog2(Size) + 1;
  int32_t m = Size, column = FirstColumn, start = FirstRow, spacing = Spacing;
  bool firstColumn = true;
  while (m >= 1) {
    const bool belowLine = !(firstColumn && !SourceLines);
    for (int32_t i = 0; i < m; ++i) {
      const int32_t L = start + i * spacing;
      if (TKorvelTableCell* line = GetCell(column, L))
        line->FrameBottom = true;
      if (i % 2 == 1) {
        AddConnector(ToTheRight ? column : column - 1, L - spacing + 1, L);
        if (firstColumn && BothSides)
          AddConnector(column - 1, L - spacing + 1, L);
      }
      const int32_t tag = n * 1000 + Base + i + 1;
      for (int32_t row : {L - 1, L})
        if (TKorvelTableCell* cell = GetCell(column, row))
          cell->Tag = tag;
      if (belowLine)
        if (TKorvelTableCell* cell = GetCell(column, L + 1))
          cell->Tag = tag;
      AddPositionItems(column, L, doubles, false);
      if (belowLine)
        if (TKorvelTableCell* cell = GetCell(column, L + 1)) {
          TKorvelTableCellItem* item = cell->Items().Add();
          item->ItemType = firstColumn ? 7 : 3;
          item->VerticalAlignment = vaTop;
          item->FontColor = Qt::blue;
          item->ShrinkToFit = true;
        }
    }
    m /= 2;
    if (!(m == 1 && LastStays))
      column += ToTheRight ? 1 : -1;
    start += spacing / 2;
    spacing *= 2;
    --n;
    firstColumn = false;
  }
}

// A line-number column at `index` of every row: numbers 1..size on the even rows, each with
// its bottom frame and the column's border on its two rows.
namespace {
void InsertNumberColumn(TKorvelDraw& view, int32_t index, int32_t size) {
  for (int32_t r = 0; r < view.Rows(); ++r) {
    TKorvelTableCells& cells = view.KorvelTableRows().At(r)->KorvelTableCells();
    cells.Insert(std::min(index, cells.Count()));
  }
  if (TKorvelTableCell* caption = view.GetCell(index, 0))
    caption->FrameBottom = true;
  for (int32_t i = 1; i <= size; ++i) {
    TKorvelTableCell* cell = view.GetCell(index, 2 * i);
    if (!cell)
      continue;
    TKorvelTableCellItem* item = cell->Items().Add();
    item->Text = QString::number(i);
    item->HorizontalAlignment = haCenter;
    item->VerticalAlignment = vaBottom;
    cell->FrameBottom = true;
    cell->FrameRight = true;
    if (TKorvelTableCell* above = view.GetCell(index, 2 * i - 1))
      above->FrameRight = true;
  }
}
}  // namespace

void TKorvelDraw::DrawCompass(int32_t Size, int32_t Tab) {
  if (Size != 4 && Size != 8 && Size != 16 && Size != 32 && Size != 64)
    return;
  if (Size == 32) {
    if (Tab != 4 && Tab != 5 && Tab != 7 && Tab != 8)
      DrawGeneric(Size, Tab);
    return;
  }
  int32_t rows = 0, C = 0, r = 0;
  switch (Size) {
    case 4:
      rows = 9, C = 5, r = 2;
      break;
    case 8:
      rows = 24, C = 5, r = 3;
      break;
    case 16:
      rows = 56, C = 7, r = 4;
      break;
    default:  // 64: one view per direction
      r = 1;
      if (Tab == 1)
        rows = 130, C = 7;
      else if (Tab == 2)
        rows = 75, C = 6;
      else if (Tab == 3 || Tab == 6)
        rows = 43, C = 5;
      else
        rows = 27, C = 4;
      break;
  }
  ResetTable(rows, C + 1);
  for (int32_t row = 0; row < Rows(); ++row)
    for (int32_t k = 1; k <= C; ++k)
      GetCell(k, row)->SetWidth(kCompassWidth);
  FHomePos = QPoint(r + 1, 1);
  FEndPos = QPoint(r + 1, 2 * Size);

  static const TCompassCall kSize4[] = {{4, 3, 2, 2, 0, false, true, true, false},
                                        {2, 2, 3, 4, 100000, true, false, false, false}};
  static const TCompassCall kSize8[] = {{8, 3, 2, 2, 0, false, true, true, true},
                                        {4, 2, 3, 4, 100000, true, false, false, true},
                                        {2, 4, 18, 4, 400000, true, true, false, false},
                                        {2, 2, 18, 4, 600000, true, false, false, false}};
  static const TCompassCall kSize16[] = {
      {16, 4, 2, 2, 0, false, true, true, true},       {8, 3, 3, 4, 100000, true, false, false, true},
      {2, 6, 34, 4, 200000, true, true, false, false}, {2, 2, 34, 4, 300000, true, false, false, false},
      {4, 6, 42, 4, 400000, true, true, true, true},   {2, 5, 44, 8, 500000, true, false, false, true},
      {4, 2, 42, 4, 600000, true, true, true, true},   {2, 1, 44, 8, 700000, true, false, false, true}};
  auto run = [this](const auto& calls) {
    for (const TCompassCall& c : calls)
      DrawCompassBracket(c.Size, c.Column, c.Row, c.Spacing, c.Base, c.Sources, c.Right, c.BothSides,
                         c.LastStays);
  };
  if (Size == 4) {
    run(kSize4);
  } else if (Size == 8) {
    run(kSize8);
  } else if (Size == 16) {
    run(kSize16);
  } else {
    int32_t size = Size;
    if (Tab == 2)
      size = Size / 2;
    else if (Tab == 3 || Tab == 6)
      size = Size / 4;
    else if (Tab != 1)
      size = Size / 8;
    DrawElimination(size);
    return;
  }

  if (Size == 8 || Size == 16) {
    GetCell(0, 0)->FrameBottom = true;
    const int32_t L = RoundLog2(Size);
    using namespace str::korveldraw;
    for (int32_t k = 1; k <= C; ++k) {
      const int32_t d = std::abs(k - r) + 1;
      QString title;
      if (d == L)
        title = LoadStr(Final);
      else if (d == L - 1)
        title = LoadStr(Semifinals);
      else if (d == L - 2)
        title = LoadStr(Quarterfinals);
      else
        title = RoundTitle(d);
      AddTitle(k, title);
    }
    InsertNumberColumn(*this, r, Size);
    for (int32_t row = 2 * Size + 1; row < Rows(); ++row)
      if (TKorvelTableCell* cell = GetCell(r + 1, row))
        cell->Items().Add()->ItemType = 1;
    InsertBracketEntryColumns(r + 1, 2 * Size, 0);
  }
  FinishLayout();
}

void TKorvelDraw::DrawMatchplay(int32_t Size) {
  ResetTable(2 * Size + 1, 6);
  for (int32_t row = 0; row < Rows(); ++row) {
    GetCell(0, row)->SetWidth(4);
    for (int32_t k = 1; k <= 5; ++k)
      GetCell(k, row)->SetWidth(kCompassWidth);
  }
  FHomePos = QPoint(4, 1);
  FEndPos = QPoint(4, 2 * Size);
  GetCell(0, 0)->FrameBottom = true;
  for (int32_t k = 1; k <= 5; ++k)
    AddTitle(k, RoundTitle(std::abs(k - 3) + 1));

  const bool doubles = IsDoublesDraw();
  auto position = [&](int32_t column, int32_t L, int32_t tag, bool rowBelow) {
    if (TKorvelTableCell* line = GetCell(column, L))
      line->FrameBottom = true;
    for (int32_t row = L - 1; row <= (rowBelow ? L + 1 : L); ++row)
      if (TKorvelTableCell* cell = GetCell(column, row))
        cell->Tag = tag;
    AddPositionItems(column, L, doubles, false);
  };
  auto below = [this](int32_t column, int32_t L, int32_t kind) {
    if (TKorvelTableCell* cell = GetCell(column, L + 1)) {
      TKorvelTableCellItem* item = cell->Items().Add();
      item->ItemType = kind;
      item->VerticalAlignment = vaTop;
      item->FontColor = Qt::blue;
      item->ShrinkToFit = kind == 3;
    }
  };

  // The first round in the middle, each pair joined on both sides.
  for (int32_t p = 1; p <= Size; ++p) {
    position(3, 2 * p, 5000 + p, false);
    if (p % 2 == 0) {
      AddConnector(2, 2 * p - 1, 2 * p);
      AddConnector(3, 2 * p - 1, 2 * p);
    }
  }
  // Two rounds on each side: the right half plays outwards to the right, the left half, at
  // planning base 100000, to the left.
  struct TSide {
    int32_t Column, Round, Count, Start, Spacing, Base, Connector, BelowKind;
  };
  const TSide sides[] = {{4, 4, Size / 2, 3, 4, 0, 4, 3},
                         {5, 3, Size / 4, 5, 8, 0, 0, 3},
                         {2, 4, Size / 2, 3, 4, 100000, 1, 7},
                         {1, 3, Size / 4, 5, 8, 100000, 0, 3}};
  for (const TSide& s : sides) {
    for (int32_t p = 1; p <= s.Count; ++p) {
      const int32_t L = s.Start + (p - 1) * s.Spacing;
      position(s.Column, L, s.Base + s.Round * 1000 + p, true);
      below(s.Column, L, s.BelowKind);
      if (s.Connector > 0 && p % 2 == 0)
        AddConnector(s.Connector, L - s.Spacing + 1, L);
    }
  }
  InsertNumberColumn(*this, 3, Size);
  InsertBracketEntryColumns(4, 2 * Size, 0);
  FinishLayout();
}
