#include "controls/korveleventschedule.h"

#include "controls/tableblocks.h"
#include "foundation/datetime.h"
#include "foundation/numeric.h"
#include "foundation/programcontext.h"
#include "model/events/event.h"
#include "model/information/tournamentinformation.h"
#include "model/kernel/tournament.h"
#include "model/venue/court.h"
#include "model/venue/eventpart.h"
#include "model/venue/eventschedule.h"
#include "model/venue/eventscheduleblock.h"
#include "model/venue/eventscheduleitem.h"
#include "model/venue/tournamentday.h"

#include <algorithm>
#include <cstdlib>

namespace {

// Minutes after midnight of a time of day, to the minute.
int32_t ScheduleMinutesOf(TDateTime time) {
  int hour = 0, minute = 0, second = 0, msec = 0;
  DecodeTime(time, hour, minute, second, msec);
  return hour * 60 + minute;
}

// The status strip: no roster silver, no draws or players red, planned green, finished grey.
QColor EventStatusColor(TEventStatus status) {
  switch (status) {
    case esNoRoster:
      return clSilver;
    case esNoDraws:
    case esNoPlayersInDraw:
      return clRed;
    case esNoSchedule:
    case esPartialSchedule:
    case esScheduled:
      return ColorFromBGR(4646470);
    case esFinished:
      return QColor(0x80, 0x80, 0x80);
  }
  return clSilver;
}

// Results per match in percent over the events of the item's parts, summed.
int32_t ItemProgress(const TEventScheduleItem& item) {
  double sum = 0;
  for (const TEventPart* part : item.EventParts())
    if (const TEvent* event = part->Event(); event && event->DrawStats().NumMatches > 0)
      sum += double(event->DrawStats().NumResults) / double(event->DrawStats().NumMatches) * 100.0;
  return int32_t(Round(sum));
}

}  // namespace

TKorvelEventSchedule::TKorvelEventSchedule(TTournament& tournament) : FTournament(tournament) {}

TKorvelEventSchedule::~TKorvelEventSchedule() = default;

void TKorvelEventSchedule::SetLocation(TLocation* value) {
  FLocation = value;
  Init();
  ResetRowCol();
}

void TKorvelEventSchedule::Init() {
  SetRows(0);
  InitVisibleCourts();
  InitLayout();
  InitBlocks();
}

void TKorvelEventSchedule::InitVisibleCourts() {
  FVisibleCourts.Clear();
  const int32_t count = FEventSchedule ? FEventSchedule->NumCourts : 0;
  for (TCourt* court : FTournament.Courts()) {
    if (FVisibleCourts.Count() >= count)
      break;
    FVisibleCourts.Add(court);
  }
}

void TKorvelEventSchedule::InitLayout() {
  if (!FEventSchedule)
    return;
  int32_t firstHour = FStartHour;
  bool found = false;
  TDateTime earliest = 0;
  for (const TEventScheduleBlock* block : FEventSchedule->Blocks())
    if (!found || TimeOf(block->StartTime) < earliest) {
      earliest = TimeOf(block->StartTime);
      found = true;
    }
  if (found)
    firstHour = ScheduleMinutesOf(earliest) / 60;
  FStartHour = firstHour;
  const int32_t rows = firstHour == LastHour ? 12 * 4 + 1 : (LastHour - firstHour) * 4 + 1;
  const int32_t columns = std::max<int32_t>(FVisibleCourts.Count() + 1, 2);
  BeginUpdate();
  SetRows(rows);
  SetFixedRows(1);
  for (int32_t r = 0; r < rows; ++r) {
    TKorvelTableRow* row = KorvelTableRows().At(r);
    row->Height = r == 0 ? HeaderHeight : QuarterHeight;
    row->SetCols(columns);
    for (int32_t c = 0; c < columns; ++c) {
      TKorvelTableCell* cell = row->KorvelTableCells().At(c);
      cell->SetWidth(c == 0 ? TimeColumnWidth : CourtColumnWidth);
      cell->FrameRight = true;
      cell->FrameLeft = c == 0;
      cell->FrameTop = r == 0;
      cell->FrameBottom = r == 0 || r == rows - 1;
      cell->Items().Clear();
      if (r == 0) {
        if (c > 0 && c - 1 < FVisibleCourts.Count()) {
          TKorvelTableCellItem* item = cell->Items().Add();
          item->Text = FVisibleCourts[c - 1]->Name;
          item->FontBold = true;
          item->FontSize = 16;
          item->HorizontalAlignment = haCenter;
          item->VerticalAlignment = vaCenter;
          item->MultiLine = false;
        }
        continue;
      }
      TKorvelTableCellItem* item = cell->Items().Add();
      item->FontBold = true;
      item->FontSize = 10;
      item->HorizontalAlignment = haCenter;
      item->MultiLine = false;
      item->ShrinkToFit = true;
      if (c == 0) {
        const int32_t minutes = FStartHour * 60 + (r - 1) * 15;
        TKorvelTableCellItem* time = cell->Items().Add();
        time->Text = QString::asprintf("%.2d:%.2d", minutes / 60, minutes % 60);
        time->HorizontalAlignment = haCenter;
        time->VerticalAlignment = vaCenter;
      }
    }
  }
  EndUpdate();
  UpdateScrollRange();
  Invalidate();
}

