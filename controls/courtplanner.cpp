#include "controls/courtplanner.h"

#include "controls/celldrawing.h"
#include "controls/imagelist.h"
#include "controls/listpictures.h"
#include "foundation/gui/reportcanvas.h"
#include "model/events/draw.h"
#include "model/events/stageentry.h"
#include "model/events/stageentrylist.h"
#include "model/kernel/tournament.h"
#include "model/matches/match.h"
#include "model/people/country.h"
#include "model/people/entry.h"
#include "model/people/player.h"
#include "model/venue/court.h"
#include "model/venue/tournamentday.h"

#include <QPolygon>
#include <cstdlib>

namespace {
const QColor kPlannerFrame = ColorFromBGR(14737632);
const QColor kPlannerHighlight = ColorFromBGR(34779);

void PlannerTriangle(TReportCanvas& canvas, const QColor& color, QPoint a, QPoint b, QPoint c) {
  canvas.PenColor = color;
  canvas.PenStyle = psSolid;
  canvas.BrushClear = false;
  canvas.BrushColor = color;
  canvas.Polygon(QPolygon({a, b, c}));
}

// The seed of the entry in the draw's stage; empty without one.
QString SeedOf(const TEntry* entry, const TDraw* draw) {
  if (!entry || !draw)
    return {};
  const TStageEntry* stageEntry = entry->StageEntries().FindStage(draw->Stage());
  return stageEntry ? stageEntry->Seed() : QString();
}

int32_t FlagOf(const TPlayer* player) {
  return player && player->Country ? player->Country->ImageIndex : -1;
}
}  // namespace

TCourtPlanner::TCourtPlanner() {
  SetDrawSelection(false);
  SetImages(&MatchTypePictures());
}

TImageList& TCourtPlanner::MatchTypePictures() {
  static TImageList list = [] {
    TImageList images(16, 16);
    const QImage singles = listpictures::Images().Image(listpictures::Man);
    const QImage doubles = listpictures::Images().Image(listpictures::Entry);
    // Singles 1, 2, 7, 11, 12, 101; doubles 3, 4, 5, 13, 14, 17, 102.
    for (int32_t index = 0; index <= 71 + 102; ++index) {
      const int32_t type = index - 71;
      const bool isDoubles =
          type == 3 || type == 4 || type == 5 || type == 13 || type == 14 || type == 17 || type == 102;
      images.Add(type < 0 ? QImage() : isDoubles ? doubles : singles);
    }
    return images;
  }();
  return list;
}

TCourtPlanner::~TCourtPlanner() = default;

void TCourtPlanner::SetTournament(TTournament* value) {
  FBoard = value ? std::make_unique<TCourtPlannerBoard>(*value) : nullptr;
  if (!FBoard)
    return;
  LayOutCells(FBoard->Columns(), FBoard->Rows(), {40}, 80, {85}, 30);
  for (int32_t r = 0; r < Rows(); ++r)
    for (int32_t c = 0; c < Columns(); ++c) {
      TKorvelGridCellItem* item = GetCell(c, r)->Items().At(0);
      if (r == 0) {
        item->FontRotation = 2700;
        item->VerticalAlignment = vaCenter;
        item->MultiLine = false;
      } else if (c > 0) {
        item->HorizontalAlignment = haCenter;
        item->VerticalAlignment = vaCenter;
      }
    }
  Fill();
}

void TCourtPlanner::SetTournamentDay(TTournamentDay* day) {
  if (!FBoard)
    return;
  FBoard->Current = QPoint(Col(), Row());
  FBoard->SetTournamentDay(day);
  Fill();
}

void TCourtPlanner::Rebuild() {
  if (!FBoard)
    return;
  FBoard->Current = QPoint(Col(), Row());
  FBoard->RestoreChanges();
  Fill();
}

void TCourtPlanner::SetRestTime(int32_t minutes) {
  if (FBoard)
    FBoard->SetRestTime(minutes);
  Fill();
}

void TCourtPlanner::SetShowFlags(bool value) {
  FShowFlags = value;
  Invalidate();
}

