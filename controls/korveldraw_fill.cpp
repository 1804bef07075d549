#include "controls/drawdesigner.h"
#include "controls/drawsubtypes.h"
#include "controls/korveldraw.h"

#include "model/events/draw.h"
#include "model/vocabulary/vocabulary.h"

#include <algorithm>

namespace {

bool HasRightCaption(const TDrawDesignerColumn& column) {
  return std::any_of(column.DrawLines.begin(), column.DrawLines.end(),
                     [](const auto& line) { return !line->CaptionRight.isEmpty(); });
}
}  // namespace

void TKorvelDraw::LoadFromTemplate(const QStringList& DrawTemplate) {
  TDrawDesigner D;
  D.RenderFromStrings(DrawTemplate);
  FillFromDesigner(D, TFillRoutine::Template, 0, false);
}

void TKorvelDraw::DrawGeneric(int32_t /*Size*/, int32_t /*Tab*/) {
  TDrawDesigner D;
  D.RenderDraw(FDraw, FDrawSubType, 0);
  FillFromDesigner(D, TFillRoutine::Generic, 0, false);
  FinishLayout();
}

void TKorvelDraw::DrawElimination(int32_t Size) {
  const int32_t offset = SubTypePlanningOffset(FDrawSubType);
  const int32_t drawType = FDraw ? FDraw->DrawType : 0;
  const int32_t consolationType = FDraw ? FDraw->Consolation : 0;
  const bool consolation = offset != 0 && drawType != drawTypeCompass;
  TBracketType type = btStandard;
  if (consolation && consolationType == consolationFirstMatch)
    type = btFirstMatch;
  else if (consolation && consolationType == consolationFullFeedIn)
    type = btFullFeedin;
  else if (drawType == drawTypeAMT)
    type = btAMT;
  const int32_t position = FDraw ? FDraw->Position : 1;
  const bool qualification = FDraw && FDraw->ShowAsQualification();
  const int32_t lastFeedIn = FDraw ? FDraw->GetLastFeedInRound() : 0;

  TDrawDesigner D;
  // A bracket of no lines yet (its size not set) leaves the sheet empty.
  if (Size >= 1)
    D.DrawBracket(offset, false, Size, 0, type, true, position, qualification, consolation, lastFeedIn,
                  QString());
  const int32_t playOffOffset = consolation ? (FDraw && FDraw->ConsolationPlayOffSize > 0 ? 100002 : 0)
                                            : (FDraw && FDraw->PlayOffSize > 0 ? 2 : 0);
  if (playOffOffset != 0 && Size >= 1)
    D.DrawBracket(playOffOffset, false, 2, 0, btStandard, true, position, qualification, consolation,
                  lastFeedIn, QString());
  FillFromDesigner(D, TFillRoutine::Elimination, Size, consolation);
  FinishLayout();
}

