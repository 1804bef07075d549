#include "controls/korvelorderofplay.h"

#include "controls/korveldraw.h"
#include "controls/tableblocks.h"
#include "foundation/displayformat.h"
#include "foundation/programcontext.h"
#include "foundation/systeminfo.h"
#include "foundation/userinterface.h"
#include "model/information/tournamentinformation.h"
#include "model/kernel/tournament.h"
#include "model/matches/match.h"
#include "model/matches/matchlist.h"
#include "model/matches/submatch.h"
#include "model/people/player.h"
#include "model/venue/court.h"
#include "model/venue/orderofplay.h"
#include "model/venue/orderofplayitem.h"
#include "model/venue/tournamentday.h"
#include "scheduling/orderofplaylayout.h"

#include <QFileInfo>
#include <set>

namespace {

QColor RgbColor(uint32_t rgb) {
  return QColor(int((rgb >> 16) & 0xFF), int((rgb >> 8) & 0xFF), int(rgb & 0xFF));
}

}  // namespace

TKorvelOrderOfPlay::TKorvelOrderOfPlay(TTournament& tournament) : FTournament(tournament) {
  FitToPage = true;
}

TKorvelOrderOfPlay::~TKorvelOrderOfPlay() = default;

void TKorvelOrderOfPlay::SetLocation(TLocation* value) {
  FLocation = value;
  InitOrderOfPlay();
  ResetRowCol();
}

void TKorvelOrderOfPlay::SetViewStyle(int32_t value) {
  FViewStyle = value;
  Invalidate();
}

void TKorvelOrderOfPlay::InitOrderOfPlay() {
  SetRows(0);
  FVisibleCourts.Clear();
  if (!FOrderOfPlay) {
    UpdateScrollRange();
    Invalidate();
    return;
  }
  const TOrderOfPlayLayout layout(FTournament, *FOrderOfPlay, FLocation);
  for (TCourt* court : layout.VisibleCourts())
    FVisibleCourts.Add(court);
  BeginUpdate();
  SetRows(layout.RowCount());
  const int32_t columns = layout.ColumnCount();
  for (int32_t r = 0; r < layout.RowCount(); ++r) {
    TKorvelTableRow* row = KorvelTableRows().At(r);
    row->Height = r == 0 ? TOrderOfPlayLayout::HeaderHeight : TOrderOfPlayLayout::LineHeight;
    row->SetCols(columns);
    const int32_t line = TOrderOfPlayLayout::LineOfRow(r);
    for (int32_t c = 0; c < columns; ++c) {
      TKorvelTableCell* cell = row->KorvelTableCells().At(c);
      cell->SetWidth(c == 0 ? TOrderOfPlayLayout::RoundColumnWidth : TOrderOfPlayLayout::CourtColumnWidth);
      cell->FrameRight = true;
      cell->FrameLeft = c == 0;
      cell->FrameTop = r == 0;
      cell->FrameBottom = r == 0 || line == 8;
      cell->Items().Clear();
      if (r == 0) {
        TKorvelTableCellItem* item = cell->Items().Add();
        item->FontBold = true;
        item->FontSize = c == 0 ? 8 : 16;
        item->HorizontalAlignment = haCenter;
        item->VerticalAlignment = vaCenter;
        item->Text = c == 0 ? QString() : FVisibleCourts[c - 1]->Name;
        continue;
      }
      if (c == 0) {
        if (line == 2) {
          TKorvelTableCellItem* item = cell->Items().Add();
          item->HorizontalAlignment = haCenter;
          item->Text = QString::number(TOrderOfPlayLayout::RoundOfRow(r));
        }
        continue;
      }
      TOrderOfPlayItem* bound = layout.ItemAt(c, r);
      cell->Tag = layout.TagAt(c, r);
      cell->Data = bound;
      const TOrderOfPlayLayout::TLineStyle style = TOrderOfPlayLayout::LineStyle(line);
      TKorvelTableCellItem* item = cell->Items().Add();
      item->ItemType = style.ItemType;
      item->FontSize = style.FontSize;
      item->FontBold = style.Bold;
      item->ShrinkToFit = style.ShrinkToFit;
      item->HorizontalAlignment = haCenter;
      item->VerticalAlignment = vaCenter;
    }
  }
  EndUpdate();
  UpdateScrollRange();
  Invalidate();
}

void TKorvelOrderOfPlay::CheckConflicts() {
  if (FOrderOfPlay)
    TOrderOfPlayLayout::CheckConflicts(*FOrderOfPlay);
  Invalidate();
}

TOrderOfPlayItem* TKorvelOrderOfPlay::SelectedOOPItem() const {
  const TKorvelTableCell* cell = GetCell(Col(), Row());
  return cell ? static_cast<TOrderOfPlayItem*>(cell->Data) : nullptr;
}