int32_t TKorvelEventSchedule::RowOfMinutes(int32_t minutes) const {
  return int32_t(Round(double(minutes - FStartHour * 60) / 15.0)) + FixedRows();
}

void TKorvelEventSchedule::InitBlocks() {
  for (int32_t r = 1; r < Rows(); ++r)
    for (int32_t c = 1; c < CellCount(r); ++c) {
      TKorvelTableCell* cell = GetCell(c, r);
      cell->Color = clWindow;
      cell->HeaderStatus = hsNotVisible;
      cell->FrameTop = false;
      cell->FrameBottom = false;
      cell->Data = nullptr;
      cell->Tag = 0;
      cell->Progress = 0;
      for (int32_t i = 0; i < cell->Items().Count(); ++i) {
        cell->Items().At(i)->Text.clear();
        cell->Items().At(i)->ItemType = 0;
      }
    }
  if (FEventSchedule && Rows() > 1) {
    const int32_t lastRow = Rows() - 1;
    for (const TEventScheduleBlock* block : FEventSchedule->Blocks())
      for (TEventScheduleItem* item : block->EventScheduleItems()) {
        const int32_t index = FVisibleCourts.IndexOf(item->Court);
        if (index < 0)
          continue;
        const int32_t col = index + 1;
        const int32_t first = std::max(RowOfMinutes(ScheduleMinutesOf(item->StartTime)), 1);
        int32_t last = RowOfMinutes(ScheduleMinutesOf(item->EndTime)) - 1;
        if (last <= 0)
          last = lastRow;
        last = std::min(std::max(last, 1), lastRow);
        for (int32_t r = first; r <= last; ++r) {
          TKorvelTableCell* cell = GetCell(col, r);
          if (!cell)
            continue;
          cell->Data = item;
          cell->Tag = item->ID();
          cell->FrameTop = r == first;
          cell->FrameBottom = r == last;
          if (cell->Items().Count() > 0)
            cell->Items().At(0)->ItemType = r - first + 1;
        }
      }
  }
  Invalidate();
}

TEventScheduleItem* TKorvelEventSchedule::EventScheduleItemAt(int32_t X, int32_t Y) const {
  const TKorvelTableCell* cell = ItemAt(X, Y);
  return cell ? static_cast<TEventScheduleItem*>(cell->Data) : nullptr;
}

TCourt* TKorvelEventSchedule::CourtAt(int32_t X, int32_t Y) const {
  const TKorvelTableCell* cell = ItemAt(X, Y);
  if (!cell || cell->Col() == 0 || cell->Col() - 1 >= FVisibleCourts.Count())
    return nullptr;
  return FVisibleCourts[cell->Col() - 1];
}

int32_t TKorvelEventSchedule::MinutesAt(int32_t X, int32_t Y) const {
  const TKorvelTableCell* cell = ItemAt(X, Y);
  if (!cell || cell->Row() == 0)
    return 0;
  return FStartHour * 60 + (cell->Row() - 1) * 15;
}

TEventScheduleItem* TKorvelEventSchedule::SelectedEventScheduleItem() const {
  const TKorvelTableCell* cell = GetCell(Col(), Row());
  return cell ? static_cast<TEventScheduleItem*>(cell->Data) : nullptr;
}