void TCourtPlanner::Recalculate() {
  if (!FBoard)
    return;
  FBoard->Current = QPoint(Col(), Row());
  FBoard->Recalculate();
  Fill();
}

// The cells take their match and marks from the board.
void TCourtPlanner::Fill() {
  if (!FBoard)
    return;
  for (int32_t r = 1; r < Rows(); ++r)
    for (int32_t c = 1; c < Columns(); ++c) {
      const TCourtPlannerBoard::TCell& mark = FBoard->Cell(c, r);
      TKorvelGridCell* cell = GetCell(c, r);
      cell->Data = mark.Match;
      cell->Color = ColorFromBGR(unsigned(TCourtPlannerBoard::TagColor(mark.Tag)));
      cell->Indicator = mark.SinglesAfterDoubles;
      cell->Indicator2 = mark.Highlight;
      cell->Indicator3 = mark.Pairing;
      TKorvelGridCellItem* item = cell->Items().At(0);
      item->ImageIndex = mark.Match ? mark.MatchImage : -1;
      item->Tag = mark.Tag;
    }
  Invalidate();
}

TTournamenttime* TCourtPlanner::TournamentTime() const {
  return FBoard ? FBoard->RowTime(Row()) : nullptr;
}

TMatch* TCourtPlanner::SelectedMatch() const {
  return FBoard ? FBoard->MatchAt(Col(), Row()) : nullptr;
}

bool TCourtPlanner::SelectMatch(TMatch* match) {
  if (!FBoard)
    return false;
  const QPoint at = FBoard->FindMatch(match);
  if (at.x() < 0)
    return false;
  BeginUpdate();
  SetRow(at.y());
  SetCol(at.x());
  EndUpdate();
  Recalculate();
  return true;
}

QPoint TCourtPlanner::CellAt(int32_t X, int32_t Y) const {
  const TKorvelGridCell* cell = ItemAt(X, Y);
  return cell ? QPoint(cell->Col(), cell->Row()) : QPoint(-1, -1);
}

TMatch* TCourtPlanner::MatchAt(int32_t X, int32_t Y) const {
  const QPoint at = CellAt(X, Y);
  return FBoard && at.x() >= 0 ? FBoard->MatchAt(at.x(), at.y()) : nullptr;
}

TTournamenttime* TCourtPlanner::TournamentTimeAt(int32_t Y) const {
  if (!FBoard || !FBoard->TournamentDay())
    return nullptr;
  const int32_t row = RowAt(Y);
  return row >= 1 ? FBoard->RowTime(row) : nullptr;
}

// ---- input -------------------------------------------------------------------------------------

void TCourtPlanner::KeyDown(int& Key, Qt::KeyboardModifiers Shift) {
  TCustomKorvelGrid::KeyDown(Key, Shift);
  Recalculate();
}

void TCourtPlanner::MouseDown(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int32_t X, int32_t Y) {
  TCustomKorvelGrid::MouseDown(Button, Shift, X, Y);
  Recalculate();
  FPressed = Button == Qt::LeftButton && SelectedMatch();
  FDragging = false;
  FPressPoint = QPoint(X, Y);
  FDragSource = QPoint(Col(), Row());
}

void TCourtPlanner::MouseMove(Qt::KeyboardModifiers Shift, int32_t X, int32_t Y) {
  if (!FPressed)
    return;
  // A drag starts once the mouse has moved 5 pixels.
  if (!FDragging && (std::abs(X - FPressPoint.x()) >= 5 || std::abs(Y - FPressPoint.y()) >= 5))
    FDragging = true;
  if (FDragging && OnDragOverMatch)
    OnDragOverMatch(MatchAt(X, Y));
}

void TCourtPlanner::MouseUp(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int32_t X, int32_t Y) {
  TCustomKorvelGrid::MouseUp(Button, Shift, X, Y);
  const bool dropped = FDragging;
  FPressed = false;
  FDragging = false;
  if (!dropped || !FBoard)
    return;
  const QPoint target = CellAt(X, Y);
  if (!FBoard->Drop(FDragSource, target))
    return;
  BeginUpdate();
  SetRow(target.y());
  SetCol(target.x());
  EndUpdate();
  Fill();
  if (OnDropped)
    OnDropped();
}

