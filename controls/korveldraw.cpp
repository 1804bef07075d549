#include "controls/korveldraw.h"

#include "foundation/numeric.h"
#include "model/events/draw.h"
#include "model/events/event.h"
#include "model/events/stage.h"
#include "model/vocabulary/vocabulary.h"

#include <algorithm>

QString TKorvelDraw::RegionalFederationWebsite;

namespace {
int32_t Darkened(int32_t component) {
  return int32_t(Round(component * 65 / 100.0));
}
}  // namespace

TKorvelDraw::TKorvelDraw() : DrawColumns(this) {
  PrintScheduledDate = EncodeDate(2500, 1, 1);
  SetFixedCols(0);  // the table keeps its one fixed cell per row whatever is assigned
  DrawColumns.Init();
}

TKorvelDraw::~TKorvelDraw() = default;

// ---- colours and titles ---------------------------------------------------------------------

QColor TKorvelDraw::GetHighlightColor(int32_t kind, bool darker) {
  static const unsigned kColors[] = {0x0038D8FF, 0x00AB79FF, 0x004BADFB, 0x00E6AC1D, 0x00B8E15C, 0x00FF6BC5};
  if (kind < 1 || kind > 6)
    return QColor(0, 0, 0);
  const QColor color = ColorFromBGR(kColors[kind - 1]);
  if (!darker)
    return color;
  return QColor(Darkened(color.red()), Darkened(color.green()), Darkened(color.blue()));
}

QString TKorvelDraw::ColumnTitle(int32_t aCol, int32_t NumCols, const TDraw* Draw,
                                 TKorvelDrawSubType subType) {
  using namespace str::korveldraw;
  QString title;
  if (!Draw)
    return title;
  switch (Draw->DrawType) {
    case drawTypeElimination:
    case drawTypeMonrad:
    case drawTypeCompass:
      title = KnockOutTitle(aCol, NumCols, Winner);
      break;
    case drawTypeQualifying:
      if (aCol == NumCols) {
        // A draw without a stage counts as no qualifying stage: its last column holds winners.
        const int32_t stageType = Draw->Stage() ? Draw->Stage()->StageType : 0;
        title =
            LoadStr(stageType == stageQualifying || stageType == stagePreQualifying ? Qualifiers : Winners);
      } else if (aCol == NumCols - 1) {
        title = LoadStr(Finals);
      } else {
        title = RoundTitle(aCol);
      }
      break;
    default:
      break;
  }
  if (subType == vdConsolation &&
      (Draw->Consolation == consolationRepechageSemi || Draw->Consolation == consolationRepechageAll)) {
    if (aCol == NumCols)
      title = LoadStr(ThirdPlace);
    else if (aCol == NumCols - 1)
      title = LoadStr(RepechageFinal);
    else
      title = RoundTitle(aCol);
  }
  return title;
}

QString TKorvelDraw::KnockOutTitle(int32_t aCol, int32_t NumCols, const TStringEntry& last) {
  using namespace str::korveldraw;
  if (aCol == NumCols)
    return LoadStr(last);
  if (aCol == NumCols - 1)
    return LoadStr(Final);
  if (aCol == NumCols - 2)
    return LoadStr(Semifinals);
  if (aCol == NumCols - 3)
    return LoadStr(Quarterfinals);
  return RoundTitle(aCol);
}

QString TKorvelDraw::RoundTitle(int32_t round) {
  return QString::asprintf(qPrintable(LoadStr(str::korveldraw::RoundNr)), round);
}

// ---- cells shared by the layouts --------------------------------------------------------------

void TKorvelDraw::AddCaptionItem(int32_t column, int32_t row, const QString& text) {
  TKorvelTableCell* cell = GetCell(column, row);
  if (!cell)
    return;
  TKorvelTableCellItem* item = cell->Items().Add();
  item->Text = text;
  item->FontBold = true;
  item->VerticalAlignment = vaBottom;
  item->HorizontalAlignment = haLeft;
}

