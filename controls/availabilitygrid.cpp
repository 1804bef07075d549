#include "controls/availabilitygrid.h"

#include "controls/imagelist.h"
#include "foundation/datetime.h"
#include "foundation/displayformat.h"
#include "foundation/gui/reportcanvas.h"
#include "foundation/userinterface.h"
#include "model/events/draw.h"
#include "model/events/event.h"
#include "model/kernel/tournament.h"
#include "model/matches/match.h"
#include "model/matches/matchlist.h"
#include "model/venue/availability.h"
#include "model/venue/tournamentday.h"

#include <algorithm>

namespace {
const QColor kWeekendColor = ColorFromBGR(15794175);   // ivory
const QColor kBlockedColor = ColorFromBGR(8421631);    // light red
const QColor kPartnerColor = ColorFromBGR(14737663);   // light pink
const QColor kGridLineColor = ColorFromBGR(15790320);  // light grey

// Minutes after midnight of a date-time's time of day.
int32_t MinutesAfterMidnight(TDateTime value) {
  int hour, minute, second, msec;
  DecodeTime(value, hour, minute, second, msec);
  return hour * 60 + minute;
}

// How near a match must start to a column's start to be drawn in it, by zoom.
bool NearColumnStart(int32_t difference, int32_t zoom) {
  switch (zoom) {
    case 2:
      return difference > -14 && difference <= 15;
    case 4:
      return difference > -6 && difference <= 8;
    default:
      return difference > -30 && difference <= 30;
  }
}

// The picture offset of a match type, from the first match picture.
int32_t MatchPictureOffset(int32_t matchType) {
  switch (matchType) {
    case 2:
    case 12:
      return 1;
    case 3:
    case 13:
      return 2;
    case 4:
    case 14:
      return 3;
    case 5:
      return 4;
    default:
      return 0;
  }
}
}  // namespace

TAvailabilityGrid::TAvailabilityGrid()
    : FMatchList(std::make_unique<TMatchList>()),
      FEditList(std::make_unique<TAvailabilities>(nullptr)),
      FPartnerList(std::make_unique<TAvailabilities>(nullptr)) {
  SetDrawSelection(true);
  MultiSelect = true;
}

TAvailabilityGrid::~TAvailabilityGrid() = default;

void TAvailabilityGrid::SetTournament(TTournament* value) {
  FTournament = value;
  FEditList = std::make_unique<TAvailabilities>(value);
  FPartnerList = std::make_unique<TAvailabilities>(value);
  FAvailabilityList = nullptr;
  FPartnerAvailabilityList = nullptr;
  Layout();
}

void TAvailabilityGrid::SetStartHour(int32_t value) {
  FStartHour = std::clamp(value, 0, 23);
  Layout();
}

void TAvailabilityGrid::SetZoomFactor(int32_t value) {
  FZoomFactor = value == 2 || value == 4 ? value : 1;
  Layout();
}

void TAvailabilityGrid::Layout() {
  if (!FTournament)
    return;
  BeginUpdate();
  SetRows(FTournament->TournamentDays().Count() + 1);
  SetColumns((24 - FStartHour) * FZoomFactor + 1);
  for (int32_t c = 0; c < Columns(); ++c)
    SetColWidth(c, c == 0 ? 85 : 17);
  for (int32_t r = 0; r < Rows(); ++r)
    SetRowHeight(r, r == 0 ? 55 : 17);
  for (int32_t r = 0; r < Rows(); ++r)
    for (int32_t c = 0; c < Columns(); ++c) {
      TKorvelGridCell* cell = GetCell(c, r);
      cell->Items().Add();
      cell->FrameRight = true;
      cell->FrameBottom = true;
    }
  SetLeftCol(1);
  const int32_t last = Columns() - 1;
  Selection.Left = std::min(Selection.Left, last);
  Selection.Right = std::min(Selection.Right, last);
  EndUpdate();
  Invalidate();
}

