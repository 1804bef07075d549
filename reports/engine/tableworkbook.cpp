#include "reports/engine/tableworkbook.h"

#include "controls/customkorveltable.h"
#include "controls/drawviewset.h"
#include "controls/korveldraw.h"
#include "controls/korvelorderofplay.h"
#include "controls/korveltablecell.h"
#include "foundation/displayformat.h"
#include "foundation/programcontext.h"
#include "foundation/systeminfo.h"
#include "foundation/workbookwriter.h"
#include "foundation/textutils.h"
#include "model/events/drawlist.h"
#include "model/events/event.h"
#include "model/events/stage.h"
#include "model/information/tournamentinformation.h"
#include "model/kernel/tournament.h"
#include "model/venue/orderofplay.h"
#include "model/venue/tournamentday.h"

namespace {
constexpr int32_t kFirstTableRow = 3;

uint32_t AlignmentStyle(THorizontalAlignment alignment) {
  switch (alignment) {
    case haLeft:
      return csAlignLeft;
    case haCenter:
      return csAlignCenter;
    case haRight:
      return csAlignRight;
    default:
      return 0;  // the half alignments keep the default
  }
}

// Resets the order of play's print state however its sheet ends.
class TOOPExporting {
 public:
  explicit TOOPExporting(TOrderOfPlay& oop) : FOOP(oop) {
    FOOP.IsPrinting = true;
    FOOP.PrintOfficials = true;
  }
  ~TOOPExporting() { FOOP.IsPrinting = false; }
  TOOPExporting(const TOOPExporting&) = delete;
  TOOPExporting& operator=(const TOOPExporting&) = delete;

 private:
  TOrderOfPlay& FOOP;
};

// A draw view lays out for the export while it lasts, and back for the screen after.
class TDrawViewExporting {
 public:
  TDrawViewExporting(TKorvelDraw& view, bool showScheduled) : FView(view) {
    FView.Exporting = true;
    FView.PrintScheduledMatches = showScheduled;
  }
  ~TDrawViewExporting() {
    FView.Exporting = false;
    FView.PrintScheduledMatches = true;
  }
  TDrawViewExporting(const TDrawViewExporting&) = delete;
  TDrawViewExporting& operator=(const TDrawViewExporting&) = delete;

 private:
  TKorvelDraw& FView;
};
}  // namespace

QString WorkbookCellText(const TKorvelTableCell& cell) {
  QString text;
  const TKorvelTableCellItems& items = cell.Items();
  for (int32_t i = 0; i < items.Count(); ++i) {
    const QString& item = items.At(i)->Text;
    if (i > 0 && !text.isEmpty() && !item.isEmpty())
      text += QChar(10);
    text += item + u' ';
  }
  return text;
}

void WriteSheetHeading(TWorkbookSheet& sheet, const TTournament& tournament, const QString& title) {
  sheet.HideGridlines();
  const TTournamentInformation* info = tournament.TournamentInformation;
  sheet.WriteText(0, 0, info ? info->TournamentName : QString(), csBold | CellFontSize(12));
  sheet.WriteText(1, 0, title, csBold | CellFontSize(16));
  sheet.WriteText(2, 0, GetApplicationTitle() + QStringLiteral(" - ") + tournament.Website);
}

void WriteTableRow(TWorkbookSheet& sheet, int32_t sheetRow, TCustomKorvelTable& table, TKorvelTableRow& row,
                   bool bold, bool align) {
  int32_t column = 0;
  TKorvelTableCells& cells = row.KorvelTableCells();
  for (int32_t c = 0; c < cells.Count(); ++c) {
    TKorvelTableCell* cell = cells.At(c);
    if (!cell->Visible)
      continue;
    table.FillCellForExport(cell);
    uint32_t style = csWrap;
    if (cell->FrameTop)
      style |= csTopBorder;
    if (cell->FrameBottom)
      style |= csBottomBorder;
    if (cell->FrameLeft)
      style |= csLeftBorder;
    if (cell->FrameRight)
      style |= csRightBorder;
    const TKorvelTableCellItems& items = cell->Items();
    if (bold)
      for (int32_t i = 0; i < items.Count(); ++i)
        if (items.At(i)->FontBold)
          style |= csBold;
    if (align && items.Count() > 0)
      style |= AlignmentStyle(items.At(0)->HorizontalAlignment);
    sheet.WriteText(sheetRow, column, WorkbookCellText(*cell), style);
    ++column;
  }
}

void ExportOrderOfPlayToSheet(TWorkbookWriter& writer, TTournament& tournament, TKorvelOrderOfPlay& view) {
  const TOrderOfPlay* oop = view.OrderOfPlay();
  const QString name = oop && oop->TournamentDay
                           ? FormatDateTime(QStringLiteral("dddd dd mmm yyyy"), oop->TournamentDay->Date)
                           : QString();
  // The writer cleans, cuts and de-duplicates the name; row 1 keeps it as wanted.
  TWorkbookSheet& sheet = writer.AddSheet(name);
  WriteSheetHeading(sheet, tournament, name);
  TKorvelTableRows& rows = view.KorvelTableRows();
  for (int32_t r = 0; r < rows.Count(); ++r)
    WriteTableRow(sheet, r + kFirstTableRow, view, *rows.At(r), false, true);
  sheet.FitColumns(1, 100);
}

void ExportOrderOfPlaysToWorkbook(TWorkbookWriter& writer, TTournament& tournament) {
  for (TOrderOfPlay* oop : tournament.OrderOfPlays()) {
    TOOPExporting exporting(*oop);
    TKorvelOrderOfPlay view(tournament);
    view.SetOrderOfPlay(oop);
    view.InitOrderOfPlay();
    ExportOrderOfPlayToSheet(writer, tournament, view);
  }
}

void ExportDrawListToSheet(TWorkbookWriter& writer, TTournament& tournament, TDrawViewSet& views,
                           const TDrawList& draws, bool showScheduled, const QString& title) {
  TWorkbookSheet& sheet = writer.AddSheet(RemoveInvalidFileNameChars(title).left(30));
  WriteSheetHeading(sheet, tournament, title);
  int32_t row = kFirstTableRow;
  for (TDraw* draw : draws) {
    const std::vector<TKorvelDraw*>& drawViews = views.KorvelDraws(draw);
    for (size_t v = 0; v < drawViews.size(); ++v) {
      TKorvelDraw& view = *drawViews[v];
      const TDrawViewExporting exporting(view, showScheduled);
      if (draws.Count() > 1 || v > 0)
        sheet.WriteText(row++, 0, view.GetDrawName(), csBold | CellFontSize(16));
      TKorvelTableRows& rows = view.KorvelTableRows();
      for (int32_t r = 0; r < rows.Count(); ++r)
        WriteTableRow(sheet, row++, view, *rows.At(r), true, false);
      ++row;
    }
  }
  sheet.FitColumns(1, 100);
}

void ExportDrawsToWorkbook(TWorkbookWriter& writer, TTournament& tournament, TDrawViewSet& views,
                           bool showScheduled) {
  for (TEvent* event : tournament.Events()) {
    event->Draws().Sort();
    for (TStage* stage : event->Stages()) {
      stage->Draws().Sort();
      if (stage->Draws().Count() > 0)
        ExportDrawListToSheet(writer, tournament, views, stage->Draws(), showScheduled,
                              event->Name + u'-' + stage->Name);
    }
  }
}
