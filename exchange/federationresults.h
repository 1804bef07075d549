#pragma once

#include <QString>

class TDraw;
class TEntry;
class TMatch;
class TTournament;
class TWorkbookWriter;
struct TResultFileSettings;

// The result workbooks of federations, one free routine per layout. Each reads the open
// tournament and writes one .xlsx file; events come in collection order, each event's draws
// in draw order (sorted on a copy: the model's lists keep their order). Header cells are
// bold over a thin line. Errors of the file reach the caller.
void ExportBWFResults(const QString& fileName, const TTournament& tournament);
void ExportSquashNLResults(const QString& fileName, const TTournament& tournament);
// LFS, USTA and TA write the rows filled so far when filling stops with an error, and then
// pass the error on.
void ExportLFSResults(const QString& fileName, const TTournament& tournament,
                      const TResultFileSettings& settings);
void ExportUSTAResults(const QString& fileName, const TTournament& tournament,
                       const TResultFileSettings& settings);
void ExportBadmintonFinlandResults(const QString& fileName, const TTournament& tournament);
void ExportBadmintonUSAResults(const QString& fileName, const TTournament& tournament);
void ExportITTFResults(const QString& fileName, const TTournament& tournament);
void WriteITTFSinglesSheet(TWorkbookWriter& workbook, const TTournament& tournament);
void WriteITTFDoublesSheet(TWorkbookWriter& workbook, const TTournament& tournament);
void ExportTennisFinlandResults(const QString& fileName, const TTournament& tournament,
                                const TResultFileSettings& settings);
void ExportResultsXLS(const QString& fileName, const TTournament& tournament);
void ExportTAResults(const QString& fileName, const TTournament& tournament,
                     const TResultFileSettings& settings);

// "MS", "WS", "MD", "WD", "MX" or empty, with "Q" for a qualifying draw.
QString CategoryCode(const TDraw& draw);
// The place of the side's entry in its group, 0 outside group draws (or when not ranked).
int32_t GroupPosition(const TDraw& draw, const TEntry* entry, bool anyRoundRobin);