void TAvailabilityGrid::RebuildCopy(TAvailabilities& copy, const TAvailabilityList* source) {
  copy.Clear();
  if (!FTournament)
    return;
  for (TTournamentDay* day : FTournament->TournamentDays()) {
    TAvailability* record = copy.Add();
    record->Date = day->Date;
    if (source)
      if (const TAvailability* stored = source->ItemByDate(day->Date))
        record->AvailabilityBits = stored->AvailabilityBits;
  }
}

void TAvailabilityGrid::SetAvailabilityList(const TAvailabilityList* value) {
  FAvailabilityList = value;
  if (!FTournament) {
    FEditList->Clear();
    return;
  }
  RebuildCopy(*FEditList, value);
  SetPartnerAvailabilityList(nullptr);
  Invalidate();
}

void TAvailabilityGrid::SetPartnerAvailabilityList(const TAvailabilityList* value) {
  FPartnerAvailabilityList = value;
  if (!FTournament)
    return;
  RebuildCopy(*FPartnerList, value);
  Invalidate();
}

int32_t TAvailabilityGrid::FirstBitOfColumn(int32_t column) const {
  return (column - 1) * BitsPerColumn() + FStartHour * 4;
}

int32_t TAvailabilityGrid::LastBitOfColumn(int32_t column) const {
  return std::min(FirstBitOfColumn(column) + BitsPerColumn() - 1, AvailabilityBitCount - 1);
}

int32_t TAvailabilityGrid::ColumnStartMinutes(int32_t column) const {
  return FStartHour * 60 + (column - 1) * 60 / FZoomFactor;
}

// ---- cells ---------------------------------------------------------------------------------

void TAvailabilityGrid::UpdateCellInformation(TKorvelGridCell* cell) {
  const int32_t c = cell->Col();
  const int32_t r = cell->Row();
  if (cell->Items().Count() == 0)
    return;
  TKorvelGridCellItem& item = *cell->Items().At(0);
  cell->Color = clWindow;
  if (r == 0 && c > 0) {
    item.Text = QLatin1Char(' ') + FormatTimeDisplay(ColumnStartMinutes(c) / (24.0 * 60));
    item.FontRotation = 2700;
    return;
  }
  if (r == 0 || !FTournament || r - 1 >= FEditList->Count())
    return;
  const TAvailability* day = FEditList->Items(r - 1);
  if (c == 0) {
    item.Text = QLatin1Char(' ') + FormatDayDate(day->Date);
    item.MultiLine = false;
    return;
  }
  if (!FAvailabilityList)
    return;
  const int weekday = DayOfWeek(day->Date);
  if (weekday == 1 || weekday == 7)
    cell->Color = kWeekendColor;
  if (InAvailabilityBits(day->AvailabilityBits, FirstBitOfColumn(c)))
    cell->Color = kBlockedColor;
}

void TAvailabilityGrid::DrawCell(TReportCanvas& canvas, const TRect& rect, int32_t col, int32_t row) {
  TCustomKorvelGrid::DrawCell(canvas, rect, col, row);
  if (col == 0 || row == 0 || !FTournament || !FAvailabilityList || row - 1 >= FEditList->Count())
    return;
  const TAvailability* day = FEditList->Items(row - 1);
  const TAvailability* partner = row - 1 < FPartnerList->Count() ? FPartnerList->Items(row - 1) : nullptr;
  const int32_t strips = BitsPerColumn();
  const int32_t first = FirstBitOfColumn(col);
  canvas.BrushClear = false;
  for (int32_t s = 0; s < strips; ++s) {
    const int32_t left = rect.Left + rect.Width() * s / strips;
    const int32_t right = rect.Left + rect.Width() * (s + 1) / strips;
    QColor colour = clWindow;
    if (InAvailabilityBits(day->AvailabilityBits, first + s))
      colour = kBlockedColor;
    else if (partner && InAvailabilityBits(partner->AvailabilityBits, first + s))
      colour = kPartnerColor;
    canvas.BrushColor = colour;
    canvas.FillRect(QRect(left, rect.Top, right - left, rect.Height()));
  }
  canvas.BrushClear = true;
  if (FImageList) {
    const TDateTime date = DateOf(day->Date);
    const int32_t start = ColumnStartMinutes(col);
    for (const TMatch* match : *FMatchList) {
      if (DateOf(match->PlayTime()) != date ||
          !NearColumnStart(MinutesAfterMidnight(match->PlayTime()) - start, FZoomFactor))
        continue;
      const TEvent* event = match->Draw() ? match->Draw()->Event() : nullptr;
      FImageList->Draw(canvas, rect.Left, rect.Top,
                       MatchImageIndex + MatchPictureOffset(event ? event->MatchType() : 0));
    }
  }
  const TKorvelGridCell* cell = GetCell(col, row);
  canvas.PenColor = kGridLineColor;
  canvas.PenWidth = 1;
  if (cell->FrameRight) {
    canvas.PenStyle = cell->RightPenStyle;
    canvas.Line(rect.Right - 1, rect.Top, rect.Right - 1, rect.Bottom);
  }
  if (cell->FrameBottom) {
    canvas.PenStyle = cell->BottomPenStyle;
    canvas.Line(rect.Left, rect.Bottom - 1, rect.Right, rect.Bottom - 1);
  }
}