// ---- painting ----------------------------------------------------------------------------------

void TCourtPlanner::UpdateCellInformation(TKorvelGridCell* cell) {
  if (!FBoard || cell->Items().Count() == 0)
    return;
  TKorvelGridCellItem& item = *cell->Items().At(0);
  const int32_t c = cell->Col();
  const int32_t r = cell->Row();
  if (c == 0 && r >= 1) {
    const TTournamenttime* slot = FBoard->RowTime(r);
    item.Text = slot ? slot->AsString() : QString();
  } else if (r == 0 && c >= 1) {
    const TCourt* court = FBoard->ColumnCourt(c);
    item.Text = court ? court->Name : QString();
  }
}

void TCourtPlanner::DrawCell(TReportCanvas& canvas, const TRect& rect, int32_t col, int32_t row) {
  if (col == 0 || row == 0) {
    TCustomKorvelGrid::DrawCell(canvas, rect, col, row);
    return;
  }
  TKorvelGridCell* cell = GetCell(col, row);
  if (!cell)
    return;
  UpdateCellInformation(cell);
  const int32_t L = rect.Left, T = rect.Top, R = rect.Right, B = rect.Bottom;
  canvas.BrushClear = false;
  canvas.BrushColor = IsCellSelected(cell) ? BlendColorToWhite(clHighlight, 70) : cell->Color;
  canvas.FillRect(rect.Q());
  if (cell->Indicator)
    PlannerTriangle(canvas, clRed, {R - 6, T}, {R - 2, T}, {R - 2, T + 4});
  if (cell->Indicator2)
    PlannerTriangle(canvas, kPlannerHighlight, {L, T}, {L + 4, T}, {L, T + 4});
  if (cell->Indicator3)
    PlannerTriangle(canvas, clFuchsia, {R - 6, B - 2}, {R - 2, B - 2}, {R - 2, B - 6});
  canvas.BrushClear = true;
  const TMatch* match = static_cast<const TMatch*>(cell->Data);
  const TKorvelGridCellItem& item = *cell->Items().At(0);
  if (match && FImageList && item.ImageIndex >= 0)
    FImageList->Draw(canvas, L + (rect.Width() - FImageList->Width) / 2, T + 4, item.ImageIndex);
  if (match && FShowFlags && FlagImages) {
    const int32_t flag1 = FlagOf(match->Player1());
    const int32_t flag2 = FlagOf(match->Player3());
    if (flag1 >= 0)
      FlagImages->Draw(canvas, L + 10, T + 4, flag1);
    if (flag2 >= 0)
      FlagImages->Draw(canvas, R - 11 - FlagImages->Width, T + 4, flag2);
    const QString seed1 = SeedOf(match->Entry1(), match->Draw());
    const QString seed2 = SeedOf(match->Entry2(), match->Draw());
    if (!seed1.isEmpty() || !seed2.isEmpty()) {
      const TReportFont font = canvas.Font;
      canvas.Font.Size = 5;
      const QRect band(L + 2, T + 4 + FlagImages->Height + 4, rect.Width() - 4, 8);
      canvas.DrawText(band, seed1, dtLeft | dtSingleLine | dtNoPrefix);
      canvas.DrawText(band, seed2, dtRight | dtSingleLine | dtNoPrefix);
      canvas.Font = font;
    }
  }
  canvas.PenColor = kPlannerFrame;
  canvas.PenWidth = 1;
  if (cell->FrameRight) {
    canvas.PenStyle = cell->RightPenStyle;
    canvas.Line(R - 1, T, R - 1, B);
  }
  if (cell->FrameBottom) {
    canvas.PenStyle = cell->BottomPenStyle;
    canvas.Line(L, B - 1, R, B - 1);
  }
}