TOrderOfPlayItem* TKorvelOrderOfPlay::OrderOfPlayItemAt(int32_t X, int32_t Y) const {
  const TKorvelTableCell* cell = ItemAt(X, Y);
  return cell ? static_cast<TOrderOfPlayItem*>(cell->Data) : nullptr;
}

bool TKorvelOrderOfPlay::SelectOOPItem(TOrderOfPlayItem* item) {
  for (int32_t r = 1; r < Rows(); ++r)
    for (int32_t c = 0; c < CellCount(r); ++c)
      if (item && GetCell(c, r)->Data == item) {
        BeginUpdate();
        SetCol(c);
        SetRow(r);
        EndUpdate();
        return true;
      }
  return false;
}

bool TKorvelOrderOfPlay::Ask(const QString& question) const {
  return UserInterface && UserInterface->AskYesNo(TMessageKind::Confirmation, question);
}

void TKorvelOrderOfPlay::ClearMatch() {
  TOrderOfPlayItem* item = SelectedOOPItem();
  if (!item || !Ask(LoadStr(str::korvelorderofplay::RemoveMatch)))
    return;
  TMatch* match = TOrderOfPlayLayout::ClearCell(*item);
  CheckConflicts();
  if (OnClearMatch)
    OnClearMatch(item);
  if (match && OnClearedMatch)
    OnClearedMatch(match);
}

void TKorvelOrderOfPlay::ClearRow() {
  TOrderOfPlayItem* item = SelectedOOPItem();
  if (!item || !FOrderOfPlay)
    return;
  std::vector<TMatch*> matches;
  for (TOrderOfPlayItem* cell : FOrderOfPlay->OrderOfPlayItems())
    if (cell->RoundNr() == item->RoundNr() && cell->Match())
      matches.push_back(cell->Match());
  for (TOrderOfPlayItem* cleared : TOrderOfPlayLayout::ClearRow(*FOrderOfPlay, item->RoundNr()))
    if (OnClearMatch)
      OnClearMatch(cleared);
  if (OnClearedMatch)
    for (TMatch* match : matches)
      OnClearedMatch(match);
  CheckConflicts();
}

void TKorvelOrderOfPlay::FillRow() {
  TOrderOfPlayItem* item = SelectedOOPItem();
  if (!item)
    return;
  const QString heading = item->GetString(1, FViewStyle);
  if (!Ask(LoadStr(str::korvelorderofplay::SetRow).arg(heading)))
    return;
  TOrderOfPlayLayout::FillRow(*item);
  Invalidate();
}

void TKorvelOrderOfPlay::CellProperties() {
  if (TOrderOfPlayItem* item = SelectedOOPItem())
    item->CellProperties();
}

void TKorvelOrderOfPlay::MatchProperties() {
  if (TOrderOfPlayItem* item = SelectedOOPItem())
    item->MatchProperties(false);
}

void TKorvelOrderOfPlay::ShowDebugInfo() {
  if (TOrderOfPlayItem* item = SelectedOOPItem())
    item->ShowDebugInfo();
}

void TKorvelOrderOfPlay::ShowMatch() {
  if (TOrderOfPlayItem* item = SelectedOOPItem(); item && item->Match())
    item->Match()->Show();
}

void TKorvelOrderOfPlay::ShowMatchInDraw() {
  if (TOrderOfPlayItem* item = SelectedOOPItem(); item && item->Match())
    item->Match()->ShowInDraw();
}

void TKorvelOrderOfPlay::KeyDown(int& Key, Qt::KeyboardModifiers Shift) {
  TCustomKorvelTable::KeyDown(Key, Shift);
  const bool ctrl = Shift.testFlag(Qt::ControlModifier);
  const bool all = ctrl && Shift.testFlag(Qt::AltModifier) && Shift.testFlag(Qt::ShiftModifier);
  switch (Key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      if (ctrl)
        CellProperties();
      else
        MatchProperties();
      break;
    case Qt::Key_Delete:
      ClearMatch();
      break;
    case Qt::Key_L:
      if (all && FOrderOfPlay) {
        FOrderOfPlay->Locked = !FOrderOfPlay->Locked;
        FOrderOfPlay->Save();
      }
      break;
    case Qt::Key_F5:
      if (all)
        ShowDebugInfo();
      break;
    case Qt::Key_F6:
      if (Shift.testFlag(Qt::ShiftModifier))
        ShowMatchInDraw();
      else
        ShowMatch();
      break;
    case Qt::Key_F7:
      FViewStyle = FViewStyle == 0 ? 1 : 0;
      break;
    default:
      break;
  }
  Invalidate();
}