void TKorvelDraw::FillFromDesigner(const TDrawDesigner& D, TFillRoutine routine, int32_t eliminationSize,
                                   bool consolation) {
  const bool entryColumns = !(routine == TFillRoutine::Elimination ? consolation : IsConsolation);
  const int32_t N = D.Columns.Count();
  if (N == 0) {
    // Nothing laid out (an empty template, a part this draw type does not have): the
    // caption row alone, with no cell to select.
    ResetTable(1, 1);
    GetCell(0, 0)->FrameBottom = true;
    GetCell(0, 0)->FrameRight = true;
    if (entryColumns)
      InsertEntryColumns(routine, eliminationSize);
    return;
  }
  const TDrawDesignerColumn& first = *D.Columns.GetItem(0);
  const bool extraCell = routine != TFillRoutine::Elimination && HasRightCaption(*D.Columns.GetItem(N - 1));
  ResetTable(D.MaxRow() + 3, N + 1 + (extraCell ? 1 : 0));
  GetCell(0, 0)->FrameBottom = true;
  GetCell(0, 0)->FrameRight = true;
  for (int32_t k = 1; k <= N; ++k)
    AddTitle(k, ColumnTitle(k, N, FDraw, FDrawSubType));
  if (first.NumLinesInColumn() > 0)
    for (int32_t r = 0; r <= first.DrawLines.Items(first.NumLinesInColumn() - 1)->Row; ++r)
      if (TKorvelTableCell* cell = GetCell(0, r))
        cell->FrameRight = true;
  for (int32_t r = 0; r < Rows(); ++r)
    for (int32_t k = 1; k <= N; ++k)
      GetCell(k, r)->SetWidth(routine == TFillRoutine::Template ? D.Columns.GetItem(k - 1)->Width
                                                                : TKorvelDraw::RoundWidth);
  if (first.NumLinesInColumn() > 0) {
    FHomePos = QPoint(1, first.DrawLines.Items(0)->Row);
    FEndPos = QPoint(1, first.DrawLines.Items(first.NumLinesInColumn() - 1)->Row);
  }
  FillLineCells(D, routine);
  if (entryColumns)
    InsertEntryColumns(routine, eliminationSize);
}

void TKorvelDraw::FillLineCells(const TDrawDesigner& D, TFillRoutine routine) {
  const int32_t N = D.Columns.Count();
  const int32_t drawSize = FDraw ? FDraw->DrawSize : 0;
  const bool doubles = IsDoublesDraw();
  for (int32_t j = 1; j <= N; ++j) {
    const TDrawLines& lines = D.Columns.GetItem(j - 1)->DrawLines;
    for (int32_t i = 0; i < lines.Count(); ++i) {
      const TDrawLine& line = *lines.Items(i);
      const int32_t l = i + 1;
      const int32_t r = line.Row;
      if (j == 1) {
        if (TKorvelTableCell* number = GetCell(0, r)) {
          // Lines past the draw size (its play-offs) get the border but no number.
          if (routine != TFillRoutine::Generic || l <= drawSize) {
            TKorvelTableCellItem* item = number->Items().Add();
            item->Text = QString::number(l);
            item->VerticalAlignment = vaBottom;
            item->HorizontalAlignment = haCenter;
          }
          number->FrameBottom = true;
        }
      }
      if (i + 1 < lines.Count()) {
        const int32_t next = lines.Items(i + 1)->Row;
        if (routine == TFillRoutine::Elimination) {
          if (l % 2 == 1 && j < N && lines.Count() > 1)
            AddConnector(j, r + 1, next);
        } else {
          if (line.FrameRight)
            AddConnector(j, r + 1, next);
          if (line.FrameLeft)
            AddConnector(j - 1, r + 1, next);
        }
      }
      if (routine == TFillRoutine::Template) {
        if (!line.CaptionLeft.isEmpty())
          AddCaptionItem(j - 1, r, line.CaptionLeft);
        if (!line.CaptionRight.isEmpty())
          AddCaptionItem(j + 1, r, line.CaptionRight);
        if (TKorvelTableCell* cell = GetCell(j, r)) {
          cell->FrameBottom = true;
          cell->Tag = line.Planning;
          TKorvelTableCellItem* item = cell->Items().Add();
          item->ItemType = 10;
          item->VerticalAlignment = vaBottom;
          item->MultiLine = false;
          item->ShrinkToFit = true;
        }
        // The upper position of a pair shows the result of the match it feeds below its line.
        if (line.Planning % 2 != 0)
          if (TKorvelTableCell* cell = GetCell(j, r + 1)) {
            cell->Tag = line.Planning;
            TKorvelTableCellItem* item = cell->Items().Add();
            item->ItemType = 9;
            item->VerticalAlignment = vaTop;
            item->FontColor = Qt::blue;
            item->ShrinkToFit = true;
            item->MultiLine = false;
          }
      } else {
        AddMatchCells(j, r, line.Planning, doubles, line.ShowScore, line.ShowSource, line.ShowScore);
        if (routine == TFillRoutine::Generic) {
          if (!line.CaptionLeft.isEmpty())
            AddCaptionItem(j - 1, r, line.CaptionLeft);
          if (!line.CaptionRight.isEmpty())
            AddCaptionItem(j + 1, r, line.CaptionRight);
        }
      }
    }
  }
}

