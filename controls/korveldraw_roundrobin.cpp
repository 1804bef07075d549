#include "controls/korveldraw.h"

#include "model/events/draw.h"
#include "model/events/event.h"
#include "model/kernel/tournament.h"
#include "model/vocabulary/sportsetup.h"

namespace {
constexpr int32_t kNameWidth = 140;
constexpr int32_t kResultWidth = 80;
const QColor kSelfColor(224, 224, 224);    // $E0E0E0
const QColor kMovingColor(240, 240, 240);  // $F0F0F0

TKorvelTableCellItem* AddItem(TKorvelTableCell* cell, THorizontalAlignment horizontal,
                              TVerticalAlignment vertical) {
  TKorvelTableCellItem* item = cell->Items().Add();
  item->HorizontalAlignment = horizontal;
  item->VerticalAlignment = vertical;
  return item;
}

TKorvelTableCellItem* AddStandingsItem(TKorvelTableCell* cell, THorizontalAlignment horizontal,
                                       int32_t stat) {
  TKorvelTableCellItem* item = AddItem(cell, horizontal, vaTop);
  item->ItemType = 6;
  item->Tag = stat;
  return item;
}
}  // namespace

void TKorvelDraw::DrawRoundRobin(int32_t Size, int32_t NumDouble) {
  std::vector<const TStat*> stats;
  if (const TTournament* tournament = FDraw ? FDraw->Tournament() : nullptr)
    for (const TStat* stat : tournament->StatList())
      stats.push_back(stat);
  DrawGrid(Size, NumDouble * Size + 2, false, stats);
}

void TKorvelDraw::DrawSwissLadder(int32_t Size, int32_t NumRounds) {
  std::vector<const TStat*> stats;
  if (const TTournament* tournament = FDraw ? FDraw->Tournament() : nullptr)
    for (int32_t id : {3, 4, 23, 51, 52})
      if (const TStat* stat = tournament->Stats().ItemByID(id))
        stats.push_back(stat);
  DrawGrid(Size, NumRounds + 2, true, stats);
}