void TKorvelOrderOfPlay::MouseDown(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int32_t X, int32_t Y) {
  TCustomKorvelTable::MouseDown(Button, Shift, X, Y);
  const TKorvelTableCell* cell = ItemAt(X, Y);
  auto* item = cell ? static_cast<TOrderOfPlayItem*>(cell->Data) : nullptr;
  if (!item)
    return;
  // The slots as the cell shows them now, also when it was not painted since it changed.
  item->DetectPlayers();
  TPlayer* first = nullptr;
  TPlayer* second = nullptr;
  TOrderOfPlayLayout::LinePlayers(*item, TOrderOfPlayLayout::LineOfRow(cell->Row()), first, second);
  HighLightPlayer1 = first;
  HighLightPlayer2 = second;
  Invalidate();
}

void TKorvelOrderOfPlay::DblClick() {
  if (OnDblClick)
    OnDblClick(this);
  MatchProperties();
}

void TKorvelOrderOfPlay::SelectionChanged() {
  ScrollCellBlockIntoView();
  if (OnSelectCell)
    OnSelectCell(SelectedOOPItem());
}

void TKorvelOrderOfPlay::SetCol(int32_t Value) {
  TCustomKorvelTable::SetCol(Value);
  if (UpdateCount() == 0)
    SelectionChanged();
}

void TKorvelOrderOfPlay::SetRow(int32_t Value) {
  TCustomKorvelTable::SetRow(Value);
  if (UpdateCount() == 0)
    SelectionChanged();
}

void TKorvelOrderOfPlay::SetColRow(int32_t ACol, int32_t ARow) {
  TCustomKorvelTable::SetColRow(ACol, ARow);
  SelectionChanged();
}

bool TKorvelOrderOfPlay::CanSelectCell(TKorvelTableCell* Cell) {
  return !FOrderOfPlay || Cell->Data != nullptr;
}

int32_t TKorvelOrderOfPlay::TagAt(int32_t col, int32_t row) const {
  const TKorvelTableCell* cell = GetCell(col, row);
  return cell ? cell->Tag : 0;
}

int32_t TKorvelOrderOfPlay::CurrentTag() const {
  return TagAt(Col(), Row());
}

bool TKorvelOrderOfPlay::IsCellSelected(TKorvelTableCell* KorvelTableCell) {
  if (KorvelTableCell->Data && KorvelTableCell->Tag != 0 && KorvelTableCell->Tag == CurrentTag())
    return true;
  return TCustomKorvelTable::IsCellSelected(KorvelTableCell);
}

bool TKorvelOrderOfPlay::PlaysAtSeveralLocations(TPlayer* player) const {
  if (!player || !FOrderOfPlay || !FOrderOfPlay->TournamentDay)
    return false;
  const TDateTime date = FOrderOfPlay->TournamentDay->Date;
  TMatchList matches;
  player->MatchesToPlay(matches, false, false);
  std::set<const TLocation*> locations;
  for (const TMatch* match : matches)
    if (match->Court() && DateOf(match->PlayTime()) == DateOf(date))
      locations.insert(match->Court()->Location());
  return locations.size() >= 2;
}

void TKorvelOrderOfPlay::UpdateItemCell(TKorvelTableCell& cell, TOrderOfPlayItem& item) {
  TOrderOfPlayItem* current = SelectedOOPItem();
  cell.Color = RgbColor(TOrderOfPlayLayout::HighlightColor(
      item.Highlight, item.Highlight > 0 && current && current != &item && item.Conflicts(current)));
  if (item.Highlight == 0)
    cell.Color = clWindow;
  const TMatch* match = item.Match();
  for (int32_t i = 0; i < cell.Items().Count(); ++i) {
    TKorvelTableCellItem* line = cell.Items().At(i);
    bool bold = false;
    bool italic = false;
    line->Text = item.GetString(line->ItemType, FViewStyle, bold, italic);
    line->FontBold = bold || TOrderOfPlayLayout::LineStyle(line->ItemType).Bold;
    line->FontItalic = italic;
    line->FontColor = clBlack;
    line->ImageIndex = -1;
    switch (line->ItemType) {
      case 1: {
        cell.Indicator = match && !match->Note.isEmpty();
        const bool live = (match && match->Livescore() > 0) || (item.SubMatch() && item.SubMatch()->Livescore() > 0);
        if (live) {
          line->ImageIndex = LivescoreImage;
          line->HorizontalImageAlignment = haLeft;
        }
        break;
      }
      case 2:
        if (match && match->VideoStreaming() > 0) {
          line->ImageIndex = VideoStreamingImage;
          line->HorizontalImageAlignment = haLeft;
        }
        break;
      case 8:
        if (TOrderOfPlayLayout::UmpireClash(match)) {
          line->FontColor = clRed;
          line->FontBold = true;
        }
        break;
      case 3:
      case 4:
      case 6:
      case 7: {
        item.DetectPlayers();
        TPlayer* first = nullptr;
        TPlayer* second = nullptr;
        TOrderOfPlayLayout::LinePlayers(item, line->ItemType, first, second);
        const bool marked = (HighLightPlayer1 && (HighLightPlayer1 == first || HighLightPlayer1 == second)) ||
                            (HighLightPlayer2 && (HighLightPlayer2 == first || HighLightPlayer2 == second));
        if (marked) {
          line->FontColor = clRed;
          line->FontBold = true;
        }
        if (FViewStyle == 1 && PlaysAtSeveralLocations(first)) {
          line->ImageIndex = LocationsImage;
          line->HorizontalImageAlignment = haRight;
        }
        break;
      }
      default:
        break;
    }
  }
}

