#pragma once

#include "controls/formfields.h"
#include "foundation/stringtable.h"
#include "setup/eventpickerrows.h"
#include "setup/setupdialogs.h"

#include <memory>
#include <optional>

class TTournament;
class TXLSWorkbook;

namespace str::pickevent {
inline constexpr TStringEntry Caption{0, "Events"};
}  // namespace str::pickevent

// The events workbook "events\jbn.xlsx" of the system archive; none when the archive lacks
// it or it cannot be read.
std::unique_ptr<TXLSWorkbook> LoadEventsWorkbook();

// "Events": the standard events of the tournament with check boxes and a fee; the opener
// makes an event of every checked row. Edition 6 shows neither the fee nor the level.
class TPickEventForm {
 public:
  // `workbook`: the events workbook's first sheet, for organizations 91 and 93.
  TPickEventForm(const TTournament& tournament, const TXLSWorksheet* workbook);

  std::vector<TPickedEventRow> Rows;
  TTextField Fee;
  bool LevelColumn = true;

  // OK: the fee must read as an amount in the user's number format.
  TApplyResult Check() const;
  TPickedEvents Result() const { return {Rows, Fee.Text}; }
};
