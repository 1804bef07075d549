#pragma once

#include "foundation/stringtable.h"

#include <QDate>
#include <QString>
#include <QStringList>

class IUserInterface;
class TPlayerDatabase;
class TTournament;

namespace str::playerdbexport {
inline constexpr TStringEntry FileName{0, "Player Database"};
inline constexpr TStringEntry Empty{
    0, "Your player database is empty. You can fill the database by opening tournaments and copying the players "
       "into the database."};
inline constexpr TStringEntry Caption{0, "Export Player Database"};
inline constexpr TStringEntry Male{0, "M"};
inline constexpr TStringEntry Female{0, "F"};
inline constexpr TStringEntry Yes{0, "Yes"};
inline constexpr TStringEntry No{0, "No"};
}  // namespace str::playerdbexport

// The proposed workbook name: "Player Database" and the day in the locale's short form, with
// what a file name may not hold taken out.
QString PlayerDatabaseExportFileName(const QDate& today);

// The header row: which columns the workbook has follows the tournament's level and rating
// switches, its organization and the para-class switch.
QStringList PlayerDatabaseExportHeader(const TTournament& tournament);

// Writes every row of the player database to an .xlsx workbook under the header, with
// "Entered" telling whether the open tournament has a player of that member ID. An empty
// database is told and still gives the header row; the progress window runs over the rows.
void ExportPlayerDatabaseToExcel(const QString& fileName, TPlayerDatabase& database, const TTournament& tournament,
                                 IUserInterface& ui);