bool TKorvelEventSchedule::SelectItem(TEventScheduleItem* EventScheduleItem) {
  if (!EventScheduleItem)
    return false;
  for (int32_t r = 1; r < Rows(); ++r)
    for (int32_t c = 0; c < CellCount(r); ++c)
      if (GetCell(c, r)->Data == EventScheduleItem) {
        BeginUpdate();
        SetCol(c);
        SetRow(r);
        EndUpdate();
        return true;
      }
  return false;
}

void TKorvelEventSchedule::ShowDraw() {
  TEventScheduleItem* item = SelectedEventScheduleItem();
  if (item && !item->EventParts().IsEmpty() && OnShowDraw)
    OnShowDraw(this, item->EventParts().First()->Event());
}

void TKorvelEventSchedule::KeyDown(int& Key, Qt::KeyboardModifiers Shift) {
  TCustomKorvelTable::KeyDown(Key, Shift);
  if (Key == Qt::Key_F6)
    ShowDraw();
  Invalidate();
}

void TKorvelEventSchedule::DblClick() {
  if (OnDblClick)
    OnDblClick(this);
}

bool TKorvelEventSchedule::CanSelectCell(TKorvelTableCell* Cell) {
  return Cell->Data != nullptr;
}

bool TKorvelEventSchedule::IsCellSelected(TKorvelTableCell* KorvelTableCell) {
  if (KorvelTableCell->Data && KorvelTableCell->Tag == tableblocks::TagAt(*this, Col(), Row()))
    return true;
  return TCustomKorvelTable::IsCellSelected(KorvelTableCell);
}

bool TKorvelEventSchedule::BeforeEveryBlock(int32_t minutes) const {
  if (!FEventSchedule)
    return false;
  for (const TEventScheduleBlock* block : FEventSchedule->Blocks())
    if (minutes >= ScheduleMinutesOf(block->StartTime))
      return false;
  return true;
}

void TKorvelEventSchedule::UpdateEmptyCell(TKorvelTableCell& cell) const {
  cell.FrameBottom = true;
  cell.BottomPenStyle = psDot;
  const int32_t minutes = FStartHour * 60 + (cell.Row() - 1) * 15;
  cell.Color = minutes < 24 * 60 && BeforeEveryBlock(minutes) ? clBtnFace : clWindow;
}

void TKorvelEventSchedule::UpdateItemCell(TKorvelTableCell& cell, TEventScheduleItem& item) {
  const TEventScheduleItem* sel = SelectedEventScheduleItem();
  const TEvent* selEvent = sel && !sel->EventParts().IsEmpty() ? sel->EventParts().First()->Event() : nullptr;
  const TItemList<TEventPart>& parts = item.EventParts();
  const bool selected = IsCellSelected(&cell);
  cell.BottomPenStyle = psSolid;
  for (int32_t i = 0; i < cell.Items().Count(); ++i) {
    TKorvelTableCellItem* line = cell.Items().At(i);
    const int32_t type = line->ItemType;
    const TEvent* event = nullptr;
    if (type == 1 && parts.Count() > 0) {
      event = parts[0]->Event();
      line->Text = event ? event->FullName() : QString();
    } else if (type == 2 && parts.Count() == 1 && parts[0]->TotalParts > 1) {
      line->Text = QString::asprintf("%d/%d", parts[0]->PartNr, parts[0]->TotalParts);
    } else if (type == 2 && parts.Count() > 1) {
      event = parts[1]->Event();
      line->Text = event ? event->FullName() : QString();
    } else if (type >= 3 && type <= 20 && parts.Count() >= type) {
      event = parts[type - 1]->Event();
      line->Text = event ? event->FullName() : QString();
    }
    if (!event && parts.Count() > 0)
      event = parts[0]->Event();
    if (parts.Count() > 0) {
      if (event)
        cell.Color = ColorFromBGR(event->Color);
      if (type == 1) {
        cell.HeaderStatus = hsVisible;
        cell.HeaderColor = event ? EventStatusColor(event->Status()) : clSilver;
      }
      const int32_t progress = ItemProgress(item);
      const int64_t minutes = std::llabs(DateTimeToMSecs(item.EndTime) - DateTimeToMSecs(item.StartTime)) / 60000;
      // An item shorter than half a quarter still fills one row.
      const double span = std::max<double>(double(Round(double(minutes) / 15.0)), 1.0);
      const double share = 100.0 / span;
      const double shown = double(Round((double(progress) - double(type - 1) * share) * 100.0 / share));
      cell.Progress = int32_t(std::clamp(shown, 0.0, 100.0));
    }
    line->FontColor = clBlack;
    line->FontBold = false;
    line->FontItalic = false;
    if (selected) {
      line->FontBold = true;
      line->FontColor = clWhite;
    }
    if (event && event == selEvent)
      line->FontBold = true;
    if (type == 1) {
      cell.Indicator = false;
      line->ImageIndex = -1;
    }
  }
}

