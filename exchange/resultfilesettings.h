#pragma once

#include "foundation/datetime.h"

#include <QString>
#include <QStringList>

class TSettings;

// The tournament settings the federation result files write, read once by the command.
struct TResultFileSettings {
  QString TournamentNr;  // "TournamentNr"
  QString Tournament;    // "Tournament"
  double WeekOf = 0;     // "WeekOf", now when unset
};

TResultFileSettings ReadResultFileSettings(TSettings& settings, TDateTime now);

// Writes text lines with CR LF after each, the last included, in the "ANSI" code page
// (Windows-1252); the file is replaced only once it is complete. Raises Exception.
void SaveAnsiLines(const QString& fileName, const QStringList& lines);

// "dd.mm.yyyy"; the day 0 gives 30.12.1899.
QString DottedDate(TDateTime value);
