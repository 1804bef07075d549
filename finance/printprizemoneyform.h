#pragma once

#include "controls/formfields.h"

class IReportRunner;
class IUserInterface;
class TPlayerList;
class TTournament;
class TWorkbookSheet;
class TWorkbookWriter;

// "Print Prize Money": the players who played a match (only those with prize money when
// ticked), by name, in the edition's list report or in a workbook.
class TPrintPrizeMoneyForm {
 public:
  static constexpr int HelpContext = 6140;

  TPrintPrizeMoneyForm(TTournament& tournament, IReportRunner& runner, IUserInterface& ui);

  TCheckField chkOnlyPrizeMoney;

  // Every player with a match in one of its entries (and prize money when asked), sorted by
  // name; prize money is brought up to date on the way.
  void CollectPlayers(TPlayerList& list) const;
  // "Print": the list in the preview.
  void Print();
  // "Excel": the workbook at the file the user chooses; nothing when cancelled.
  void ExportWorkbook();
  // The one sheet "Prize Money" for the players, in the edition's columns.
  void WriteWorkbook(TWorkbookWriter& workbook, TPlayerList& players) const;
  void WriteGeneralSheet(TWorkbookWriter& workbook, TPlayerList& players) const;
  void WriteQORSheet(TWorkbookWriter& workbook, TPlayerList& players) const;

 private:
  TTournament& FTournament;
  IReportRunner& FRunner;
  IUserInterface& FUI;
};
