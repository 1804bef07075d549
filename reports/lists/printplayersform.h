#pragma once

#include "foundation/stringtable.h"
#include "model/people/playerlist.h"
#include "reports/lists/playerfields.h"

#include <vector>

class IReportRunner;
class IUserInterface;
class TConfiguration;
class TTournament;

namespace str::printplayers {
inline constexpr TStringEntry Caption{0, "Print Players"};
inline constexpr TStringEntry FilePrefix{0, "Players"};
}  // namespace str::printplayers

// The logic of "Print Players": the field rows with their ticks, the order, the chosen
// players (a copy the dialog owns), the preview through the report runner and the workbook.
// The ticks and the order are kept in the configuration as positions when the dialog is
// closed with Close; closing it otherwise keeps what was there.
class TPrintPlayersForm {
 public:
  struct TRow {
    TPlayerField Field;
    bool Checked = false;
  };

  TPrintPlayersForm(const TTournament& tournament, TConfiguration& config, IReportRunner& runner,
                    IUserInterface& ui, const TPlayerFieldSettings& settings);

  std::vector<TRow> Rows;
  std::vector<TPlayerOrder> Orders;
  int OrderIndex = 0;
  TPlayerList PlayerList;

  // FormCreate: the rows and orders for the settings, then the remembered choice.
  void Create();
  void CheckAll(bool checked);
  std::vector<TPlayerField> CheckedFields() const;
  int SortCode() const;
  // Close: remembers the ticks and the order.
  void Close();
  // Sorts the list by the order and previews the report; true when its pages went out.
  bool Preview();
  // Asks for the workbook and writes it; nothing without a file name.
  void ExportToExcel();

 private:
  const TTournament& FTournament;
  TConfiguration& FConfig;
  IReportRunner& FRunner;
  IUserInterface& FUI;
  TPlayerFieldSettings FSettings;
};