void TKorvelDraw::DrawGrid(int32_t Size, int32_t gridColumns, bool swiss,
                           const std::vector<const TStat*>& stats) {
  const int32_t N = Size;
  int32_t statColumns = 0;
  for (const TStat* stat : stats)
    statColumns += stat->Columns;
  SetRows(0);
  SetRows(2 * N + 2);

  // 1, 2. Cells, widths and heights.
  for (int32_t p = 0; p <= N; ++p) {
    TKorvelTableRow* row = KorvelTableRows().At(p);
    row->SetCols(gridColumns);
    for (int32_t q = 1; q < gridColumns; ++q)
      row->KorvelTableCells().At(q)->SetWidth(q == 1 ? kNameWidth : kResultWidth);
    if (p > 0)
      row->Height *= 2;
  }
  for (int32_t r = N + 1; r <= 2 * N + 1; ++r) {
    TKorvelTableRow* row = KorvelTableRows().At(r);
    row->SetCols(2 + statColumns);
    row->KorvelTableCells().At(1)->SetWidth(kNameWidth);
    int32_t c = 2;
    for (const TStat* stat : stats) {
      const int32_t W = stat->Width;
      if (stat->Columns == 3) {
        // A value pair: left value, "-", right value.
        const bool caption = r == N + 1;
        row->KorvelTableCells().At(c)->SetWidth(caption ? 0 : (W - 8) / 2);
        row->KorvelTableCells().At(c + 1)->SetWidth(caption ? W : 8);
        row->KorvelTableCells().At(c + 2)->SetWidth(caption ? 0 : W - (W - 10) / 2 - 10);
      } else {
        row->KorvelTableCells().At(c)->SetWidth(W);
      }
      c += stat->Columns;
    }
  }

  // 3. The grid.
  for (int32_t p = 0; p <= N; ++p) {
    for (int32_t q = 0; q < gridColumns; ++q) {
      TKorvelTableCell* cell = GetCell(q, p);
      cell->FrameRight = true;
      cell->FrameBottom = true;
      cell->FrameLeft = q == 0;
      cell->FrameTop = p == 0;
      if (p > 0)
        cell->Tag = p * 1000 + (q > 1 ? q - 1 : 0);
      const int32_t opponent = q > 1 && N > 0 ? (q - 2) % N + 1 : 0;
      if (p == 0) {
        if (q > 1) {
          TKorvelTableCellItem* item = AddItem(cell, haCenter, vaTop);
          item->FontBold = true;
          item->Text = swiss ? LoadStr(str::korveldraw::Round) + u' ' + QString::number(opponent)
                             : QString::number(opponent);
        }
        continue;
      }
      if (q == 0) {
        AddItem(cell, haCenter, vaCenter)->Text = QString::number(p);
      } else if (q == 1) {
        TKorvelTableCellItem* first = AddItem(cell, haLeft, vaBottom);
        first->ItemType = 1;
        first->ItemAlignment = iaTopHalf;
        first->MultiLine = false;
        TKorvelTableCellItem* second = AddItem(cell, haLeft, vaTop);
        second->ItemType = 2;
        second->ItemAlignment = iaBottomHalf;
        second->MultiLine = false;
      } else {
        TKorvelTableCellItem* result = AddItem(cell, haCenter, vaCenter);
        result->ItemType = 3;
        result->FontColor = Qt::blue;
        result->ShrinkToFit = true;
        result->MultiLine = true;
        if (!swiss && opponent == p) {
          cell->Color = kSelfColor;
          cell->ReplaceColorWhenPrinting = true;
        }
      }
    }
  }

  // 4. Home and end: the line numbers of the first and the last entry.
  FHomePos = QPoint(0, 1);
  FEndPos = QPoint(0, N);

  // 5. The caption row of the standings.
  TKorvelTableRow* captionRow = KorvelTableRows().At(N + 1);
  captionRow->Height = 28;
  {
    TKorvelTableCell* cell = captionRow->KorvelTableCells().At(1);
    TKorvelTableCellItem* item = AddItem(cell, haLeft, vaBottom);
    item->Text = LoadStr(str::korveldraw::Standings);
    if (!swiss) {
      item->ItemType = 11;
      cell->Tag = 1001;
    }
    int32_t c = 2;
    for (const TStat* stat : stats) {
      auto captionItem = [&](int32_t index, THorizontalAlignment alignment, const QString& text) {
        TKorvelTableCellItem* caption =
            AddItem(captionRow->KorvelTableCells().At(index), alignment, vaBottom);
        caption->Text = text;
        caption->MultiLine = false;
      };
      if (stat->Columns == 3) {
        captionItem(c, haRight, QString());
        captionItem(c + 1, haCenter, stat->Caption);
        captionItem(c + 2, haLeft, QString());
      } else {
        captionItem(c, haRight, stat->Caption);
      }
      c += stat->Columns;
    }
    for (int32_t c2 = 0; c2 < captionRow->Cols(); ++c2)
      captionRow->KorvelTableCells().At(c2)->FrameBottom = true;
  }

  // 6. One standings row per place.
  const bool doubles = IsDoublesDraw();
  const int32_t up = FDraw ? FDraw->NumEntriesUp : 0;
  const int32_t down = FDraw ? FDraw->NumEntriesDown : 0;
  const int32_t drawSize = FDraw ? FDraw->DrawSize : 0;
  for (int32_t k = 1; k <= N; ++k) {
    TKorvelTableRow* row = KorvelTableRows().At(N + 1 + k);
    if (doubles)
      row->Height = 32;
    TKorvelTableCells& cells = row->KorvelTableCells();
    if (!swiss && (k <= up || k > drawSize - down))
      for (int32_t c = 0; c < cells.Count(); ++c)
        cells.At(c)->Color = kMovingColor;
    auto tag = [k](int32_t c) { return -(k * 1000 + c); };
    AddStandingsItem(cells.At(0), haRight, 0);
    cells.At(0)->Tag = tag(0);
    AddStandingsItem(cells.At(1), haLeft, 1)->MultiLine = false;
    cells.At(1)->Tag = tag(1);
    int32_t c = 2;
    for (const TStat* stat : stats) {
      if (stat->Columns == 3) {
        AddStandingsItem(cells.At(c), haRight, stat->StatIDLeft);
        cells.At(c)->Tag = tag(c);
        AddItem(cells.At(c + 1), haCenter, vaTop)->Text = QStringLiteral("-");
        AddStandingsItem(cells.At(c + 2), haLeft, stat->StatIDRight);
        cells.At(c + 2)->Tag = tag(c + 2);
      } else {
        AddStandingsItem(cells.At(c), haRight, stat->StatID);
        cells.At(c)->Tag = tag(c);
      }
      c += stat->Columns;
    }
  }

  // 7. The optional entry columns beside the names; the standings get none.
  int32_t m = 0;
  for (const auto& column : DrawColumns) {
    for (int32_t p = 0; p <= N; ++p) {
      TKorvelTableCell* cell = InsertEntryCell(p, m + 1, *column);
      cell->FrameRight = true;
      TKorvelTableCellItem* item = AddItem(cell, column->HorizontalAlignment, vaBottom);
      if (p == 0) {
        item->Text = column->Caption;
        item->FontBold = true;
        item->ItemAlignment = iaFull;
        continue;
      }
      item->ItemAlignment = iaTopHalf;
      item->ItemType = column->Type1;
      TKorvelTableCellItem* second = AddItem(cell, column->HorizontalAlignment, vaTop);
      second->ItemAlignment = iaBottomHalf;
      second->ItemType = column->Type2;
    }
    ++m;
  }
  FinishLayout();
}