void TKorvelOrderOfPlay::UpdateCellInformation(TKorvelTableCell* KorvelTableCell, TReportCanvas*) {
  if (KorvelTableCell->Row() == 0 && KorvelTableCell->Col() == 0) {
    const QString text =
        FOrderOfPlay && FOrderOfPlay->Locked ? LoadStr(str::korvelorderofplay::Locked) : QString();
    for (int32_t i = 0; i < KorvelTableCell->Items().Count(); ++i)
      KorvelTableCell->Items().At(i)->Text = text;
    return;
  }
  if (auto* item = static_cast<TOrderOfPlayItem*>(KorvelTableCell->Data))
    UpdateItemCell(*KorvelTableCell, *item);
}

// Down to the next block of the column, then to its last line.
void TKorvelOrderOfPlay::MoveDown() {
  if (const int32_t r = tableblocks::RowBelow(*this, Col(), Row(), false); r >= 0)
    SetRow(r);
}

// Up to the previous block of the column, then to its first line.
void TKorvelOrderOfPlay::MoveUp() {
  if (const int32_t r = tableblocks::RowAbove(*this, Col(), Row()); r >= 0)
    SetRow(r);
}

void TKorvelOrderOfPlay::MoveLeft() {
  if (!FOrderOfPlay)
    return;
  if (const int32_t c = tableblocks::ColBeside(*this, Col(), Row(), -1); c >= 0)
    SetCol(c);
}

void TKorvelOrderOfPlay::MoveRight() {
  if (!FOrderOfPlay)
    return;
  if (const int32_t c = tableblocks::ColBeside(*this, Col(), Row(), 1); c >= 0)
    SetCol(c);
}

// The printed header: the tournament's name over "Order of Play" and the day, the logo at the
// right, the date of printing, and a foot band of web site, program title and club.
void TKorvelOrderOfPlay::PaintHeaderToCanvas(TReportCanvas& c, int32_t X, int32_t Y, int32_t W, int32_t) {
  c.BrushClear = true;
  c.Font.Family = QStringLiteral("Tahoma");
  c.Font.Size = 8;
  c.Font.Bold = false;
  const int32_t h = c.TextHeight(QStringLiteral("0")) + 2;
  c.Rectangle(QRect(X, Y, W, 6 * h + 12));
  const bool rerud = Edition() == edRERUD;
  const int32_t textWidth = dayheader::PaintLogo(*this, c, FTournament, X, Y, W, 6 * h);
  const TTournamentInformation* info = FTournament.TournamentInformation;
  const QString name = QStringLiteral(" ") + (info ? info->TournamentName : QString());
  c.Font.Bold = true;
  dayheader::FitFont(c, name, textWidth, rerud ? 16 : 24);
  c.DrawText(dayheader::Band(X, Y, X + textWidth, Y + int32_t(2.5 * h)), name,
             dtLeft | dtVCenter | dtSingleLine | dtNoPrefix);
  c.Font.Bold = false;
  c.Line(X, Y + int32_t(2.5 * h), X + textWidth, Y + int32_t(2.5 * h));
  const QString day = FOrderOfPlay && FOrderOfPlay->TournamentDay ? FOrderOfPlay->TournamentDay->AsString() : QString();
  const QString title = QStringLiteral(" ") + LoadStr(str::korvelorderofplay::OrderOfPlay) + QStringLiteral(" ") + day;
  dayheader::FitFont(c, title, textWidth, 24);
  c.DrawText(dayheader::Band(X, Y + int32_t(2.5 * h), X + textWidth, Y + 5 * h), title,
             dtLeft | dtVCenter | dtSingleLine | dtNoPrefix);
  dayheader::PaintFoot(c, FTournament, X, Y, textWidth, h);
}