void TKorvelDraw::AddMatchCells(int32_t column, int32_t row, int32_t P, bool IsDoubles, bool ShowScore,
                                bool ShowSource, bool ShowOfficial) {
  TKorvelTableCell* line = GetCell(column, row);
  TKorvelTableCell* above = GetCell(column, row - 1);
  if (line) {
    line->FrameBottom = true;
    line->Tag = P;
  }
  if (above)
    above->Tag = P;
  AddPositionItems(column, row, IsDoubles, true);
  TKorvelTableCell* below = GetCell(column, row + 1);
  if (below && (ShowScore || ShowSource)) {
    below->Tag = P;
    TKorvelTableCellItem* item = below->Items().Add();
    item->VerticalAlignment = vaTop;
    item->FontColor = Qt::blue;
    if (ShowScore) {
      item->ItemType = 3;
      item->ShrinkToFit = true;
      item->MultiLine = false;
    } else {
      item->ItemType = 7;
    }
  }
  if (TKorvelTableCell* official = GetCell(column, row + 2); official && ShowOfficial) {
    official->Tag = P;
    TKorvelTableCellItem* item = official->Items().Add();
    item->ItemType = 8;
    item->VerticalAlignment = vaTop;
    item->FontColor = clRed;
    item->FontItalic = true;
  }
}

// Doubles put the first player above the line and the partner on it.
void TKorvelDraw::AddPositionItems(int32_t column, int32_t line, bool doubles, bool shrink) {
  for (auto [row, kind] : {std::pair{line - 1, doubles ? 1 : 2}, std::pair{line, doubles ? 2 : 1}})
    if (TKorvelTableCell* cell = GetCell(column, row)) {
      TKorvelTableCellItem* item = cell->Items().Add();
      item->ItemType = kind;
      item->VerticalAlignment = vaBottom;
      item->MultiLine = false;
      item->ShrinkToFit = shrink;
    }
}

TKorvelTableCell* TKorvelDraw::InsertEntryCell(int32_t row, int32_t index, const TDrawColumn& column) {
  TKorvelTableCells& cells = KorvelTableRows().At(row)->KorvelTableCells();
  TKorvelTableCell* cell = cells.Insert(std::min(index, cells.Count()));
  if (const TKorvelTableCell* neighbour = GetCell(cell->Col() + 1, row)) {
    cell->Tag = neighbour->Tag;
    cell->FrameTop = neighbour->FrameTop;
    cell->FrameBottom = neighbour->FrameBottom;
  }
  cell->SetWidth(column.Width);
  cell->Visible = column.Visible;
  return cell;
}

void TKorvelDraw::ResetTable(int32_t rows, int32_t cells) {
  SetRows(0);
  SetRows(rows);
  for (int32_t r = 0; r < Rows(); ++r)
    KorvelTableRows().At(r)->SetCols(cells);
}

// A bold, bottom-aligned round title over a bottom frame.
void TKorvelDraw::AddTitle(int32_t column, const QString& text) {
  TKorvelTableCell* cell = GetCell(column, 0);
  if (!cell)
    return;
  TKorvelTableCellItem* item = cell->Items().Add();
  item->FontBold = true;
  item->Text = text;
  item->VerticalAlignment = vaBottom;
  cell->FrameBottom = true;
}

// A centred line number in column 0 over a bottom frame; with `frameRows` the number column's
// border on the row and the one above it.
void TKorvelDraw::AddLineNumber(int32_t row, int32_t number, bool frameRows) {
  TKorvelTableCell* cell = GetCell(0, row);
  if (!cell)
    return;
  TKorvelTableCellItem* item = cell->Items().Add();
  item->Text = QString::number(number);
  item->VerticalAlignment = vaBottom;
  item->HorizontalAlignment = haCenter;
  cell->FrameBottom = true;
  if (frameRows) {
    cell->FrameRight = true;
    if (TKorvelTableCell* above = GetCell(0, row - 1))
      above->FrameRight = true;
  }
}

// Right frames of one column on rows fromRow..toRow: the vertical line joining two positions.
void TKorvelDraw::AddConnector(int32_t column, int32_t fromRow, int32_t toRow) {
  for (int32_t r = fromRow; r <= toRow; ++r)
    if (TKorvelTableCell* cell = GetCell(column, r))
      cell->FrameRight = true;
}

bool TKorvelDraw::IsDoublesDraw() const {
  return FDraw && FDraw->Event() && FDraw->Event()->IsDoubles();
}

void TKorvelDraw::FinishLayout() {
  UpdateScrollRange();
  Invalidate();
}
