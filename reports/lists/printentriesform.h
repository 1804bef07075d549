#pragma once

#include "foundation/stringtable.h"
#include "reports/lists/entryfields.h"
#include "reports/lists/qrentries.h"

#include <vector>

class IReportRunner;
class IUserInterface;
class TConfiguration;
class TEvent;
class TStage;
class TTournament;

namespace str::printentries {
inline constexpr TStringEntry Caption{0, "Print Entries"};
inline constexpr TStringEntry SelectEvents{0, "Select Events"};
inline constexpr TStringEntry Event{0, "Event"};
inline constexpr TStringEntry Entries{0, "Entries"};
inline constexpr TStringEntry FilePrefix{0, "Entries"};
}  // namespace str::printentries

// The logic of "Print Entries": a row per stage that has entries, the entry columns the
// organization and sport offer, the orders; the preview or print of the entry list and the
// workbook. Printing and the workbook sort a copy of each stage's entries. The ticked fields
// and the order are kept in the configuration as positions ("EntryFields", "EntryOrder")
// when the dialog is closed with Close.
class TPrintEntriesForm {
 public:
  struct TStageRow {
    TStage* Stage = nullptr;
    QString Caption;  // event, " - ", stage
    int32_t Entries = 0;
    int32_t ImageIndex = 0;  // 160 + the stage's position in its event
    bool Checked = false;
  };
  struct TFieldRow {
    TEntryField Field;
    bool Checked = false;
  };

  TPrintEntriesForm(TTournament& tournament, TConfiguration& config, IReportRunner& runner, IUserInterface& ui,
                    const TEntryFieldSettings& settings);

  std::vector<TStageRow> StageRows;
  std::vector<TFieldRow> FieldRows;
  std::vector<TEntryOrder> Orders;
  int OrderIndex = 0;
  int SelectedRow = -1;  // the selected stage row; -1 none

  // FormCreate: the rows, the orders and the remembered choice.
  void Create();
  void CheckAllStages(bool checked);
  void CheckAllFields(bool checked);
  // Selects the event's first stage row; nothing when no row is of the event.
  void SetEvent(const TEvent* event);
  std::vector<const TReportColumn*> CheckedColumns() const;
  int32_t SortCode() const;
  // The ticked stages that have entries now, each with a sorted copy of its entries.
  std::vector<TEntryListStage> PrintStages() const;
  // Preview or print straight away; true when the pages went out.
  bool PrintInschrijvingsLijsten(bool preview);
  // Asks for the workbook and writes a sheet per ticked stage; nothing without a file name.
  void ExportToExcel();
  // Close: remembers the ticked fields and the order.
  void Close();

 private:
  TTournament& FTournament;
  TConfiguration& FConfig;
  IReportRunner& FRunner;
  IUserInterface& FUI;
  TEntryFieldSettings FSettings;
};
