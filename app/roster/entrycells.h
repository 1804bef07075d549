#pragma once

#include <QColor>
#include <QString>
#include <cstdint>

class TEntry;
class TEvent;
class TStage;
class TStageEntry;
class TPlayer;

// The marks of the entry lists.
namespace entrymarks {
inline const QColor SortShade{247, 247, 247};
inline const QColor Amber{255, 228, 128};
inline const QColor Red{255, 128, 128};
inline const QColor Blue{128, 192, 255};
}  // namespace entrymarks

// Where a row is painted: the edition, the event, the list's stage and the row's stage entry
// in it, the row number from 0 and the row's own picture.
struct TEntryCellContext {
  int Edition = 0;
  int32_t Organization = 0;
  TEvent* Event = nullptr;  // its level check is not const
  const TStage* Stage = nullptr;
  const TStageEntry* StageEntry = nullptr;
  int32_t RowIndex = 0;
  int32_t ItemImage = 62;
};

// What one player's line of one cell shows: the text, an icon of the small images, a country
// flag, and a mark that fills the player's line or the whole cell.
struct TEntryCell {
  QString Text;
  int32_t Icon = -1;
  int32_t Flag = -1;
  QColor Mark;  // invalid: no mark
  bool MarkOnCell = false;
};

// The content of the cell of a column for player 1 or 2 of the row, by the column's rule,
// the edition and the player.
TEntryCell EntryCellContent(const TEntry& entry, int32_t columnId, int32_t playerNo, const TEntryCellContext& context);

// The second line of a doubles row without a partner: "<Partner Wanted>", or the partner the
// online entry or the entry names, in brackets; empty when none applies.
QString PartnerLineText(const TEntry& entry);

// The tip of a cell of the note, entry-info, flag and code-violation columns for a player;
// empty for other columns and for no player.
QString EntryCellTip(const TEntry& entry, int32_t columnId, const TPlayer* player);

// The player of a doubles row under the cursor: 1 within 16 pixels of the row's top, else 2.
int32_t PlayerAtRowOffset(bool doubles, int32_t offsetFromTop);