void TKorvelEventSchedule::UpdateCellInformation(TKorvelTableCell* KorvelTableCell, TReportCanvas*) {
  if (KorvelTableCell->Row() == 0 || KorvelTableCell->Col() == 0)
    return;
  if (auto* item = static_cast<TEventScheduleItem*>(KorvelTableCell->Data))
    UpdateItemCell(*KorvelTableCell, *item);
  else
    UpdateEmptyCell(*KorvelTableCell);
}

// Down to the next item of the column, then to its last row.
void TKorvelEventSchedule::MoveDown() {
  if (const int32_t r = tableblocks::RowBelow(*this, Col(), Row(), true); r >= 0)
    SetRow(r);
}

// Up to the previous item of the column, then to its first row.
void TKorvelEventSchedule::MoveUp() {
  if (const int32_t r = tableblocks::RowAbove(*this, Col(), Row()); r >= 0)
    SetRow(r);
}

void TKorvelEventSchedule::MoveLeft() {
  if (!FEventSchedule)
    return;
  if (const int32_t c = tableblocks::ColBeside(*this, Col(), Row(), -1); c >= 0)
    SetCol(c);
}

void TKorvelEventSchedule::MoveRight() {
  if (!FEventSchedule)
    return;
  if (const int32_t c = tableblocks::ColBeside(*this, Col(), Row(), 1); c >= 0)
    SetCol(c);
}

// The printed header: the tournament's name over "Order of play" and the day, the logo at the
// right, the date of printing, and a foot band of web site, program title and club.
void TKorvelEventSchedule::PaintHeaderToCanvas(TReportCanvas& c, int32_t X, int32_t Y, int32_t W, int32_t) {
  if (!FEventSchedule)
    return;
  c.BrushClear = true;
  c.Font.Family = QStringLiteral("Tahoma");
  c.Font.Size = 8;
  c.Font.Bold = false;
  const int32_t L = c.TextHeight(QStringLiteral("0")) + 2;
  c.Rectangle(QRect(X, Y, W, 6 * L));
  const bool rerud = Edition() == edRERUD;
  const int32_t textWidth = dayheader::PaintLogo(*this, c, FTournament, X, Y, W, 6 * L);
  const TTournamentInformation* info =
      rerud ? FTournament.EventTournamentInformation(nullptr) : FTournament.TournamentInformation;
  const QString name = QStringLiteral(" ") + (info ? info->TournamentName : QString());
  dayheader::FitFont(c, name, textWidth, rerud ? 16 : 24);
  c.DrawText(dayheader::Band(X, Y, X + textWidth, Y + int32_t(2.5 * L)), name,
             dtLeft | dtVCenter | dtSingleLine | dtNoPrefix);
  const QString day = FEventSchedule->TournamentDay ? FEventSchedule->TournamentDay->AsString() : QString();
  const QString title =
      QStringLiteral(" ") + LoadStr(str::korveleventschedule::OrderOfPlay) + QStringLiteral(" ") + day;
  dayheader::FitFont(c, title, textWidth, 24);
  c.DrawText(dayheader::Band(X, Y + int32_t(2.5 * L), X + textWidth, Y + 5 * L), title,
             dtLeft | dtVCenter | dtSingleLine | dtNoPrefix);
  c.Line(X, Y + 5 * L, X + textWidth, Y + 5 * L);
  dayheader::PaintFoot(c, FTournament, X, Y, textWidth, L);
}
