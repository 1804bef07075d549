#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>

class TDraw;
class TMatch;
class TPlayer;
class TTournament;
struct TResultFileSettings;

// The German tennis federation's results file: semicolon records D (file), T (tournament),
// K (competition: a draw or its consolation part) and E (match), Windows-1252, CR LF.
void ExportDTBResults(const QString& fileName, const TTournament& tournament,
                      const TResultFileSettings& settings, double today);

// The records, as the export joins them.
void WriteDTBFileHeader(QStringList& lines);
void WriteDTBTournamentRecord(QStringList& lines, const TTournament& tournament,
                              const TResultFileSettings& settings, double today);
void WriteDTBDrawResults(QStringList& lines, const TDraw& draw, bool consolation);
void WriteDTBMatchRecord(QStringList& lines, const TMatch& match);
void AddDTBPlayerFields(QStringList& fields, const TPlayer* player);
void AddDTBSetFields(QStringList& fields, int32_t games1, int32_t games2, int32_t winner, int32_t tieBreak);
QString DTBRoundCode(const TMatch& match);
// One record: the fields joined by ";", a field with a blank, quote, ";" or control
// character quoted.
QString DTBRecord(const QStringList& fields);
