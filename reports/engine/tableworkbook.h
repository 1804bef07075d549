#pragma once

#include <QString>
#include <cstdint>

class TCustomKorvelTable;
class TDrawList;
class TDrawViewSet;
class TKorvelOrderOfPlay;
class TKorvelTableCell;
class TKorvelTableRow;
class TTournament;
class TWorkbookSheet;
class TWorkbookWriter;

// A table cell as one sheet cell: the items' texts, each followed by a blank, with a line feed
// between a non-empty text so far and a non-empty item.
QString WorkbookCellText(const TKorvelTableCell& cell);

// Rows 0 to 2 of an exported sheet: the tournament's name, the title and the program's title
// with the tournament's website; the sheet's gridlines go.
void WriteSheetHeading(TWorkbookSheet& sheet, const TTournament& tournament, const QString& title);

// Writes the visible cells of a table row from column 0: frames as borders, wrapped texts;
// bold when an item is bold (with `bold`), aligned as the first item (with `align`).
void WriteTableRow(TWorkbookSheet& sheet, int32_t sheetRow, TCustomKorvelTable& table, TKorvelTableRow& row,
                   bool bold, bool align);

// One sheet for an order of play's view, named after its day.
void ExportOrderOfPlayToSheet(TWorkbookWriter& writer, TTournament& tournament, TKorvelOrderOfPlay& view);
// Every order of play, one sheet a day, with the officials shown; IsPrinting is reset also
// after an error.
void ExportOrderOfPlaysToWorkbook(TWorkbookWriter& writer, TTournament& tournament);

// One sheet for a stage's draws: each view's rows, an empty row after each; the view's name
// above it when the list holds more draws or the draw more views. The views' export flags
// are put back also after an error.
void ExportDrawListToSheet(TWorkbookWriter& writer, TTournament& tournament, TDrawViewSet& views,
                           const TDrawList& draws, bool showScheduled, const QString& title);
// Every event's stages with draws, one sheet each, titled "<event>-<stage>".
void ExportDrawsToWorkbook(TWorkbookWriter& writer, TTournament& tournament, TDrawViewSet& views,
                           bool showScheduled);