// ---- editing -------------------------------------------------------------------------------

std::optional<TAvailabilityGrid::TSelectedQuarters> TAvailabilityGrid::SelectedQuarters() const {
  int32_t firstCol = std::min(Selection.Left, Selection.Right);
  int32_t lastCol = std::max(Selection.Left, Selection.Right);
  const int32_t firstRow = std::min(Selection.Top, Selection.Bottom);
  const int32_t lastRow = std::min(std::max(Selection.Top, Selection.Bottom), FEditList->Count());
  if (!FTournament || firstRow <= 0)
    return std::nullopt;
  const bool wholeDay = lastCol == 0;
  if (wholeDay) {
    firstCol = 1;
    lastCol = Columns() - 1;
  }
  if (firstCol < 1)
    return std::nullopt;
  return TSelectedQuarters{firstRow, lastRow, FirstBitOfColumn(firstCol), LastBitOfColumn(lastCol), wholeDay};
}

void TAvailabilityGrid::Availability_Off() {
  const std::optional<TSelectedQuarters> selected = SelectedQuarters();
  if (!selected)
    return;
  bool warn = false;
  for (int32_t r = selected->FirstRow; r <= selected->LastRow; ++r) {
    TAvailability* day = FEditList->Items(r - 1);
    const TDateTime date = DateOf(day->Date);
    for (int32_t bit = selected->FirstBit; bit <= selected->LastBit; ++bit) {
      if (InAvailabilityBits(day->AvailabilityBits, bit))
        continue;
      IncludeAvailabilityBit(day->AvailabilityBits, bit);
      const int32_t quarterStart = bit * 15;
      for (const TMatch* match : *FMatchList)
        if (DateOf(match->PlayTime()) == date) {
          const int32_t difference = MinutesAfterMidnight(match->PlayTime()) - quarterStart;
          if (difference >= -6 && difference <= 8)
            warn = true;
        }
    }
  }
  if (warn && UI)
    UI->ShowMessage(TMessageKind::Warning, LoadStr(str::availabilitygrid::MatchScheduled));
  Edited();
}

void TAvailabilityGrid::Availability_On() {
  const std::optional<TSelectedQuarters> selected = SelectedQuarters();
  if (!selected)
    return;
  for (int32_t r = selected->FirstRow; r <= selected->LastRow; ++r) {
    TAvailability* day = FEditList->Items(r - 1);
    if (selected->WholeDay) {
      ClearAvailabilityBits(day->AvailabilityBits);
      continue;
    }
    for (int32_t bit = selected->FirstBit; bit <= selected->LastBit; ++bit)
      ExcludeAvailabilityBit(day->AvailabilityBits, bit);
  }
  Edited();
}

void TAvailabilityGrid::Edited() {
  if (OnAvailabilityChange)
    OnAvailabilityChange();
  Change();
  Invalidate();
}

void TAvailabilityGrid::KeyDown(int& Key, Qt::KeyboardModifiers Shift) {
  TCustomKorvelGrid::KeyDown(Key, Shift);
  if (Key == Qt::Key_Space)
    Availability_Off();
  else if (Key == Qt::Key_Period)
    Availability_On();
}
