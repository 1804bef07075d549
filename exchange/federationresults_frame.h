#pragma once

#include "foundation/workbookwriter.h"

#include <QStringList>
#include <functional>

class TDraw;
class TEvent;
class TMatch;
class TPlayer;
class TTournament;

// What every federation workbook shares: a sheet with a bold, underlined header and one row
// counter over the whole sheet, and the walk over events, draws and matches.
class TResultSheet {
 public:
  TResultSheet(TWorkbookWriter& workbook, const QString& name, const QStringList& headers,
               int32_t headerRow = 0);

  TWorkbookSheet& Sheet() { return FSheet; }
  // The row being filled; NextRow moves on.
  int32_t Row() const { return FRow; }
  void NextRow() { ++FRow; }
  void Text(int32_t column, const QString& text);
  void Integer(int32_t column, int64_t value);
  void DateTime(int32_t column, double value, uint32_t style = csDateTime);
  // Member ID, last name and first name of a player from `column` on; none leaves them empty.
  void Person(int32_t column, const TPlayer* player);

 private:
  TWorkbookSheet& FSheet;
  int32_t FRow;
};

// Events in collection order (those `take` accepts), each event's draws sorted on a copy.
void ForEachDraw(const TTournament& tournament, const std::function<bool(const TEvent&)>& take,
                 const std::function<void(const TEvent&, const TDraw&)>& visit);
bool IsQualifying(const TDraw& draw);
// The match list of a draw as it stands, or sorted by time and match order on a copy.
std::vector<const TMatch*> DrawMatches(const TDraw& draw, bool byTime = false);