void TKorvelDraw::InsertEntryColumns(TFillRoutine routine, int32_t eliminationSize) {
  int32_t m = 0;
  for (const auto& column : DrawColumns) {
    for (int32_t i = 0; i < Rows(); ++i) {
      TKorvelTableCell* cell = InsertEntryCell(i, m + 1, *column);
      const TKorvelTableCell* neighbour = GetCell(cell->Col() + 1, i);
      TKorvelTableCellItem* item = cell->Items().Add();
      item->HorizontalAlignment = column->HorizontalAlignment;
      item->VerticalAlignment = vaBottom;
      item->ItemAlignment = iaFull;
      item->MultiLine = false;
      if (i == 0) {
        item->Text = column->Caption;
        item->FontBold = true;
      }
      const int32_t kind =
          neighbour && neighbour->Items().Count() > 0 ? neighbour->Items().At(0)->ItemType : -1;
      int32_t type = column->Type0;
      switch (routine) {
        case TFillRoutine::Template:
          if (kind == 1 || kind == 9 || kind == 10) {
            type = column->Type1;
            if (kind == 9)
              cell->Tag = 0;  // a result cell: the column shows no player there
          } else if (kind == 2) {
            type = column->Type2;
          }
          break;
        case TFillRoutine::Generic:
          if (kind == 1 || kind == 2)
            cell->FrameRight = true;
          if (i > 0 && kind >= 0) {
            type = kind == 2 ? column->Type2 : column->Type1;
            if (kind == 7)
              cell->Tag = 0;
          }
          break;
        case TFillRoutine::Elimination:
          cell->FrameRight = true;
          // Cells of other kinds keep the caption kind, so that showing the column shows
          // every row of it and the bracket stays aligned.
          if (i >= 1 && i <= 2 * eliminationSize) {
            if (kind == 1)
              type = column->Type1;
            else if (kind == 2)
              type = column->Type2;
          } else if (i > 2 * eliminationSize) {
            type = column->Type2;
          }
          break;
      }
      if (type == 201 || type == 202)
        item->VerticalAlignment = i % 2 == 1 ? vaTopHalf : vaBottomHalf;
      item->ItemType = type;
    }
    ++m;
  }
}

void TKorvelDraw::InsertBracketEntryColumns(int32_t at, int32_t frameRows, int32_t type2Below) {
  int32_t m = 0;
  for (const auto& column : DrawColumns) {
    for (int32_t i = 0; i < Rows(); ++i) {
      TKorvelTableCell* cell = InsertEntryCell(i, at + m, *column);
      const TKorvelTableCell* neighbour = GetCell(cell->Col() + 1, i);
      cell->FrameRight = i <= frameRows;
      TKorvelTableCellItem* item = cell->Items().Add();
      item->HorizontalAlignment = column->HorizontalAlignment;
      item->VerticalAlignment = vaBottom;
      item->ItemAlignment = iaFull;
      item->MultiLine = false;
      item->ItemType = column->Type0;
      if (i == 0) {
        item->Text = column->Caption;
        item->FontBold = true;
        continue;
      }
      if (type2Below > 0 && i > type2Below) {
        item->ItemType = column->Type2;
        continue;
      }
      if (neighbour && neighbour->Items().Count() > 0) {
        const int32_t kind = neighbour->Items().At(0)->ItemType;
        if (kind == 1)
          item->ItemType = column->Type1;
        else if (kind == 2)
          item->ItemType = column->Type2;
      }
    }
    ++m;
  }
}
